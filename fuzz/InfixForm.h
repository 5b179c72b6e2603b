#pragma once

#include <string>
#include <string_view>

// Judgements about an infix text made without the conversion or the guard, so that the fuzz
// targets can hold those against an independent reading.
namespace infix_form {

// Operands and operators alternate, beginning and ending with an operand; brackets balance and
// are never empty; blanks (code 32 only) may stand anywhere; nothing else appears.
bool IsWellFormed(std::string_view text) noexcept;

// The same judgement by the grammar's rules instead of a reader's states: with the blanks left
// out, every operand is an expression, and "E op E" and "( E )" reduce to one, as soon as they
// stand on top of a stack of what has been read; the text is well formed when it reduces to one
// expression.
bool ReducesToOneExpression(std::string_view text);

// Blanks aside, the text holds "()", an operator directly before ')', or ")(": the three ways
// in which typing at the end can enable the convert command for a text that is not well formed.
bool HasGuardDefect(std::string_view text);

// The operand characters of the text, in order.
std::string Operands(std::string_view text);

// The tokens of a well-formed text's postfix form, without blanks, by the textbook method: an
// operator first writes out every stacked operator of its bracket level that binds at least as
// tightly.
std::string PostfixTokens(std::string_view wellFormed);

} // namespace infix_form
