/*
 * Checks the Russian words for each step of turning infix text into postfix: what the step did and
 * why. Every case converts a whole text and asks about one step, so the words can depend on what
 * the earlier steps left on the stack. Did and Why have a table each, both run on the same kind of
 * case.
 */
#include "explain/ConversionWords.h"

#include <gtest/gtest.h>
#include <string>

// The words of the conversion's steps, as the steps window's table shows them.
namespace {

// Steps count from 0, one for each character, blanks and skipped ones included, and one more for
// the end. In "a+b" step 1 is the + and step 3 the end; the empty text has only step 0.
struct StepCase {
    std::string text;
    std::size_t step;
    std::string words;
};

void PrintTo(const StepCase& step, std::ostream* out) {
    *out << '"' << step.text << "\" step " << step.step;
}

class ConversionDid : public testing::TestWithParam<StepCase> {};

TEST_P(ConversionDid, says_what_the_step_did) {
    const auto& [text, step, did] = GetParam();
    EXPECT_EQ(TConversionWords::Did(TConversionSteps(text), step), did);
}

// Operators are named in the order they leave the stack: at the + of "a-b*c+d" first *, then -.
// The text with a NUL is given its length, because a plain literal would stop before it.
const StepCase DidCases[] = {
    {"a", 0, "операнд — в запись"},
    {"7", 0, "операнд — в запись"},
    {"(a)", 0, "( — в стек"},
    {"(a)", 2, ") — снять ("},
    {"(a-b)", 4, ") — снять - в запись, снять ("},
    {"(a-b*c)", 6, ") — снять *- в запись, снять ("},
    {"a)", 1, ") — ( не найдена"},
    {"a+b)", 3, ") — снять + в запись, ( не найдена"},
    {"a+b", 1, "+ в стек"},
    {"a*b+c", 3, "снять * в запись; + в стек"},
    {"a-b*c+d", 5, "снять *- в запись; + в стек"},
    {"a/b*c", 3, "снять / в запись; * в стек"},
    {"a b", 1, "пробел — пропустить"},
    {"a\tb", 1, "другой символ — пропустить"},
    {"a\xe9", 1, "другой символ — пропустить"},
    {std::string("a\0", 2), 1, "другой символ — пропустить"},
    {"a+b*c", 5, "конец — снять *+ в запись"},
    {"a", 1, "конец — стек пуст"},
    {"", 0, "конец — стек пуст"},
    {"(a", 2, "конец — снять ( в запись"},
    // A long drain is shown by its two ends.
    {std::string(16, '(') + "+", 17, "конец — снять +(((((((((((((((( в запись"},
    {std::string(17, '(') + "+", 18, "конец — снять +(((((((…(((((((( в запись"},
};
// The last two rows sit on either side of the limit: 17 characters taken off the stack are shown
// in full, 18 are shortened with an ellipsis.
INSTANTIATE_TEST_SUITE_P(Steps, ConversionDid, testing::ValuesIn(DidCases));

class ConversionWhy : public testing::TestWithParam<StepCase> {};

TEST_P(ConversionWhy, says_why_naming_the_operators_compared) {
    const auto& [text, step, why] = GetParam();
    EXPECT_EQ(TConversionWords::Why(TConversionSteps(text), step), why);
}

// The reason follows from the top of the stack. In "a+b*c" the * outranks the + and goes on top of
// it; in "a-b+c" the priorities are equal, so the - leaves first and the left pair stays together.
// In "a-b*c+d" both reasons apply at step 5: * outranks +, and the - beneath equals it.
const StepCase WhyCases[] = {
    {"a", 0, "операнд сразу в запись"},
    {"(a)", 0, "( открывает уровень: в стек"},
    {"(a+b)", 4, "): операторы уровня в запись, ( убрать"},
    {"a+b)", 3, "нет открытой (: весь стек в запись"},
    {"a+b", 1, "стек пуст: + в стек"},
    {"(a-b)", 2, "на вершине (: - в стек"},
    {"a+b*c", 3, "* связывает сильнее, чем +: * в стек"},
    {"a/b-c", 3, "/ связывает сильнее, чем -: снять / в запись, - в стек"},
    {"a-b+c", 3, "на вершине - с тем же приоритетом, что +: группировка слева, снять - в запись"},
    {"a-b*c+d", 5,
     "* связывает сильнее, чем +, а - под ним — так же: группировка слева, снять *- в запись"},
    {"a b", 1, "пробел ничего не меняет: пропустить"},
    {"a#", 1, "символ вне языка: пропустить"},
    {"a+b", 3, "в конце стек выгружается в запись"},
    {"a", 1, "в конце стек пуст: записывать нечего"},
};
INSTANTIATE_TEST_SUITE_P(Steps, ConversionWhy, testing::ValuesIn(WhyCases));

} // namespace
