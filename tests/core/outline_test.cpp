#include "core/BlockArena.h"
#include "core/Outline.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A list long enough to fill several of the outline's pages: a chain that goes one level deeper
// every item and starts again at the top every 5000, with texts of 0 to 2 characters.
std::vector<TOutline::Item> ListChain(TOutline& outline, std::size_t count, char first) {
    std::vector<TOutline::Item> expected;
    TTreeNode parent{};
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 5000 == 0)
            parent = {};
        const std::string text(i % 3, static_cast<char>(first + i % 26));
        const int level = parent.Id == 0 ? 1 : expected[parent.Id - 1].Level + 1;
        parent = outline.AddChild(parent, text);
        expected.push_back({level, text});
    }
    return expected;
}

// A list in which an item's parent is seldom the item before it: item i under item (i - 1) / 2,
// so that the levels grow by one at every power of two, with texts of 0 to 3 characters.
std::vector<TOutline::Item> ListHeap(TOutline& outline, std::size_t count, char first) {
    std::vector<TOutline::Item> expected;
    for (std::size_t i = 0; i < count; ++i) {
        const TTreeNode parent{i == 0 ? 0 : (i - 1) / 2 + 1};
        const std::string text((i + 1) % 4, static_cast<char>(first + i % 26));
        const int level = i == 0 ? 1 : expected[(i - 1) / 2].Level + 1;
        EXPECT_EQ(outline.AddChild(parent, text).Id, i + 1);
        expected.push_back({level, text});
    }
    return expected;
}

void ExpectListed(const TOutline& outline, const std::vector<TOutline::Item>& expected) {
    ASSERT_EQ(outline.Count(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(outline[i], expected[i]) << "item " << i << " of " << expected.size();
}

// A shorter list after Clear, a new outline on the pages of one that is gone, and an outline
// that another was moved into, hold their own items and nothing of the earlier ones.
TEST(Outline, keeps_every_item_of_long_lists_in_reused_memory) {
    {
        TOutline outline;
        ExpectListed(outline, ListChain(outline, 20'000, 'a'));
        outline.Clear();
        ExpectListed(outline, ListChain(outline, 9'000, 'A'));
    }
    TOutline next;
    const std::vector<TOutline::Item> expected = ListChain(next, 13'000, 'a');
    ExpectListed(next, expected);
    const TOutline moved = std::move(next);
    ExpectListed(moved, expected);
    EXPECT_EQ(next.Count(), 0u) << "a moved-from outline holds no item";
}

// A listing written over the pages of another, after Clear or on the pages of an outline that is
// gone, holds its own levels and texts, however those of the other ran.
TEST(Outline, a_listing_on_reused_pages_holds_its_own_levels_and_texts) {
    {
        TOutline outline;
        ExpectListed(outline, ListChain(outline, 20'000, 'a'));
        outline.Clear();
        ExpectListed(outline, ListHeap(outline, 20'000, 'A'));
    }
    TOutline next;
    ExpectListed(next, ListHeap(next, 20'000, 'a'));
}

// Pages beyond a few go back to the system when their outline is gone: what a long listing took
// is not kept for ever.
TEST(Outline, keeps_only_a_few_spare_pages) {
    {
        TOutline outline;
        ListChain(outline, 200'000, 'a');
    }
    EXPECT_EQ(TOutline::SparePageCount(), TBlockArena::Plain ? 0 : TOutline::SparePageLimit);
    TOutline next;
    next.AddChild({}, "a");
    EXPECT_EQ(TOutline::SparePageCount(), TBlockArena::Plain ? 0 : TOutline::SparePageLimit - 1);
}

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
