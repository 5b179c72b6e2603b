#pragma once

#include <cstdint>

// The moves of the build drill: what the learner does with the current token of the postfix
// text, and, after an operator's node, which of the two top trees is its right operand.
enum class TBuildMove : std::uint8_t {
    // The current operand becomes a leaf on top of the working stack.
    LeafPush,
    // The current operator makes a node of the two top trees.
    NodeFromTwo,
    // The top tree is the node's right operand, the one below it the left.
    RightIsTop,
    // The second tree from the top is the node's right operand.
    RightIsSecond,
};

inline constexpr TBuildMove BuildMoves[] = {
    TBuildMove::LeafPush,
    TBuildMove::NodeFromTwo,
    TBuildMove::RightIsTop,
    TBuildMove::RightIsSecond,
};

// Why the next move of the build is the one that it is.
enum class TBuildMoveReason : std::uint8_t {
    // The token is an operand: a leaf.
    OperandMakesLeaf,
    // The token is an operator: a node of the two top trees.
    OperatorMakesNode,
    // The first tree taken off the stack, the top, is the right operand: it was finished last.
    TopIsRight,
    // The build is done: no move is left.
    Done,
};

// The move that comes next and why; Char is the current token. With the reason Done, Move names
// no move and Char is the null character.
struct TBuildCue {
    TBuildMove Move = TBuildMove::LeafPush;
    TBuildMoveReason Reason = TBuildMoveReason::Done;
    char Char = '\0';
    friend bool operator==(const TBuildCue&, const TBuildCue&) = default;
};
