#include "core/UStack.h"

#include <gtest/gtest.h>

namespace {

TEST(Stack, new_stack_is_empty_and_pops_nothing) {
    TStack stack;
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Peek(), nullptr);
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(Stack, pops_last_in_first_out_then_nothing) {
    int a = 0, b = 0, c = 0;
    TStack stack;
    stack.Push(&a);
    stack.Push(&b);
    stack.Push(&c);
    EXPECT_EQ(stack.Peek(), &c);
    EXPECT_EQ(stack.Peek(), &c) << "Peek must not change the stack";
    EXPECT_EQ(stack.Pop(), &c);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), &a);
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(Stack, same_pointer_comes_back_as_often_as_pushed) {
    int a = 0;
    TStack stack;
    stack.Push(&a);
    stack.Push(&a);
    EXPECT_EQ(stack.Pop(), &a);
    EXPECT_EQ(stack.Pop(), &a);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(Stack, null_item_is_told_apart_only_by_IsEmpty) {
    TStack stack;
    stack.Push(nullptr);
    EXPECT_FALSE(stack.IsEmpty());
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(Stack, release_with_a_million_cells_left_neither_recurses_nor_touches_items) {
    // The items are dangling addresses: releasing the stack must not read them. The check is that
    // the release does not crash: a recursive one overflows the call stack, and reading an item
    // faults.
    auto stack = std::make_unique<TStack>();
    for (std::uintptr_t i = 1; i <= 1'000'000; ++i)
        stack->Push(reinterpret_cast<void*>(i * 8));
    stack.reset();
}

} // namespace
