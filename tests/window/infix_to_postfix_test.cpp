/*
 * Checks the text that InfixToPostfix returns for a table of infix texts, character by character.
 * Each row pairs an infix text with its expected postfix text, and one parameterised test compares
 * the two and prints the infix text when they differ. The rows come in three groups: well-formed
 * expressions, texts without an operand, and texts that break the grammar yet still have a fixed
 * result.
 */
#include "InfixToPostfix.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    std::string infix;
    std::string postfix;
};

class InfixToPostfixTest : public testing::TestWithParam<ConversionCase> {};

// A blank follows an operand, and also an operator that a later operator or a closing bracket
// pushes out. Operators left over when the text ends come without one. So a+b*c gives "a b c *+",
// while (a+b) gives "a b + " with a blank at its end.
TEST_P(InfixToPostfixTest, gives_the_postfix_text_blanks_included) {
    EXPECT_EQ(InfixToPostfix(GetParam().infix), GetParam().postfix)
        << "infix: \"" << GetParam().infix << '"';
}

INSTANTIATE_TEST_SUITE_P(
    WellFormed, InfixToPostfixTest,
    testing::Values(ConversionCase{"a", "a "}, ConversionCase{"7", "7 "},
                    ConversionCase{"(a)", "a "}, ConversionCase{"((a))", "a "},
                    ConversionCase{"a+b", "a b +"}, ConversionCase{" a + b ", "a b +"},
                    ConversionCase{"a-b-c", "a b - c -"}, ConversionCase{"a/b/c", "a b / c /"},
                    ConversionCase{"a+b*c", "a b c *+"}, ConversionCase{"a*b+c", "a b * c +"},
                    ConversionCase{"a*b-c*d", "a b * c d *-"},
                    ConversionCase{"a+b*c-d", "a b c * + d -"},
                    ConversionCase{"a-b*c/d", "a b c * d /-"},
                    ConversionCase{"1+2+3+4", "1 2 + 3 + 4 +"}, ConversionCase{"(a+b)", "a b + "},
                    ConversionCase{"(a+b)*c", "a b + c *"}, ConversionCase{"a*(b+0)", "a b 0 + *"},
                    ConversionCase{"(a)+(b)", "a b +"}, ConversionCase{"a-(b-c)", "a b c - -"},
                    ConversionCase{"(a+b)*(c-d)", "a b + c d - *"},
                    ConversionCase{"((a+b)*c-d)/e", "a b + c * d - e /"},
                    ConversionCase{"a*(b+c*(d-e))", "a b c d e - * + *"},
                    ConversionCase{"2*(x+1)-y/3", "2 x 1 + * y 3 /-"},
                    ConversionCase{"Z*z-A/9", "Z z * A 9 /-"}));

// Brackets and blanks add nothing of their own, so matched brackets around nothing give an empty
// text.
INSTANTIATE_TEST_SUITE_P(NoOperands, InfixToPostfixTest,
                         testing::Values(ConversionCase{"", ""}, ConversionCase{"   ", ""},
                                         ConversionCase{"()", ""}, ConversionCase{"( )", ""},
                                         ConversionCase{"(())", ""}));

// Texts that are not well formed give what the scan gives.
INSTANTIATE_TEST_SUITE_P(
    NotWellFormed, InfixToPostfixTest,
    testing::Values(ConversionCase{"ab", "a b "}, ConversionCase{"(a)(b)", "a b "},
                    ConversionCase{"a*+b", "a * b +"}, ConversionCase{"(a+)", "a + "},
                    ConversionCase{"a+()", "a +"}, ConversionCase{"a+b%", "a b +"},
                    ConversionCase{"a)+b", "a b +"}, ConversionCase{"a+b)", "a b + "},
                    ConversionCase{"(a", "a ("}, ConversionCase{"(", "("},
                    ConversionCase{"a(", "a ("}, ConversionCase{"+", "+"},
                    ConversionCase{"a\tb\r\n", "a b "}, ConversionCase{"\xe0+\xff*\x80", "*+"},
                    ConversionCase{std::string("a\0+b", 4), "a b +"}));

} // namespace
