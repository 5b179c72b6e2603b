// Ownership checks: this program counts live heap blocks, and the blocks that the core's arenas
// hand out, so a test can tell exactly which objects and records an operation leaves behind.
#include "core/BlockArena.h"
#include "core/UTree.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
std::atomic<std::ptrdiff_t> live{0};
}

void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        ++live;
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    if (block) {
        --live;
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

// Tree objects, node records and stack cells come from the arenas; everything else, and under
// AddressSanitizer those too, from operator new.
std::ptrdiff_t Live() {
    return live +
           static_cast<std::ptrdiff_t>(TBlockArena::Tree().Live() + TBlockArena::Stack().Live());
}

// Live blocks that an action leaves behind.
template <typename Action> std::ptrdiff_t Leaves(Action action) {
    const std::ptrdiff_t before = Live();
    action();
    return Live() - before;
}

TEST(TreeMemory, a_build_allocates_a_record_per_node_and_an_object_per_node_but_the_root) {
    TTree tree;
    EXPECT_EQ(Leaves([&] { tree.BuildFromPostfix("a b c * +"); }), 5 + 4);
    EXPECT_EQ(Leaves([&] { tree.BuildFromPostfix("a b c * +"); }), 0)
        << "a rebuild must release the whole previous tree";
    EXPECT_EQ(Leaves([&] { tree.BuildFromPostfix("a b +"); }), (3 + 2) - (5 + 4));
}

TEST(TreeMemory, texts_that_are_not_well_formed_release_every_tree_they_start) {
    TTree tree;
    tree.BuildFromPostfix("a b +");
    EXPECT_EQ(Leaves([&] { tree.BuildFromPostfix("a b + *"); }), -(3 + 2))
        << "the previous tree is released and nothing of the new one is left";
    EXPECT_EQ(Leaves([&] { tree.BuildFromPostfix("a b + c d -"); }), 3 + 2)
        << "of the trees left at the end, only the last one is kept";
    EXPECT_EQ(Leaves([&] { tree.BuildFromPostfix("a b + c d"); }), 1 - (3 + 2));
}

TEST(TreeMemory, destroying_a_tree_releases_every_object_and_record) {
    EXPECT_EQ(Leaves([] {
                  auto tree = std::make_unique<TTree>();
                  tree->BuildFromPostfix("a b + c d - * e /");
              }),
              0);
    EXPECT_EQ(Leaves([] { TTree tree; }), 0);
}

TEST(TreeMemory, simplify_leaves_only_what_the_root_still_reaches) {
    TTree tree;
    tree.BuildFromPostfix("a 0 * b 1 * +");
    EXPECT_EQ(Leaves([&] { tree.Simplify(); }), -(7 + 6) + 1);
    EXPECT_EQ(tree.ToInfix(), "b");
}

TEST(TreeMemory, simplify_to_zero_reuses_the_node_record) {
    TTree tree;
    tree.BuildFromPostfix("a a -");
    const TNode* record = tree.FNode.get();
    EXPECT_EQ(Leaves([&] { tree.Simplify(); }), -4);
    EXPECT_EQ(tree.FNode.get(), record);
}

} // namespace
