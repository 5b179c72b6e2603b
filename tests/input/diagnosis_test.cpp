#include "input/Diagnosis.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

struct DiagnosisCase {
    std::string text;
    std::size_t at;
    TInputProblem code;
};

void PrintTo(const DiagnosisCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class Diagnoses : public testing::TestWithParam<DiagnosisCase> {};

TEST_P(Diagnoses, point_at_the_first_character_that_cannot_continue_the_text) {
    const auto& [text, at, code] = GetParam();
    const TDiagnosis diagnosis = Diagnose(text);
    EXPECT_EQ(diagnosis.WellFormed, code == TInputProblem::None);
    EXPECT_EQ(diagnosis.Code, code);
    EXPECT_EQ(diagnosis.At, at);
}

const DiagnosisCase DiagnosesCases[] = {
    {"a", 0, TInputProblem::None},
    {" ( a + b ) * 7 ", 0, TInputProblem::None},
    {"((a))-(b/c)", 0, TInputProblem::None},
    {"()", 1, TInputProblem::EmptyBrackets},
    {"(a)(b)", 3, TInputProblem::OpenWithoutOperator},
    {"a(b)", 1, TInputProblem::OpenWithoutOperator},
    {"a b", 2, TInputProblem::OperandWithoutOperator},
    {"(a)b", 3, TInputProblem::OperandWithoutOperator},
    {"a+", 2, TInputProblem::EndsInOperator},
    {"a + ", 4, TInputProblem::EndsInOperator},
    {"", 0, TInputProblem::EmptyText},
    {"  ", 2, TInputProblem::BlanksOnly},
    {" +a", 1, TInputProblem::OperatorAtStart},
    {"a*+b", 2, TInputProblem::OperatorWithoutOperand},
    {"(-a)", 1, TInputProblem::OperatorWithoutOperand},
    {"(a+)", 3, TInputProblem::OperatorBeforeClose},
    {"a)", 1, TInputProblem::CloseUnopened},
    {")", 0, TInputProblem::CloseUnopened},
    {"a+)", 2, TInputProblem::CloseUnopened},
    {"a+b%", 3, TInputProblem::ForeignChar},
    {"a\t", 1, TInputProblem::ForeignChar},
    {"\xe9", 0, TInputProblem::ForeignChar},
    {"(a", 2, TInputProblem::UnclosedBracket},
    {"(", 1, TInputProblem::UnclosedBracket},
    {"a*(", 3, TInputProblem::UnclosedBracket},
};
INSTANTIATE_TEST_SUITE_P(Texts, Diagnoses, testing::ValuesIn(DiagnosesCases));

TEST(Diagnosis, names_the_character_and_the_one_before_it) {
    EXPECT_EQ(Diagnose("a *  +b"),
              (TDiagnosis{false, 5, TInputProblem::OperatorWithoutOperand, '+', '*'}));
    EXPECT_EQ(Diagnose("a-"), (TDiagnosis{false, 2, TInputProblem::EndsInOperator, '\0', '-'}));
    EXPECT_EQ(Diagnose("+"), (TDiagnosis{false, 0, TInputProblem::OperatorAtStart, '+', '\0'}));
    EXPECT_EQ(Diagnose("a+b"), TDiagnosis{});
}

TEST(Diagnosis, the_text_before_the_place_can_go_on_and_the_character_there_cannot) {
    // What stands before the place of a problem must still be a beginning of some well-formed
    // text: its own diagnosis, if any, is a problem of the end. With the character at the place,
    // the problem is there.
    std::mt19937 random(13);
    const std::string alphabet = "ab01+-*/()   %";
    for (int text = 0; text < 3000; ++text) {
        std::string infix(random() % 12, ' ');
        for (char& c : infix)
            c = alphabet[random() % alphabet.size()];
        SCOPED_TRACE(testing::PrintToString(infix));
        const TDiagnosis diagnosis = Diagnose(infix);
        if (diagnosis.WellFormed || diagnosis.At == infix.size())
            continue;
        const TDiagnosis before = Diagnose(infix.substr(0, diagnosis.At));
        EXPECT_TRUE(before.WellFormed || before.At == diagnosis.At);
        EXPECT_EQ(Diagnose(infix.substr(0, diagnosis.At + 1)).At, diagnosis.At);
    }
}

} // namespace
