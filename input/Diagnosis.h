#pragma once

#include "input/InputProblem.h"

#include <cstddef>
#include <string_view>

// Whether a text is a well-formed expression, and if not, where and why it first goes wrong.
// Well formed: operands and operators alternate, beginning and ending with an operand; brackets
// balance, nest properly and are never empty; blanks (code 32) may stand anywhere; nothing else.
struct TDiagnosis {
    bool WellFormed = true;
    // The index of the first character that cannot continue the text before it, or the text's
    // length when the text ends before it is complete; 0 for a well-formed text.
    std::size_t At = 0;
    // OperatorAtStart, OperatorWithoutOperand, OperandWithoutOperator, OpenWithoutOperator,
    // CloseUnopened, EmptyBrackets, OperatorBeforeClose or ForeignChar for a character;
    // EmptyText, BlanksOnly, EndsInOperator or UnclosedBracket for the end; None when well formed.
    TInputProblem Code = TInputProblem::None;
    // The character at At, the null character at the end.
    char Char = '\0';
    // The last character before At that is not a blank, the null character when there is none.
    char Before = '\0';
    friend bool operator==(const TDiagnosis&, const TDiagnosis&) = default;
};

// Reads the text once from the start, in time linear in its length and in constant memory.
TDiagnosis Diagnose(std::string_view text) noexcept;
