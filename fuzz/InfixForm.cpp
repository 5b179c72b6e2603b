/*
 * Judges infix texts by scanning their characters, with no state shared between the functions. Two
 * of them decide whether a text is well formed by different methods, a count of open brackets and
 * a stack of reductions, so that one can be held against the other. The rest pick out defects,
 * operands or postfix tokens. PostfixTokens expects a well-formed text; the others take any text.
 */
#include "fuzz/InfixForm.h"

#include "core/CharClasses.h"

#include <algorithm>
#include <iterator>

namespace infix_form {

namespace {

int Precedence(char op) noexcept {
    return op == '*' || op == '/' ? 2 : 1;
}

} // namespace

bool IsWellFormed(std::string_view text) noexcept {
    // A two-state reader: either an operand (or an opening bracket) is due, or an operator (or
    // a closing bracket) may follow a complete operand. Depth alone tracks the nesting.
    bool operandDue = true;
    std::size_t depth = 0;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (operandDue) {
            if (chars::IsOperand(c))
                operandDue = false;
            else if (c == '(')
                ++depth;
            else
                return false;
        } else {
            if (chars::IsOperator(c))
                operandDue = true;
            else if (c == ')' && depth > 0)
                --depth;
            else
                return false;
        }
    }
    // The empty text fails because an operand is still due, and "(a" because depth is still 1.
    return !operandDue && depth == 0;
}

bool ReducesToOneExpression(std::string_view text) {
    constexpr char Expression = 'E';
    std::string stack;
    const auto topIs = [&stack](std::string_view top) { return stack.ends_with(top); };
    for (const char c : text) {
        if (c == ' ')
            continue;
        // Every operator is stacked as '+', since precedence has no bearing on whether a text is
        // well formed.
        if (chars::IsOperand(c))
            stack += Expression;
        else if (chars::IsOperator(c))
            stack += '+';
        else if (c == '(' || c == ')')
            stack += c;
        else
            return false;
        // One reduction can complete another: for a+(b) the stack E+(E) becomes E+E and then E, so
        // a single test would not be enough.
        while (topIs("E+E") || topIs("(E)")) {
            stack.resize(stack.size() - 3);
            stack += Expression;
        }
    }
    return stack == "E";
}

bool HasGuardDefect(std::string_view text) {
    std::string packed(text);
    std::erase(packed, ' ');
    for (std::size_t i = 1; i < packed.size(); ++i) {
        const char before = packed[i - 1];
        const char c = packed[i];
        if ((before == '(' && c == ')') || (chars::IsOperator(before) && c == ')') ||
            (before == ')' && c == '('))
            return true;
    }
    return false;
}

std::string Operands(std::string_view text) {
    std::string operands;
    std::ranges::copy_if(text, std::back_inserter(operands), chars::IsOperand);
    return operands;
}

std::string PostfixTokens(std::string_view wellFormed) {
    std::string tokens;
    std::string stack;
    for (const char c : wellFormed) {
        if (chars::IsOperand(c)) {
            tokens += c;
        } else if (c == '(') {
            stack += c;
        } else if (c == ')') {
            for (; !stack.empty() && stack.back() != '('; stack.pop_back())
                tokens += stack.back();
            if (!stack.empty())
                stack.pop_back();
        } else if (chars::IsOperator(c)) {
            // Comparing with >= groups equal operators to the left: a-b-c gives ab-c-, where >
            // would give abc--. A looser operator stays stacked, so a+b*c gives abc*+.
            for (;
                 !stack.empty() && stack.back() != '(' && Precedence(stack.back()) >= Precedence(c);
                 stack.pop_back())
                tokens += stack.back();
            stack += c;
        }
    }
    // What is still stacked is written from the top down, the operator read last first.
    tokens.append(stack.rbegin(), stack.rend());
    return tokens;
}

} // namespace infix_form
