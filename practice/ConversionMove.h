#pragma once

#include <cstdint>

// The moves of the conversion drill: what the learner does with the current character.
enum class TConversionMove : std::uint8_t {
    // The current operand goes into the record.
    Write,
    // The current operator or '(' goes onto the stack.
    Push,
    // The top of the stack is taken off and written into the record.
    PopWrite,
    // The '(' on top of the stack is taken off at its ')' and written nowhere.
    DropOpen,
    // The current character, a blank or one outside the language, is passed over.
    Skip,
};

inline constexpr TConversionMove ConversionMoves[] = {
    TConversionMove::Write,    TConversionMove::Push, TConversionMove::PopWrite,
    TConversionMove::DropOpen, TConversionMove::Skip,
};

// Why the next move of the conversion is the one that it is: the rule of the conversion that
// decides it, with the characters that it speaks of.
enum class TConversionMoveReason : std::uint8_t {
    // The current character is an operand: it is written at once.
    OperandIsWritten,
    // The current character is '(': it goes onto the stack.
    OpenIsPushed,
    // The operator on top binds more tightly than the current one: it is written first.
    TopBindsTighter,
    // The operator on top binds as tightly as the current one, and operators of equal binding
    // group from the left: it is written first.
    TopBindsEqually,
    // Nothing on the stack binds at least as tightly as the current operator any more (the top
    // binds less tightly, is a '(', or the stack is empty): the operator goes onto the stack.
    OperatorIsPushed,
    // At a ')' every operator above its '(' is written, top first.
    CloseWritesLevel,
    // At a ')' whose '(' is on top: the '(' is dropped.
    CloseDropsOpen,
    // A blank, or a character outside the language, is passed over.
    CharIsSkipped,
    // The text is read: the stack is emptied into the record, top first.
    EndDrainsStack,
    // The conversion is done: no move is left.
    Done,
};

// The move that comes next and why. Char is the current character (the null character at the
// end); Top is the stack's top before the move (the null character for the empty stack). With
// the reason Done, Move names no move.
struct TConversionCue {
    TConversionMove Move = TConversionMove::Write;
    TConversionMoveReason Reason = TConversionMoveReason::Done;
    char Char = '\0';
    char Top = '\0';
    friend bool operator==(const TConversionCue&, const TConversionCue&) = default;
};
