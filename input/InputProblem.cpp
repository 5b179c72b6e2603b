/*
 * Turns a problem code into a fixed text name by using its numeric value as a table index.
 */
#include "input/InputProblem.h"

namespace {

// Must follow the enumerators' numeric order; too few names still compile, leaving empty views at
// the end.
constexpr std::array<std::string_view, InputProblemCount> Names{
    "",
    "operator_at_start",
    "operator_without_operand",
    "operand_without_operator",
    "open_without_operator",
    "close_unopened",
    "empty_brackets",
    "operator_before_close",
    "foreign_char",
    "empty_text",
    "blanks_only",
    "ends_in_operator",
    "unclosed_bracket",
};

} // namespace

std::string_view ProblemName(TInputProblem problem) noexcept {
    // The index is unchecked, so the value must be below InputProblemCount.
    return Names[static_cast<std::size_t>(problem)];
}
