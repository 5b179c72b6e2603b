/*
 * Checks InfixToPostfix by exact comparison over three tables: well-formed expressions, texts
 * without an operand, and texts that are not well formed. The tables feed one parameterized test,
 * each under its own prefix, so a failure names the table it came from. Blanks are part of the
 * result, even a trailing one.
 */
#include "input/InfixToPostfix.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    std::string infix;
    std::string postfix;
};

class InfixToPostfixTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(InfixToPostfixTest, gives_the_postfix_text_blanks_included) {
    EXPECT_EQ(InfixToPostfix(GetParam().infix), GetParam().postfix)
        << "infix: \"" << GetParam().infix << '"';
}

// Operators still waiting when the text ends are written with nothing between them, while one
// written earlier, because of a later operator or a closing bracket, is followed by a blank: a+b*c
// gives "a b c *+", but (a+b) gives "a b + ".
const ConversionCase WellFormedCases[] = {
    {"a", "a "},
    {"7", "7 "},
    {"(a)", "a "},
    {"((a))", "a "},
    {"a+b", "a b +"},
    {" a + b ", "a b +"},
    {"a-b-c", "a b - c -"},
    {"a/b/c", "a b / c /"},
    {"a+b*c", "a b c *+"},
    {"a*b+c", "a b * c +"},
    {"a*b-c*d", "a b * c d *-"},
    {"a+b*c-d", "a b c * + d -"},
    {"a-b*c/d", "a b c * d /-"},
    {"1+2+3+4", "1 2 + 3 + 4 +"},
    {"(a+b)", "a b + "},
    {"(a+b)*c", "a b + c *"},
    {"a*(b+0)", "a b 0 + *"},
    {"(a)+(b)", "a b +"},
    {"a-(b-c)", "a b c - -"},
    {"(a+b)*(c-d)", "a b + c d - *"},
    {"((a+b)*c-d)/e", "a b + c * d - e /"},
    {"a*(b+c*(d-e))", "a b c d e - * + *"},
    {"2*(x+1)-y/3", "2 x 1 + * y 3 /-"},
    {"Z*z-A/9", "Z z * A 9 /-"},
};
INSTANTIATE_TEST_SUITE_P(WellFormed, InfixToPostfixTest, testing::ValuesIn(WellFormedCases));

const ConversionCase NoOperandsCases[] = {
    {"", ""}, {"   ", ""}, {"()", ""}, {"( )", ""}, {"(())", ""},
};
INSTANTIATE_TEST_SUITE_P(NoOperands, InfixToPostfixTest, testing::ValuesIn(NoOperandsCases));

// Texts that are not well formed give what the scan gives.
const ConversionCase NotWellFormedCases[] = {
    {"ab", "a b "},
    {"(a)(b)", "a b "},
    {"a*+b", "a * b +"},
    {"(a+)", "a + "},
    {"a+()", "a +"},
    {"a+b%", "a b +"},
    {"a)+b", "a b +"},
    {"a+b)", "a b + "},
    {"(a", "a ("},
    {"(", "("},
    {"a(", "a ("},
    {"+", "+"},
    {"a\tb\r\n", "a b "},
    {"\xe0+\xff*\x80", "*+"},
    {std::string("a\0+b", 4), "a b +"},
};
INSTANTIATE_TEST_SUITE_P(NotWellFormed, InfixToPostfixTest, testing::ValuesIn(NotWellFormedCases));

} // namespace
