/*
 * Pins down, in tables, how an expression may be typed key by key and when its text may be
 * converted. LastChar looks at the end of a text, FilterKey accepts or swallows one key after a
 * given text, and TypeAtEnd is checked on whole key sequences. ConvertEnabled is checked apart, on
 * finished texts, including some that the filter would not let a user type, such as "ab".
 */
#include "Guard.h"

#include <gtest/gtest.h>

namespace {

// A blank result stands for "nothing typed yet": an empty text and one of blanks alone give the
// same answer, so callers need no separate test for empty.
TEST(LastChar, is_the_last_character_that_is_not_a_blank) {
    EXPECT_EQ(LastChar(""), ' ');
    EXPECT_EQ(LastChar("   "), ' ');
    EXPECT_EQ(LastChar("a+ "), '+');
    EXPECT_EQ(LastChar("a\t"), '\t') << "only the blank is passed over";
}

// An accepted key comes back from FilterKey unchanged, a swallowed one as '\0'.
struct KeyCase {
    std::string text;
    char key;
    bool accepted;
};

class KeyFilter : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, accepts_or_swallows_by_the_end_of_the_text) {
    const auto& [text, key, accepted] = GetParam();
    // The message shows the key as a number, since many of them do not print; going through
    // unsigned char gives 233 for '\xe9' even where char is signed.
    EXPECT_EQ(FilterKey(text, key), accepted ? key : '\0')
        << "text \"" << text << "\", key code " << int(static_cast<unsigned char>(key));
}

// One row per column of the filter's table: what stands last before the typed key.
INSTANTIATE_TEST_SUITE_P(Letter, KeyFilter,
                         testing::Values(KeyCase{"", 'x', true}, KeyCase{"  ", 'X', true},
                                         KeyCase{"a", 'x', false}, KeyCase{"1", 'x', false},
                                         KeyCase{"a+", 'x', true}, KeyCase{"(", 'x', true},
                                         KeyCase{"(a)", 'x', false}, KeyCase{"a%", 'x', true},
                                         KeyCase{"a ", 'b', false}));

// Digits follow the same rule as letters, and a second digit is refused after the first: an
// operand is a single character.
INSTANTIATE_TEST_SUITE_P(Digit, KeyFilter,
                         testing::Values(KeyCase{"", '7', true}, KeyCase{"a", '0', false},
                                         KeyCase{"1", '2', false}, KeyCase{"a*", '9', true},
                                         KeyCase{"(", '1', true}, KeyCase{"(a)", '1', false},
                                         KeyCase{"a%", '1', true}));

// An operator needs something complete before it, so a leading sign is refused, also after "(".
// Blanks are looked through: "1 " takes '/' because the '1' counts as last.
INSTANTIATE_TEST_SUITE_P(Operator, KeyFilter,
                         testing::Values(KeyCase{"", '+', false}, KeyCase{"   ", '-', false},
                                         KeyCase{"a", '*', true}, KeyCase{"1 ", '/', true},
                                         KeyCase{"a+", '-', false}, KeyCase{"(", '+', false},
                                         KeyCase{"(a)", '*', true}, KeyCase{"a%", '/', true}));

// Unlike a letter or digit, an opening bracket may follow a closing one, so "(a)(" can be typed
// while "(a)x" cannot.
INSTANTIATE_TEST_SUITE_P(OpeningBracket, KeyFilter,
                         testing::Values(KeyCase{"", '(', true}, KeyCase{"a", '(', false},
                                         KeyCase{"1", '(', false}, KeyCase{"a-", '(', true},
                                         KeyCase{"(", '(', true}, KeyCase{"(a)", '(', true},
                                         KeyCase{"a%", '(', true}));

// What matters here is whether a bracket is still open, not what stands last: "(a+" takes ')'
// right after an operator. Comparing totals would not do either, as "a)(" has one of each and
// still takes ')'.
INSTANTIATE_TEST_SUITE_P(ClosingBracket, KeyFilter,
                         testing::Values(KeyCase{"", ')', false}, KeyCase{"(a+b", ')', true},
                                         KeyCase{"(a+b)", ')', false}, KeyCase{"(a+", ')', true},
                                         KeyCase{"a)(", ')', true}));

// Blank and backspace pass whatever the text; other keys outside the expression's alphabet are
// swallowed, '%' among them, though a text may already hold one. '\xe9' and '\xff' are negative
// where char is signed, which matters to code that uses the key as an index.
INSTANTIATE_TEST_SUITE_P(OtherCharacters, KeyFilter,
                         testing::Values(KeyCase{"", ' ', true}, KeyCase{"a+", ' ', true},
                                         KeyCase{"", '\b', true}, KeyCase{"a", '\b', true},
                                         KeyCase{"a", '%', false}, KeyCase{"", '\r', false},
                                         KeyCase{"a+b", '\x16', false}, KeyCase{"", '\t', false},
                                         KeyCase{"", '\0', false}, KeyCase{"a+", '\xe9', false},
                                         KeyCase{"", '\xff', false}));

struct EnableCase {
    std::string text;
    bool enabled;
};

class EnableRule : public testing::TestWithParam<EnableCase> {};

// The rule is necessary, not sufficient: it turns down blank texts, a trailing operator and an
// open bracket, but lets "()", "+a" and "(a+)" through, so an enabled text may still be malformed.
TEST_P(EnableRule, enables_convert_only_for_a_text_that_can_be_complete) {
    EXPECT_EQ(ConvertEnabled(GetParam().text), GetParam().enabled) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EnableRule,
    testing::Values(EnableCase{"", false}, EnableCase{"  ", false}, EnableCase{"a", true},
                    EnableCase{"a ", true}, EnableCase{" a + b", true}, EnableCase{"a+", false},
                    EnableCase{"a+ ", false}, EnableCase{"(a", false}, EnableCase{"(a)", true},
                    EnableCase{"a)(", false}, EnableCase{"(a))(", false}, EnableCase{")(", false},
                    EnableCase{"ab", true}, EnableCase{"+a", true}, EnableCase{"a+b%", true},
                    EnableCase{"()", true}, EnableCase{"(a+)", true}, EnableCase{"(a)(b)", true},
                    EnableCase{"a\t", true}, EnableCase{"\xe9", true}));

struct TypingCase {
    std::string keys;
    std::string text;
};

class Typing : public testing::TestWithParam<TypingCase> {};

TEST_P(Typing, leaves_the_text_that_the_filter_lets_through) {
    EXPECT_EQ(TypeAtEnd(GetParam().keys), GetParam().text);
}

// Each key is judged against what the earlier ones left. In "ab12+c" the 'b', '1' and '2' are
// dropped after 'a', then '+' and 'c' fit, giving "a+c". In "a+\b\b\bb" two backspaces empty the
// text, the third changes nothing, and 'b' is then accepted as a first letter.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Typing,
    testing::Values(TypingCase{"a*(b+0)", "a*(b+0)"}, TypingCase{"a b", "a "},
                    TypingCase{"ab12+c", "a+c"}, TypingCase{"++a", "a"}, TypingCase{"a((b", "a"},
                    TypingCase{")a)", "a"}, TypingCase{"(a+b))", "(a+b)"},
                    TypingCase{"a+\b\b\bb", "b"}, TypingCase{"a%\r\x16\xe9", "a"},
                    TypingCase{"(a+)", "(a+)"}, TypingCase{"(a)(b)", "(a)(b)"}));

} // namespace
