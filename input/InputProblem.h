#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Why a character cannot continue the text before it, why a text is not complete, or why a typed
// key is swallowed: one set of codes for the key filter, the enable rule of the convert command
// and the diagnosis of a text. "The character before" is the last one that is not a blank.
enum class TInputProblem : std::uint8_t {
    None,
    // An operator where the text begins, blanks aside.
    OperatorAtStart,
    // An operator after an operator or a '('.
    OperatorWithoutOperand,
    // An operand after an operand or a ')'.
    OperandWithoutOperator,
    // A '(' after an operand or a ')'.
    OpenWithoutOperator,
    // A ')' while no bracket is open.
    CloseUnopened,
    // A ')' right after its '('.
    EmptyBrackets,
    // A ')' right after an operator.
    OperatorBeforeClose,
    // A character outside the language: neither an operand, an operator, a bracket nor a blank.
    ForeignChar,
    // The text is empty.
    EmptyText,
    // The text holds nothing but blanks.
    BlanksOnly,
    // The text ends in an operator.
    EndsInOperator,
    // A '(' is not closed.
    UnclosedBracket,
};

inline constexpr std::size_t InputProblemCount = 13;

// The problem's code, as the companion writes it: "operator_without_operand"; "" for None.
std::string_view ProblemName(TInputProblem problem) noexcept;
