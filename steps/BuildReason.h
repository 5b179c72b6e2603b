#pragma once

#include <cstdint>

// What the build of a tree from postfix text does with a character that it reads as a token,
// and how it ends.
enum class TBuildReason : std::uint8_t {
    // An operand: a new leaf onto the working stack.
    Leaf,
    // An operator: the first tree popped becomes its right operand, the second its left, and the
    // new node goes onto the working stack.
    Node,
    // An operator that finds fewer than two trees: the build stops there.
    Short,
    // Neither an operand nor an operator: passed over.
    Ignored,
    // The end: the tree on top of the working stack becomes the result, and the trees below it
    // are dropped.
    Kept,
    // The end: no tree was made, so the result is empty.
    NoTree,
    // The end, after an operator that was short of operands: the result is empty.
    Stopped,
};
