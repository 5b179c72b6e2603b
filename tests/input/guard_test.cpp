#include "input/Guard.h"

#include <gtest/gtest.h>

namespace {

TEST(LastChar, is_the_last_character_that_is_not_a_blank) {
    EXPECT_EQ(LastChar(""), ' ');
    EXPECT_EQ(LastChar("   "), ' ');
    EXPECT_EQ(LastChar("a+ "), '+');
    EXPECT_EQ(LastChar("a\t"), '\t') << "only the blank is passed over";
}

struct KeyCase {
    std::string text;
    char key;
    bool accepted;
};

class KeyFilter : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, accepts_or_swallows_by_the_end_of_the_text) {
    const auto& [text, key, accepted] = GetParam();
    EXPECT_EQ(FilterKey(text, key), accepted ? key : '\0')
        << "text \"" << text << "\", key code " << int(static_cast<unsigned char>(key));
}

// One row per column of the filter's table: what stands last before the typed key.
const KeyCase LetterCases[] = {
    {"", 'x', true},  {"  ", 'X', true},   {"a", 'x', false}, {"1", 'x', false},  {"a+", 'x', true},
    {"(", 'x', true}, {"(a)", 'x', false}, {"a%", 'x', true}, {"a ", 'b', false},
};
INSTANTIATE_TEST_SUITE_P(Letter, KeyFilter, testing::ValuesIn(LetterCases));

const KeyCase DigitCases[] = {
    {"", '7', true},  {"a", '0', false},   {"1", '2', false}, {"a*", '9', true},
    {"(", '1', true}, {"(a)", '1', false}, {"a%", '1', true},
};
INSTANTIATE_TEST_SUITE_P(Digit, KeyFilter, testing::ValuesIn(DigitCases));

const KeyCase OperatorCases[] = {
    {"", '+', false},   {"   ", '-', false}, {"a", '*', true},   {"1 ", '/', true},
    {"a+", '-', false}, {"(", '+', false},   {"(a)", '*', true}, {"a%", '/', true},
};
INSTANTIATE_TEST_SUITE_P(Operator, KeyFilter, testing::ValuesIn(OperatorCases));

const KeyCase OpeningBracketCases[] = {
    {"", '(', true},  {"a", '(', false},  {"1", '(', false}, {"a-", '(', true},
    {"(", '(', true}, {"(a)", '(', true}, {"a%", '(', true},
};
INSTANTIATE_TEST_SUITE_P(OpeningBracket, KeyFilter, testing::ValuesIn(OpeningBracketCases));

const KeyCase ClosingBracketCases[] = {
    {"", ')', false},   {"(a+b", ')', true}, {"(a+b)", ')', false},
    {"(a+", ')', true}, {"a)(", ')', true},
};
INSTANTIATE_TEST_SUITE_P(ClosingBracket, KeyFilter, testing::ValuesIn(ClosingBracketCases));

const KeyCase OtherCharactersCases[] = {
    {"", ' ', true},   {"a+", ' ', true},     {"", '\b', true},       {"a", '\b', true},
    {"a", '%', false}, {"", '\r', false},     {"a+b", '\x16', false}, {"", '\t', false},
    {"", '\0', false}, {"a+", '\xe9', false}, {"", '\xff', false},
};
INSTANTIATE_TEST_SUITE_P(OtherCharacters, KeyFilter, testing::ValuesIn(OtherCharactersCases));

struct EnableCase {
    std::string text;
    bool enabled;
};

class EnableRule : public testing::TestWithParam<EnableCase> {};

TEST_P(EnableRule, enables_convert_only_for_a_text_that_can_be_complete) {
    EXPECT_EQ(ConvertEnabled(GetParam().text), GetParam().enabled) << '"' << GetParam().text << '"';
}

const EnableCase TextsCases[] = {
    {"", false},      {"  ", false},  {"a", true},      {"a ", true},  {" a + b", true},
    {"a+", false},    {"a+ ", false}, {"(a", false},    {"(a)", true}, {"a)(", false},
    {"(a))(", false}, {")(", false},  {"ab", true},     {"+a", true},  {"a+b%", true},
    {"()", true},     {"(a+)", true}, {"(a)(b)", true}, {"a\t", true}, {"\xe9", true},
};
INSTANTIATE_TEST_SUITE_P(Texts, EnableRule, testing::ValuesIn(TextsCases));

struct TypingCase {
    std::string keys;
    std::string text;
};

class Typing : public testing::TestWithParam<TypingCase> {};

TEST_P(Typing, leaves_the_text_that_the_filter_lets_through) {
    EXPECT_EQ(TypeAtEnd(GetParam().keys), GetParam().text);
}

const TypingCase SequencesCases[] = {
    {"a*(b+0)", "a*(b+0)"}, {"a b", "a "},    {"ab12+c", "a+c"},    {"++a", "a"},
    {"a((b", "a"},          {")a)", "a"},     {"(a+b))", "(a+b)"},  {"a+\b\b\bb", "b"},
    {"a%\r\x16\xe9", "a"},  {"(a+)", "(a+)"}, {"(a)(b)", "(a)(b)"},
};
INSTANTIATE_TEST_SUITE_P(Sequences, Typing, testing::ValuesIn(SequencesCases));

} // namespace
