/*
 * Tests the checks made on an infix text while it is typed and before it is converted. A key is
 * judged against the text so far: FilterKey gives back the key or '\0' when it is swallowed, and
 * DecideKey adds the reason. TypeAtEnd is run on whole sequences of keys, while ConvertBlocker and
 * ConvertEnabled judge a finished text. The rows sit in tables, and FilterKey and DecideKey, like
 * the two forms of TypeAtEnd, are also held to the same result.
 */
#include "input/Guard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(LastChar, is_the_last_character_that_is_not_a_blank) {
    // A blank is the answer for a text with nothing in it as well as for one of blanks, so both
    // count as the start of an expression.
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
    // The cast keeps bytes above 127 positive in the message: '\xe9' prints as 233 even where char
    // is signed.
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

// An operator needs something before it other than a blank start, another operator or '(', so a
// sign before an operand is swallowed. A foreign character such as % does not hold it back.
const KeyCase OperatorCases[] = {
    {"", '+', false},   {"   ", '-', false}, {"a", '*', true},   {"1 ", '/', true},
    {"a+", '-', false}, {"(", '+', false},   {"(a)", '*', true}, {"a%", '/', true},
};
INSTANTIATE_TEST_SUITE_P(Operator, KeyFilter, testing::ValuesIn(OperatorCases));

// After ')' the bracket is let through, unlike after an operand, so "(a)(b)" can be typed although
// Diagnose reports its second '(' as a problem.
const KeyCase OpeningBracketCases[] = {
    {"", '(', true},  {"a", '(', false},  {"1", '(', false}, {"a-", '(', true},
    {"(", '(', true}, {"(a)", '(', true}, {"a%", '(', true},
};
INSTANTIATE_TEST_SUITE_P(OpeningBracket, KeyFilter, testing::ValuesIn(OpeningBracketCases));

// What decides is whether a bracket is open, not the last character: "(a+" takes the ')' right
// after its operator. In "a)(" the stray ')' must not cancel the later '(': the depth stays 0 at
// ')' and rises to 1 at '(', so another ')' is accepted. Subtracting one count from the other
// would give 0 and refuse it.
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

struct KeyReasonCase {
    std::string text;
    char key;
    TInputProblem why;
    // The last character that is not a blank, when the rule looked at it, with ' ' for a text that
    // has none. It is '\0' for an accepted key, a foreign character and an unopened ')', where the
    // last character does not explain the answer.
    char compared;
};

void PrintTo(const KeyReasonCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text) << " key code "
         << int(static_cast<unsigned char>(c.key));
}

class KeyReasons : public testing::TestWithParam<KeyReasonCase> {};

TEST_P(KeyReasons, carry_the_rule_that_swallowed_the_key_and_what_it_compared) {
    const auto& [text, key, why, compared] = GetParam();
    // The expected key follows from the reason, so a row cannot name a problem and still expect
    // the key to be accepted.
    const char accepted = why == TInputProblem::None ? key : '\0';
    EXPECT_EQ(DecideKey(text, key), (TKeyDecision{accepted, why, compared}));
    EXPECT_EQ(FilterKey(text, key), accepted);
}

// Every class of key, swallowed for each of its reasons and accepted.
const KeyReasonCase KeyReasonsCases[] = {
    {"", '+', TInputProblem::OperatorAtStart, ' '},
    {"  ", '*', TInputProblem::OperatorAtStart, ' '},
    {"a+ ", '-', TInputProblem::OperatorWithoutOperand, '+'},
    {"(", '/', TInputProblem::OperatorWithoutOperand, '('},
    {"a)", '*', TInputProblem::None, '\0'},
    {"a ", 'b', TInputProblem::OperandWithoutOperator, 'a'},
    {"(a)", '1', TInputProblem::OperandWithoutOperator, ')'},
    {"7", '8', TInputProblem::OperandWithoutOperator, '7'},
    {"a-", 'z', TInputProblem::None, '\0'},
    {"a", '(', TInputProblem::OpenWithoutOperator, 'a'},
    {"(a)", '(', TInputProblem::None, '\0'},
    {"(a)", ')', TInputProblem::CloseUnopened, '\0'},
    {"", ')', TInputProblem::CloseUnopened, '\0'},
    {"(a+", ')', TInputProblem::None, '\0'},
    {"a", '%', TInputProblem::ForeignChar, '\0'},
    {"", '\t', TInputProblem::ForeignChar, '\0'},
    {"a+", '\xe9', TInputProblem::ForeignChar, '\0'},
    {"a", ' ', TInputProblem::None, '\0'},
    {"a", '\b', TInputProblem::None, '\0'},
};
INSTANTIATE_TEST_SUITE_P(EveryKeyClass, KeyReasons, testing::ValuesIn(KeyReasonsCases));

struct BlockCase {
    std::string text;
    TConvertBlock block;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class ConvertBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(ConvertBlocks, name_the_first_condition_that_fails_and_where) {
    EXPECT_EQ(ConvertBlocker(GetParam().text), GetParam().block);
}

// An operator at the end is placed at itself, not at the end of the text: "a* " gives 1. For an
// unclosed bracket the place is the last '(' still open: "(a+(b" gives 3, but in "(a+(b)" the
// inner one is closed and the answer is 0. In "a)(" the counts are equal, yet the ')' at 1 blocks
// because nothing was open before it. An empty block means that conversion may go ahead.
const BlockCase BlocksCases[] = {
    {"", {TInputProblem::EmptyText, 0}},
    {"   ", {TInputProblem::BlanksOnly, 3}},
    {"a+", {TInputProblem::EndsInOperator, 1}},
    {"a* ", {TInputProblem::EndsInOperator, 1}},
    // The operator at the end is named before the bracket left open.
    {"(a+", {TInputProblem::EndsInOperator, 2}},
    {"(a", {TInputProblem::UnclosedBracket, 0}},
    {"((a)", {TInputProblem::UnclosedBracket, 0}},
    {"(a+(b)", {TInputProblem::UnclosedBracket, 0}},
    {"(a)+(b", {TInputProblem::UnclosedBracket, 4}},
    {"(a+(b", {TInputProblem::UnclosedBracket, 3}},
    {"a)", {TInputProblem::CloseUnopened, 1}},
    {"a)(", {TInputProblem::CloseUnopened, 1}},
    {"(a))(b", {TInputProblem::CloseUnopened, 3}},
    {"(a)", {}},
    {"a ", {}},
    {"()", {}},
};
INSTANTIATE_TEST_SUITE_P(Texts, ConvertBlocks, testing::ValuesIn(BlocksCases));

struct EnableCase {
    std::string text;
    bool enabled;
};

class EnableRule : public testing::TestWithParam<EnableCase> {};

TEST_P(EnableRule, enables_convert_only_for_a_text_that_can_be_complete) {
    EXPECT_EQ(ConvertEnabled(GetParam().text), GetParam().enabled) << '"' << GetParam().text << '"';
}

// The rule looks at the end of the text and at its brackets, not at the whole grammar. So "ab",
// "+a" and "()" are enabled, though Diagnose finds a problem in each of them.
const EnableCase TextsCases[] = {
    {"", false},      {"  ", false},  {"a", true},      {"a ", true},  {" a + b", true},
    {"a+", false},    {"a+ ", false}, {"(a", false},    {"(a)", true}, {"a)(", false},
    {"(a))(", false}, {")(", false},  {"ab", true},     {"+a", true},  {"a+b%", true},
    {"()", true},     {"(a+)", true}, {"(a)(b)", true}, {"a\t", true}, {"\xe9", true},
};
INSTANTIATE_TEST_SUITE_P(Texts, EnableRule, testing::ValuesIn(TextsCases));

struct TypingCase {
    std::string keys;
    // The text left after typing in one suite, and the list of swallowed keys as Refusals writes
    // it in the other.
    std::string text;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.keys);
}

class Typing : public testing::TestWithParam<TypingCase> {};

TEST_P(Typing, leaves_the_text_that_the_filter_lets_through) {
    EXPECT_EQ(TypeAtEnd(GetParam().keys), GetParam().text);
}

// Each key meets the text left by the keys before it. In "ab12+c" the b, 1 and 2 are swallowed
// because a stays last, then + and c pass, leaving "a+c". In "a+\b\b\bb" the third backspace finds
// an empty text and changes nothing.
const TypingCase SequencesCases[] = {
    {"a*(b+0)", "a*(b+0)"},
    {"a b", "a "},
    {"ab12+c", "a+c"},
    {"++a", "a"},
    {"a((b", "a"},
    {")a)", "a"},
    {"(a+b))", "(a+b)"},
    {"a+\b\b\bb", "b"},
    {"a%\r\x16\xe9", "a"},
    {"(a+)", "(a+)"},
    {"(a)(b)", "(a)(b)"},
    // A backspace that deletes a blank leaves the operand before it last.
    {"a \b+", "a+"},
    {"a  \b\b+", "a+"},
    // The bracket depth follows every backspace: one that deletes a '(' leaves a ')' to be
    // refused as on a text without it, one that deletes a ')' lets another in.
    {"(\b)", ""},
    {"((\b))", "()"},
    {"(a)\b)", "(a)"},
};
INSTANTIATE_TEST_SUITE_P(Sequences, Typing, testing::ValuesIn(SequencesCases));

// The swallowed keys as "index:key:code", separated by blanks.
std::string Refusals(const std::vector<TRefusedKey>& refused) {
    std::string text;
    for (const TRefusedKey& key : refused)
        text += (text.empty() ? "" : " ") + std::to_string(key.At) + ':' + key.Key + ':' +
                std::string(ProblemName(key.Why));
    return text;
}

class TypingRefusals : public testing::TestWithParam<TypingCase> {};

TEST_P(TypingRefusals, list_every_swallowed_key_with_its_index_and_reason) {
    std::vector<TRefusedKey> refused;
    const std::string text = TypeAtEnd(GetParam().keys, refused);
    // Asking for the list of refusals must not change what is typed.
    EXPECT_EQ(text, TypeAtEnd(GetParam().keys));
    EXPECT_EQ(Refusals(refused), GetParam().text);
}

// The index counts keys, with backspaces and swallowed keys included, and is not a place in the
// text. In "a+\b\b+" the last + is key 4, though the text is empty again by then, which is also
// why its reason is an operator at the start. An empty list means that every key was accepted.
const TypingCase RefusalsCases[] = {
    {"ab+(c))", "1:b:operand_without_operator 6:):close_unopened"},
    {"++a(", "0:+:operator_at_start 1:+:operator_at_start 3:(:open_without_operator"},
    {"(+a", "1:+:operator_without_operand"},
    {"a%\r", "1:%:foreign_char 2:\r:foreign_char"},
    {"a+\b\b+", "4:+:operator_at_start"},
    {"a \b+", ""},
    {"(\b)", "2:):close_unopened"},
    {"((\b))", "4:):close_unopened"},
};
INSTANTIATE_TEST_SUITE_P(Keys, TypingRefusals, testing::ValuesIn(RefusalsCases));

} // namespace
