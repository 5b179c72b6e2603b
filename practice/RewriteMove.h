#pragma once

#include <cstddef>
#include <cstdint>

// A move of the simplification drill: the node that the learner says is rewritten next, by its
// index in the listing of the tree as it now stands (preorder, an operator before its operands,
// the left one first), and the rule's number in SimplificationRules; or that nothing is left.
struct TRewriteMove {
    bool NothingLeft = false;
    std::size_t Node = 0;
    int Rule = 0;
    friend bool operator==(const TRewriteMove&, const TRewriteMove&) = default;
};

// Why a move of the simplification drill is the next one, or why the one tried is not.
enum class TRewriteMoveReason : std::uint8_t {
    // The rule holds at the node, and the node is the next in the bottom-up pass at which a rule
    // holds: the right move.
    RuleHolds,
    // No rule holds at any node: nothing is left to simplify.
    NothingHolds,
    // A rule still holds at the node named in the cue: something is left.
    RuleStillHolds,
    // The index names no node of the tree.
    NoSuchNode,
    // No rule holds at the node tried.
    NoRuleAtNode,
    // The rule tried does not hold at the node, which is the right one.
    RuleDoesNotHold,
    // The rule tried holds too, but the rules are tried in the table's order and an earlier one
    // holds.
    EarlierRuleFirst,
    // The node tried lies above the node rewritten next: a node's operands are simplified before
    // the node.
    OperandsFirst,
    // A rule holds at the node tried, but the pass reaches the node named in the cue first.
    EarlierNodeFirst,
    // The simplification is done: no move is left.
    Done,
};

// What the drill says about a move: the reason, and the right move with its node's character.
// TriedChar is the character of the node tried, the null character when there is none.
struct TRewriteCue {
    TRewriteMoveReason Reason = TRewriteMoveReason::Done;
    TRewriteMove Move;
    char NodeChar = '\0';
    char TriedChar = '\0';
    friend bool operator==(const TRewriteCue&, const TRewriteCue&) = default;
};
