#pragma once

#include <array>
#include <cstddef>

// What the operators of the language are: the one table that the conversion, its record, the
// drills, the generator and the infix texts read. Every operator groups from the left, so of two
// that bind as tightly the one written first is applied first.
struct TOperator {
    char Symbol;
    // The higher, the more tightly the operator binds its operands.
    int Binding;
    bool LeftAssociative;
};

inline constexpr std::array<TOperator, 4> Operators{{
    {'+', 1, true},
    {'-', 1, true},
    {'*', 2, true},
    {'/', 2, true},
}};

// Where c stands in the table; the table's size for a character that is no operator. Rows are
// found by index, not by address, so that the answers are constants also where the sanitizers
// make an address comparison a run-time one.
constexpr std::size_t RowOf(char c) noexcept {
    std::size_t row = 0;
    while (row < Operators.size() && Operators[row].Symbol != c)
        ++row;
    return row;
}

// The operator's row of the table, or null for a character that is no operator.
constexpr const TOperator* FindOperator(char c) noexcept {
    const std::size_t row = RowOf(c);
    return row < Operators.size() ? &Operators[row] : nullptr;
}

// How tightly c binds; 0 for a character that is no operator.
constexpr int Binding(char c) noexcept {
    const std::size_t row = RowOf(c);
    return row < Operators.size() ? Operators[row].Binding : 0;
}

// Whether an operator on top of the conversion's stack is written out before the operator c is
// pushed: it binds more tightly, or as tightly and groups from the left.
constexpr bool WrittenBefore(char top, char c) noexcept {
    const std::size_t above = RowOf(top);
    const std::size_t next = RowOf(c);
    if (above == Operators.size() || next == Operators.size())
        return false;
    return Operators[above].Binding > Operators[next].Binding ||
           (Operators[above].Binding == Operators[next].Binding && Operators[next].LeftAssociative);
}
