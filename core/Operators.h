#pragma once

#include <array>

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

// The operator's row of the table, or null for a character that is no operator.
constexpr const TOperator* FindOperator(char c) noexcept {
    for (const TOperator& op : Operators) {
        if (op.Symbol == c)
            return &op;
    }
    return nullptr;
}

// How tightly c binds; 0 for a character that is no operator.
constexpr int Binding(char c) noexcept {
    const TOperator* op = FindOperator(c);
    return op ? op->Binding : 0;
}

// Whether an operator on top of the conversion's stack is written out before the operator c is
// pushed: it binds more tightly, or as tightly and groups from the left.
constexpr bool WrittenBefore(char top, char c) noexcept {
    const TOperator* above = FindOperator(top);
    const TOperator* next = FindOperator(c);
    return above && next &&
           (above->Binding > next->Binding ||
            (above->Binding == next->Binding && next->LeftAssociative));
}
