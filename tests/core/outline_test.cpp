#include "core/Outline.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(Outline, refuses_a_parent_or_an_index_that_it_does_not_hold) {
    TOutline outline;
    const TTreeNode first = outline.AddChild({}, "a");
    outline.AddChild(first, "b");
    EXPECT_THROW(outline.AddChild(TTreeNode{3}, "c"), std::out_of_range);
    EXPECT_THROW((void)outline[2], std::out_of_range);
    outline.Clear();
    EXPECT_THROW(outline.AddChild(first, "c"), std::out_of_range) << "a cleared list holds no item";
    EXPECT_EQ(outline.Count(), 0u);
}

} // namespace
