#pragma once

#include "core/CharClasses.h"

#include <array>
#include <cstddef>
#include <string_view>

// The simplification rules, one row each, in the order in which Simplify tries them at a node.
// Simplify, the steps' labels and reasons, the companion's manual page, the fuzz targets and the
// baseline benchmark all read the rules from this table; a rule added here reaches Simplify at
// once, and the checks of the others fail until they say what it means.

// What a rule's test looks for in the two operands of its node. Every test compares leaf
// characters only (LeafChar: the null character for an operator), so nothing is evaluated.
enum class TRuleTest : unsigned char {
    LeftIsZero,
    RightIsZero,
    LeftIsOne,
    RightIsOne,
    // Both operands are leaves with the same character.
    SameLeaves,
    // The left operand is the leaf 0, or else the right one. It holds as LeftIsZero or as
    // RightIsZero, which tells the operand in which the 0 was found.
    EitherIsZero,
};

// What a rule makes of its node: its left operand, its right operand, or the leaf 0.
enum class TRuleRewrite : unsigned char { TakeLeft, TakeRight, MakeZero };

struct TSimplificationRule {
    int Number;
    char Operator;
    // The rule as a pattern, "0*x, x*0 → 0" (UTF-8).
    std::string_view Pattern;
    TRuleTest Test;
    TRuleRewrite Rewrite;
};

inline constexpr std::array SimplificationRules{
    TSimplificationRule{1, '+', "0+x → x", TRuleTest::LeftIsZero, TRuleRewrite::TakeRight},
    TSimplificationRule{2, '+', "x+0 → x", TRuleTest::RightIsZero, TRuleRewrite::TakeLeft},
    TSimplificationRule{3, '-', "x-0 → x", TRuleTest::RightIsZero, TRuleRewrite::TakeLeft},
    TSimplificationRule{4, '-', "a-a → 0", TRuleTest::SameLeaves, TRuleRewrite::MakeZero},
    TSimplificationRule{5, '/', "0/x → 0", TRuleTest::LeftIsZero, TRuleRewrite::MakeZero},
    TSimplificationRule{6, '*', "0*x, x*0 → 0", TRuleTest::EitherIsZero, TRuleRewrite::MakeZero},
    TSimplificationRule{7, '*', "1*x → x", TRuleTest::LeftIsOne, TRuleRewrite::TakeRight},
    TSimplificationRule{8, '*', "x*1 → x", TRuleTest::RightIsOne, TRuleRewrite::TakeLeft},
};

// Rules are named by their numbers, which count the rows from 1, and each rewrites a node of
// one of the language's operators.
static_assert([] {
    for (std::size_t row = 0; row < SimplificationRules.size(); ++row)
        if (SimplificationRules[row].Number != static_cast<int>(row) + 1 ||
            !chars::IsOperator(SimplificationRules[row].Operator))
            return false;
    return true;
}());

// The rule of that number, or none.
constexpr const TSimplificationRule* FindRule(int number) noexcept {
    if (number < 1 || number > static_cast<int>(SimplificationRules.size()))
        return nullptr;
    return &SimplificationRules[static_cast<std::size_t>(number - 1)];
}

// Whether the test holds for operands with these leaf characters.
constexpr bool Holds(TRuleTest test, char left, char right) noexcept {
    switch (test) {
    case TRuleTest::LeftIsZero:
        return left == '0';
    case TRuleTest::RightIsZero:
        return right == '0';
    case TRuleTest::LeftIsOne:
        return left == '1';
    case TRuleTest::RightIsOne:
        return right == '1';
    case TRuleTest::SameLeaves:
        return left != '\0' && left == right;
    case TRuleTest::EitherIsZero:
        return left == '0' || right == '0';
    }
    return false;
}

// A test that holds, as it held: EitherIsZero as the operand in which it found the 0, the left
// one first.
constexpr TRuleTest HeldAs(TRuleTest test, char left) noexcept {
    if (test != TRuleTest::EitherIsZero)
        return test;
    return left == '0' ? TRuleTest::LeftIsZero : TRuleTest::RightIsZero;
}

// A rule that holds at a node, and why: the test as it held, and the character of the leaf that
// it found (0 or 1, or the character that both leaves share).
struct TRuleMatch {
    int Rule = 0;
    TRuleTest Held = TRuleTest::LeftIsZero;
    char Leaf = '\0';
    friend bool operator==(const TRuleMatch&, const TRuleMatch&) = default;
};

// The character of the leaf that a test which held found.
constexpr char FoundLeaf(TRuleTest held, char left, char right) noexcept {
    switch (held) {
    case TRuleTest::LeftIsZero:
    case TRuleTest::LeftIsOne:
    case TRuleTest::SameLeaves:
        return left;
    case TRuleTest::RightIsZero:
    case TRuleTest::RightIsOne:
    case TRuleTest::EitherIsZero:
        break;
    }
    return right;
}
