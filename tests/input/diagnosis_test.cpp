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

struct MeetingCase {
    std::string text;
    TDiagnosis diagnosis;
};

void PrintTo(const MeetingCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class CausesThatMeet : public testing::TestWithParam<MeetingCase> {};

// What the windows, the strip and the companion name is the diagnosis's one cause: where two
// hold, the one named and its place are fixed.
TEST_P(CausesThatMeet, name_one_cause_and_its_place) {
    EXPECT_EQ(Diagnose(GetParam().text), GetParam().diagnosis);
}

const MeetingCase CausesThatMeetCases[] = {
    // At the end: an operator last is named before the bracket left open.
    {"(a+", {false, 3, TInputProblem::EndsInOperator, '\0', '+'}},
    {"((a - ", {false, 6, TInputProblem::EndsInOperator, '\0', '-'}},
    {"a*(", {false, 3, TInputProblem::UnclosedBracket, '\0', '('}},
    {"( ", {false, 2, TInputProblem::UnclosedBracket, '\0', '('}},
    // A character that cannot go on is named before any problem of the end.
    {")(", {false, 0, TInputProblem::CloseUnopened, ')', '\0'}},
    {"a)+", {false, 1, TInputProblem::CloseUnopened, ')', 'a'}},
    {"a(", {false, 1, TInputProblem::OpenWithoutOperator, '(', 'a'}},
    {"(%", {false, 1, TInputProblem::ForeignChar, '%', '('}},
    {"a%+", {false, 1, TInputProblem::ForeignChar, '%', 'a'}},
    {"(a)b+", {false, 3, TInputProblem::OperandWithoutOperator, 'b', ')'}},
    // Two causes at one character.
    {"a+)", {false, 2, TInputProblem::CloseUnopened, ')', '+'}},
    {"(a+))", {false, 3, TInputProblem::OperatorBeforeClose, ')', '+'}},
    {"( ))", {false, 2, TInputProblem::EmptyBrackets, ')', '('}},
    {" +)", {false, 1, TInputProblem::OperatorAtStart, '+', '\0'}},
    {"(+", {false, 1, TInputProblem::OperatorWithoutOperand, '+', '('}},
};
INSTANTIATE_TEST_SUITE_P(Texts, CausesThatMeet, testing::ValuesIn(CausesThatMeetCases));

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
