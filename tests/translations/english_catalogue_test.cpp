/*
 * Checks the English sentences that code without Qt gets from a compiled-in table. One test looks
 * up each entry of the table and tries the fallback for unknown texts. The other installs the
 * table as the current catalogue, asks the explanation classes for a sentence and compares it with
 * the expected English. The installed catalogue is shared state, so each case puts the previous
 * one back.
 */
#include "explain/BuildWords.h"
#include "explain/ConversionWords.h"
#include "explain/EnglishCatalogue.h"
#include "explain/InputWords.h"
#include "explain/LevelWords.h"
#include "explain/RewriteWords.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

// The table that translations/catalogue.mjs writes from velmora_en.ts, as a build without Qt
// uses it.
namespace {

TEST(EnglishCatalogue, finds_every_sentence_of_its_table) {
    const TTableCatalogue& english = EnglishCatalogue();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(english.Entries().empty());
    for (const TCatalogueEntry& entry : english.Entries())
        EXPECT_EQ(english.Translate(entry.Context, entry.Source), entry.Translation)
            << entry.Context << ": " << entry.Source;
    // A lookup needs both context and source to match; an unknown sentence or an unknown context
    // gives back the source text itself.
    EXPECT_EQ(english.Translate("TConversionWords", "нет такого"), "нет такого");
    EXPECT_EQ(english.Translate("TNoSuchWords", "конец"), "конец");
}

struct WordsCase {
    const char* name;
    // A function and not a finished string, because the sentence must be formed after the
    // catalogue is installed, long after the rows are built.
    std::function<std::string()> words;
    std::string english;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordsCase.
void PrintTo(const WordsCase& words, std::ostream* out) {
    *out << words.name;
}

class EnglishWords : public testing::TestWithParam<WordsCase> {};

// The same sentences as the windows say them in English (translations_test).
TEST_P(EnglishWords, are_the_windows_english) {
    const TCatalogue* before = InstallCatalogue(&EnglishCatalogue());
    // The sentence is made while English is installed and kept as a string, so the old catalogue
    // can return before the comparison.
    const std::string words = GetParam().words();
    InstallCatalogue(before);
    EXPECT_EQ(words, GetParam().english);
}

// Steps count from 0: in a-b*c+d step 5 is the +. There %1 is +, %2 is * and %3 is -, so %2%3 in
// the template comes out as *-.
const WordsCase WordsCases[] = {
    {"conversion, what", [] { return TConversionWords::Did(TConversionSteps("a*b+c"), 3); },
     "move * to the output; + onto the stack"},
    {"conversion, why",
     [] { return TConversionWords::WhyTemplate(TConversionReason::PopStrongerEqual); },
     "%2 binds more tightly than %1, and %3 below it as tightly: grouping from the left, %2%3 to "
     "the output"},
    {"conversion, why, filled",
     [] { return TConversionWords::Why(TConversionSteps("a-b*c+d"), 5); },
     "* binds more tightly than +, and - below it as tightly: grouping from the left, *- to the "
     "output"},
    {"conversion, apostrophe",
     [] { return TConversionWords::WhyTemplate(TConversionReason::Close); },
     "): the level's operators to the output, ( dropped"},
    {"build", [] { return TBuildWords::Template(TBuildReason::Short, 2); },
     "%1: no operand at all — the build stops"},
    {"input", [] { return TInputWords::Cause(TInputProblem::OpenWithoutOperator, '(', 'a'); },
     "( after a: an operator is needed"},
    {"level", [] { return TLevelWords::Meaning(1); }, "Level 1: 3 to 5 operations, no brackets."},
    {"rewrite",
     [] {
         return TRewriteWords::Why({0, TRuleTest::SameLeaves, 'a'});
     },
     "both operands are the leaf a"},
};
INSTANTIATE_TEST_SUITE_P(Words, EnglishWords, testing::ValuesIn(WordsCases));

} // namespace
