#include "input/Diagnosis.h"

#include "core/CharClasses.h"

namespace {

// What cannot follow `before` when an operand or a '(' is due: `before` is an operator, a '(',
// or nothing at all.
TInputProblem WhereOperandDue(char c, char before, std::size_t depth) noexcept {
    if (chars::IsOperator(c))
        return before == '\0' ? TInputProblem::OperatorAtStart
                              : TInputProblem::OperatorWithoutOperand;
    if (c == ')') {
        if (depth == 0)
            return TInputProblem::CloseUnopened;
        return before == '(' ? TInputProblem::EmptyBrackets : TInputProblem::OperatorBeforeClose;
    }
    return TInputProblem::ForeignChar;
}

// What cannot follow a complete operand: `before` is an operand or a ')'.
TInputProblem WhereOperatorDue(char c) noexcept {
    if (chars::IsOperand(c))
        return TInputProblem::OperandWithoutOperator;
    if (c == '(')
        return TInputProblem::OpenWithoutOperator;
    return c == ')' ? TInputProblem::CloseUnopened : TInputProblem::ForeignChar;
}

TDiagnosis Problem(std::size_t at, TInputProblem code, char c, char before) noexcept {
    return {false, at, code, c, before};
}

} // namespace

TDiagnosis Diagnose(std::string_view text) noexcept {
    // Either an operand (or a '(') is due, or a complete operand stands before and an operator
    // (or a ')') may follow. The depth alone tracks the nesting.
    bool operandDue = true;
    std::size_t depth = 0;
    char before = '\0';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ' ')
            continue;
        if (operandDue) {
            if (chars::IsOperand(c))
                operandDue = false;
            else if (c == '(')
                ++depth;
            else
                return Problem(at, WhereOperandDue(c, before, depth), c, before);
        } else {
            if (chars::IsOperator(c))
                operandDue = true;
            else if (c == ')' && depth > 0)
                --depth;
            else
                return Problem(at, WhereOperatorDue(c), c, before);
        }
        before = c;
    }
    const std::size_t end = text.size();
    if (before == '\0')
        return Problem(end, text.empty() ? TInputProblem::EmptyText : TInputProblem::BlanksOnly,
                       '\0', before);
    if (chars::IsOperator(before))
        return Problem(end, TInputProblem::EndsInOperator, '\0', before);
    if (depth > 0)
        return Problem(end, TInputProblem::UnclosedBracket, '\0', before);
    return {};
}
