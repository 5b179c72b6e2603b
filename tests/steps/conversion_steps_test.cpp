/*
 * Holds the recorded steps of the infix-to-postfix conversion against tables of known results,
 * against InfixToPostfix and against an independent replay. Each test builds a TConversionSteps
 * from a text and queries it by step number, from 0 to the end step that follows the last
 * character. The table tests flatten those answers into one string, so a mismatch shows the whole
 * run at once. Random bytes, a million open brackets and a step number past the end cover what the
 * tables leave out.
 */
#include "input/InfixToPostfix.h"
#include "steps/ConversionSteps.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

// A step as popped,pushed,wrote,stack bottom-to-top, with '.' for nothing pushed.
std::string Row(const TConversionSteps& steps, std::size_t step) {
    // A step that pushes nothing gives '\0', which would go into the row as an invisible byte and
    // not match the '.' of the tables.
    const char pushed = steps.Pushed(step);
    // Asking for Count() entries gets the whole stack, because a step pushes at most one character
    // and the depth can't exceed the number of steps. Popped characters come top first, the stack
    // bottom first: "a+b*c" ends with "*+" popped from the stack "+*".
    return std::string(steps.Popped(step).Text()) + ',' + (pushed ? pushed : '.') + ',' +
           std::string(steps.Wrote(step)) + ',' + steps.Stack(step, steps.Count()).Entries;
}

std::string Rows(const TConversionSteps& steps) {
    std::string rows;
    // Count() includes the end step, so an empty text still gives one row, ",.,,".
    for (std::size_t step = 0; step < steps.Count(); ++step)
        rows += (step ? " | " : "") + Row(steps, step);
    return rows;
}

struct StepsCase {
    std::string infix;
    std::string rows;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the namespace of
// StepsCase. It prints the infix alone, escaped, and leaves out the long rows.
void PrintTo(const StepsCase& steps, std::ostream* out) {
    *out << testing::PrintToString(steps.infix);
}

class ConversionStepsTable : public testing::TestWithParam<StepsCase> {};

TEST_P(ConversionStepsTable, records_every_step_of_the_scan_and_the_end) {
    const TConversionSteps steps(GetParam().infix);
    EXPECT_EQ(Rows(steps), GetParam().rows);
    // The recorder and the plain converter must agree on the result; the rows alone would not show
    // the two drifting apart.
    EXPECT_EQ(steps.Postfix(), InfixToPostfix(GetParam().infix));
}

// In "a*b-c" the '-' pops '*', writes "* " and goes on the emptied stack, giving "*,-,* ,-".
// Operands and operators written during the scan are followed by a space, those drained at the end
// are not. A matching '(' is popped without being written, so ')' in "(a+b)*c" pops "+(" but
// writes "+ ".
const StepsCase StepsCases[] = {
    {"", ",.,,"},
    {"a", ",.,a , | ,.,,"},
    {"a+b*c", ",.,a , | ,+,,+ | ,.,b ,+ | ,*,,+* | ,.,c ,+* | *+,.,*+,"},
    {"(a+b)*c", ",(,,( | ,.,a ,( | ,+,,(+ | ,.,b ,(+ | +(,.,+ , | ,*,,* | ,.,c ,* | *,.,*,"},
    {"a*b-c", ",.,a , | ,*,,* | ,.,b ,* | *,-,* ,- | ,.,c ,- | -,.,-,"},
    {"2*(x+1)-y/3", ",.,2 , | ,*,,* | ,(,,*( | ,.,x ,*( | ,+,,*(+ | ,.,1 ,*(+ | +(,.,+ ,* | "
                    "*,-,* ,- | ,.,y ,- | ,/,,-/ | ,.,3 ,-/ | /-,.,/-,"},
    {" a%", ",.,, | ,.,a , | ,.,, | ,.,,"},
    // A ')' without its '(' empties the stack; a '(' left at the end is drained.
    {"a)+b", ",.,a , | ,.,, | ,+,,+ | ,.,b ,+ | +,.,+,"},
    {"a+b)", ",.,a , | ,+,,+ | ,.,b ,+ | +,.,+ , | ,.,,"},
    {"(a", ",(,,( | ,.,a ,( | (,.,(,"},
    {"()", ",(,,( | (,.,, | ,.,,"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ConversionStepsTable, testing::ValuesIn(StepsCases));

// Replays the steps on a stack of its own: each step takes its popped characters off the top in
// order and puts its pushed one on, and the writes add up to the text written so far.
void ExpectConsistent(const TConversionSteps& steps) {
    std::string stack;
    std::string written;
    // One step for each character, skipped ones included, and one for the end. This is an ASSERT
    // because the loop below indexes the text by step.
    ASSERT_EQ(steps.Count(), steps.Infix().size() + 1);
    for (std::size_t step = 0; step < steps.Count(); ++step) {
        // Named so that it outlives the loop: a temporary inside the range expression could be
        // gone before the first character is read.
        const TConversionSteps::TPopped popped = steps.Popped(step);
        for (const char c : popped.Text()) {
            // Must come before back() and pop_back(), which are undefined on an empty string.
            ASSERT_FALSE(stack.empty()) << "step " << step;
            ASSERT_EQ(stack.back(), c) << "step " << step;
            stack.pop_back();
        }
        if (steps.Pushed(step))
            stack += steps.Pushed(step);
        written += steps.Wrote(step);
        // Asks for one entry more than the replayed stack holds, so a recorded stack that is too
        // deep shows an extra character instead of being cut to a match.
        ASSERT_EQ(steps.Stack(step, stack.size() + 1).Entries, stack) << "step " << step;
        ASSERT_EQ(steps.Depth(step), stack.size()) << "step " << step;
        ASSERT_EQ(steps.Written(step), written) << "step " << step;
        ASSERT_EQ(steps.IsEnd(step), step + 1 == steps.Count());
        // The end step stands for no character of the text, so there is nothing to compare it
        // with.
        if (!steps.IsEnd(step)) {
            ASSERT_EQ(steps.Char(step), steps.Infix()[step]);
        }
    }
    EXPECT_TRUE(stack.empty()) << "the end drains the stack";
    EXPECT_EQ(written, steps.Postfix());
}

TEST(ConversionSteps, replay_of_the_recorded_steps_matches_for_any_bytes) {
    // A fixed seed with the raw output of mt19937, whose sequence the standard defines, gives the
    // same texts on each run.
    std::mt19937 random(9);
    const std::string alphabet = "ab01+-*/()  \t\xe9";
    for (int text = 0; text < 300; ++text) {
        std::string infix(random() % 40, ' ');
        // About one character in eight is an arbitrary byte, '\0' and bytes above 127 among them.
        // The rest come from the alphabet, where operators and brackets are frequent enough to
        // build up a stack.
        for (char& c : infix)
            c = random() % 8 == 0 ? static_cast<char>(random())
                                  : alphabet[random() % alphabet.size()];
        SCOPED_TRACE(testing::PrintToString(infix));
        ExpectConsistent(TConversionSteps(infix));
    }
}

// The reasons of a text's steps, each code followed by the top compared, if any.
std::string Reasons(const TConversionSteps& steps) {
    std::string reasons;
    for (std::size_t step = 0; step < steps.Count(); ++step) {
        reasons += (step ? " " : "") + std::string(ReasonCode(steps.Reason(step)));
        // Compared gives '\0' when the step looked at no top, and then the code stands without a
        // colon.
        if (steps.Compared(step))
            reasons += std::string(":") + steps.Compared(step);
    }
    return reasons;
}

struct ReasonsCase {
    std::string infix;
    std::string reasons;
};

void PrintTo(const ReasonsCase& reasons, std::ostream* out) {
    *out << testing::PrintToString(reasons.infix);
}

class ConversionReasons : public testing::TestWithParam<ReasonsCase> {};

TEST_P(ConversionReasons, name_why_each_step_did_what_it_did) {
    EXPECT_EQ(Reasons(TConversionSteps(GetParam().infix)), GetParam().reasons);
}

// In "a-b*c+d" the '+' pops '*' as stronger and '-' as equal within one step, so there is one
// combined code, and the top named is the first one met, '*'. A space counts as a blank but a tab
// does not. The last text is given its length because the literal would otherwise end at its '\0'.
const ReasonsCase ReasonsCases[] = {
    {"", "end_empty"},
    {"a", "operand end_empty"},
    {"a+b*c", "operand push_empty operand push_weaker_top:+ operand drain"},
    {"a*b+c", "operand push_empty operand pop_stronger:* operand drain"},
    {"a-b-c", "operand push_empty operand pop_equal_left:- operand drain"},
    {"a/b*c", "operand push_empty operand pop_equal_left:/ operand drain"},
    {"a-b*c+d",
     "operand push_empty operand push_weaker_top:- operand pop_stronger_equal:* operand drain"},
    {"(a+b)*c", "open operand push_open_top operand close push_empty operand drain"},
    {"(a)", "open operand close end_empty"},
    {"a+b)", "operand push_empty operand no_open end_empty"},
    {"a)", "operand no_open end_empty"},
    {"((a)", "open open operand close drain"},
    {"a b", "operand skip_blank operand end_empty"},
    {"a#b", "operand skip_other operand end_empty"},
    {std::string("\t\0\xe9", 3), "skip_other skip_other skip_other end_empty"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ConversionReasons, testing::ValuesIn(ReasonsCases));

TEST(ConversionSteps, a_deep_stack_is_shown_by_its_top_and_the_count_below) {
    const std::size_t depth = 1'000'000;
    const TConversionSteps steps(std::string(depth, '(') + "a*");
    // The text has depth + 2 characters and so depth + 3 steps; Count() - 1 is the end and Count()
    // - 2 is the '*'.
    const std::size_t last = steps.Count() - 2;
    EXPECT_EQ(steps.Depth(last), depth + 1);
    // Of the depth + 1 entries three are shown, which leaves depth - 2 below. A limit of 0 shows
    // none and counts them all, and a limit above the depth shows what there is.
    EXPECT_EQ(steps.Stack(last, 3), (TConversionSteps::TStackTop{"((*", depth - 2}));
    EXPECT_EQ(steps.Stack(last, 0), (TConversionSteps::TStackTop{"", depth + 1}));
    EXPECT_EQ(steps.Stack(0, 5), (TConversionSteps::TStackTop{"(", 0}));
    EXPECT_EQ(steps.Popped(last + 1).Text(), "*" + std::string(depth, '('));
    // "a " takes 2 characters, the drained '*' one, and each unclosed '(' one more.
    EXPECT_EQ(steps.Postfix().size(), 2 + depth + 1);
    EXPECT_EQ(steps.Reason(last + 1), TConversionReason::Drain);
}

TEST(ConversionSteps, a_step_past_the_end_is_refused) {
    // Three characters make steps 0 to 3, so 4 is the first number refused, while 3 is the end
    // step and has '\0' for its character.
    const TConversionSteps steps("a+b");
    EXPECT_THROW((void)steps.Reason(4), std::out_of_range);
    EXPECT_THROW((void)steps.Popped(4), std::out_of_range);
    EXPECT_THROW((void)steps.Stack(4, 1), std::out_of_range);
    EXPECT_THROW((void)steps.Written(4), std::out_of_range);
    EXPECT_EQ(steps.Char(3), '\0');
}

} // namespace
