/*
 * Turns the infix text into postfix and lets the learner build its tree, one checked move at a
 * time. Next derives the right move from FPosition and FChoosing alone; Try compares it with the
 * learner's and lets Make change the state only if they agree. An operand takes one move and an
 * operator two, so "a b +" takes LeafPush, LeafPush, NodeFromTwo, RightIsTop.
 */
#include "practice/BuildDrill.h"

#include "core/CharClasses.h"
#include "input/Diagnosis.h"
#include "input/InfixToPostfix.h"

#include <stdexcept>

TBuildDrill::TBuildDrill(std::string_view infix) {
    // Make pops trees without testing the stack, and relies on this check for there being two at
    // every operator.
    if (!Diagnose(infix).WellFormed)
        throw std::invalid_argument("the build drill takes a well-formed text");
    FPostfix = InfixToPostfix(infix);
    // A well-formed text has a token first; blanks stand only between tokens.
    FPosition = FPostfix.find_first_not_of(' ');
}

std::optional<TBuildCue> TBuildDrill::Try(TBuildMove move) {
    const TBuildCue next = Next();
    if (!Done() && move == next.Move) {
        Make(move);
        return std::nullopt;
    }
    if (!Done())
        ++FMistakes;
    return next;
}

TBuildCue TBuildDrill::Hint() {
    ++FHints;
    return Next();
}

const TTree& TBuildDrill::Tree(std::size_t depth) const {
    if (depth >= FStack.size())
        throw std::out_of_range("no tree that deep on the working stack");
    // With three trees, depth 0 is index 2, the top, and depth 2 is index 0.
    return *FStack[FStack.size() - 1 - depth];
}

TBuildCue TBuildDrill::Next() const {
    if (Done())
        return {TBuildMove::LeafPush, TBuildMoveReason::Done, '\0'};
    const char c = FPostfix[FPosition];
    if (FChoosing)
        return {TBuildMove::RightIsTop, TBuildMoveReason::TopIsRight, c};
    if (chars::IsOperand(c))
        return {TBuildMove::LeafPush, TBuildMoveReason::OperandMakesLeaf, c};
    return {TBuildMove::NodeFromTwo, TBuildMoveReason::OperatorMakesNode, c};
}

void TBuildDrill::Make(TBuildMove move) {
    const char c = FPostfix[FPosition];
    switch (move) {
    case TBuildMove::LeafPush:
        FStack.push_back(std::make_unique<TTree>(c));
        Advance();
        break;
    case TBuildMove::NodeFromTwo:
        // The position stays on the operator, since the next move still needs its character.
        FChoosing = true;
        break;
    case TBuildMove::RightIsTop: {
        // The first tree popped is the right operand.
        std::unique_ptr<TTree> right = std::move(FStack.back());
        FStack.pop_back();
        std::unique_ptr<TTree> left = std::move(FStack.back());
        // The node takes over the slot of the left operand, so two trees become one.
        FStack.back() = std::make_unique<TTree>(c, std::move(left), std::move(right));
        FChoosing = false;
        Advance();
        break;
    }
    // Next never names this move, so Try refuses it before it gets here.
    case TBuildMove::RightIsSecond:
        break;
    }
}

void TBuildDrill::Advance() {
    FPosition = FPostfix.find_first_not_of(' ', FPosition + 1);
    // Done compares the position with the length, so the search's npos must become that length.
    if (FPosition == std::string::npos)
        FPosition = FPostfix.size();
}
