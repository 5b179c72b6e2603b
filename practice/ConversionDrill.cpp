/*
 * Lets the learner convert an infix text to postfix, checking each move against the steps that
 * TConversionSteps has worked out. Enter loads into FPopped what the current step takes off the
 * stack, and FMovesMade counts how far the learner is within that step. Next reads both to find
 * the right move, and Make carries it out, going on to the next step once MovesOfStep is reached.
 */
#include "practice/ConversionDrill.h"

#include "core/CharClasses.h"
#include "core/Operators.h"
#include "input/Diagnosis.h"

#include <stdexcept>

TConversionDrill::TConversionDrill(std::string_view infix)
    : FSteps([infix] {
          // The check sits in the initializer so that a malformed text throws before FSteps is
          // built from it.
          if (!Diagnose(infix).WellFormed)
              throw std::invalid_argument("the conversion drill takes a well-formed text");
          return infix;
      }()) {
    // Next depends on FPopped, so the first step must be loaded before any move is asked for.
    Enter();
}

std::optional<TConversionCue> TConversionDrill::Try(TConversionMove move) {
    const TConversionCue next = Next();
    if (!Done() && move == next.Move) {
        Make(move);
        return std::nullopt;
    }
    if (!Done())
        ++FMistakes;
    return next;
}

TConversionCue TConversionDrill::Hint() {
    ++FHints;
    return Next();
}

TConversionCue TConversionDrill::Next() const {
    const char top = FStack.empty() ? '\0' : FStack.back();
    // Done is tested first because FStep is then past the last step and has no character to read.
    if (Done())
        return {TConversionMove::Skip, TConversionMoveReason::Done, '\0', top};
    if (FSteps.IsEnd(FStep))
        return {TConversionMove::PopWrite, TConversionMoveReason::EndDrainsStack, '\0', top};
    const char c = FSteps.Char(FStep);
    const auto cue = [&](TConversionMove move, TConversionMoveReason reason) {
        return TConversionCue{move, reason, c, top};
    };
    if (chars::IsOperand(c))
        return cue(TConversionMove::Write, TConversionMoveReason::OperandIsWritten);
    if (c == '(')
        return cue(TConversionMove::Push, TConversionMoveReason::OpenIsPushed);
    if (c == ')') {
        // The last entry that a ')' takes off is its '('.
        if (FMovesMade + 1 < FPopped.size())
            return cue(TConversionMove::PopWrite, TConversionMoveReason::CloseWritesLevel);
        return cue(TConversionMove::DropOpen, TConversionMoveReason::CloseDropsOpen);
    }
    if (chars::IsOperator(c)) {
        // The step's pops come before its push. As the learner's stack changes only by right
        // moves, top is the very entry to be popped now.
        if (FMovesMade < FPopped.size())
            return cue(TConversionMove::PopWrite, Binding(top) > Binding(c)
                                                      ? TConversionMoveReason::TopBindsTighter
                                                      : TConversionMoveReason::TopBindsEqually);
        return cue(TConversionMove::Push, TConversionMoveReason::OperatorIsPushed);
    }
    return cue(TConversionMove::Skip, TConversionMoveReason::CharIsSkipped);
}

std::size_t TConversionDrill::MovesOfStep() const {
    if (FSteps.IsEnd(FStep))
        return FPopped.size();
    const char c = FSteps.Char(FStep);
    if (c == ')')
        return FPopped.size();
    // One move for each operator popped and one for the push: two pops make three moves. A ')'
    // needs no extra move, since its '(' is already counted among the popped.
    if (chars::IsOperator(c))
        return FPopped.size() + 1;
    return 1;
}

void TConversionDrill::Make(TConversionMove move) {
    const bool atEnd = FSteps.IsEnd(FStep);
    switch (move) {
    case TConversionMove::Write:
        FWritten += FSteps.Char(FStep);
        FWritten += ' ';
        break;
    case TConversionMove::Push:
        FStack += FSteps.Char(FStep);
        break;
    case TConversionMove::PopWrite:
        // What is drained at the end is written with no blank after it.
        FWritten += FStack.back();
        // The end step has no character of its own, and the operators it drains follow each other
        // directly.
        if (!atEnd)
            FWritten += ' ';
        FStack.pop_back();
        break;
    case TConversionMove::DropOpen:
        FStack.pop_back();
        break;
    case TConversionMove::Skip:
        break;
    }
    ++FMovesMade;
    // The count is compared while FStep still names the step just worked on; Enter then resets it
    // for the new one.
    if (FMovesMade == MovesOfStep()) {
        ++FStep;
        Enter();
    }
}

void TConversionDrill::Enter() {
    // A step with no move, the end with an empty stack, is passed at once.
    for (; !Done(); ++FStep) {
        FMovesMade = 0;
        // Must be loaded before MovesOfStep is asked, which counts from it.
        FPopped = FSteps.Popped(FStep).Text();
        if (MovesOfStep() > 0)
            return;
    }
}
