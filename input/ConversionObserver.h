#pragma once

#include <string_view>

// Watches InfixToPostfix work through a text, for showing the conversion step by step. Every
// input character is one step, and the drain of the stack at the end is one more.
class TConversionObserver {
public:
    virtual ~TConversionObserver() = default;

    // A character taken off the stack, in the order taken: every operator written out, the '('
    // that a ')' drops, and each entry drained at the end.
    virtual void Popped(char c) = 0;
    // A '(' or an operator put on the stack.
    virtual void Pushed(char c) = 0;
    // Exactly what was appended to the postfix text: an operand or an operator written during the
    // scan with its blank, or an operator drained at the end alone. The view lasts only for the
    // call.
    virtual void Wrote(std::string_view text) = 0;
    // Ends the step of one input character, or the drain at the end.
    virtual void StepDone() = 0;
};
