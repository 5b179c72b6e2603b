#pragma once

#include "core/Operators.h"

// The character classes of the expression language. Texts are byte strings; every byte of 128 or
// more is a character outside all three classes.
namespace chars {

constexpr bool IsLetter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

constexpr bool IsOperand(char c) noexcept {
    return IsLetter(c) || IsDigit(c);
}

constexpr bool IsOperator(char c) noexcept {
    return RowOf(c) < Operators.size();
}

} // namespace chars
