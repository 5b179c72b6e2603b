/*
 * Plays practice drills to their end and checks what is said about the moves. At each step a test
 * takes the hint, tries moves that differ from it, checks the words of each refusal, and then
 * plays the hinted move to go on. The hint belongs to the present step, so it is taken again after
 * every accepted move. The other tests compare letter case, quoted characters and written trees
 * with fixed texts.
 */
#include "core/UTree.h"
#include "explain/PracticeWords.h"
#include "practice/ConversionDrill.h"
#include "practice/SimplifyDrill.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The numbers that a sentence names, leaving out the characters that it quotes («2»).
std::set<int> Numbers(const std::string& words) {
    static const std::regex quoted("«[^»]*»");
    static const std::regex number("[0-9]+");
    // Quotes go first, or an operand shown as «2» would count as a node or rule number. The result
    // needs a name because the match iterators point into it.
    const std::string text = std::regex_replace(words, quoted, "");
    std::set<int> numbers;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number);
         match != std::sregex_iterator(); ++match)
        numbers.insert(std::stoi(match->str()));
    return numbers;
}

class RewriteWords : public testing::TestWithParam<const char*> {};

TEST_P(RewriteWords, a_refusal_names_only_the_move_tried_and_a_hint_names_the_answer) {
    TSimplifyDrill drill(GetParam());
    while (!drill.Done()) {
        const TRewriteCue hint = drill.Hint();
        const std::set<int> named = Numbers(TPracticeWords::Cue(hint, hint.Move));
        if (!hint.Move.NothingLeft) {
            // Nodes count from 0 in a move and from 1 in a sentence, so node 0 must be named as 1.
            EXPECT_TRUE(named.contains(int(hint.Move.Node) + 1));
            EXPECT_TRUE(named.contains(hint.Move.Rule));
        }
        std::vector<TRewriteMove> wrong{TRewriteMove{true}};
        // The bound is inclusive, so the node number equal to the count is tried too. With 7 items
        // this gives 8 nodes by 8 rules, 64 moves, besides the claim that nothing is left.
        for (std::size_t node = 0; node <= drill.Items().Count(); ++node)
            for (int rule = 1; rule <= 8; ++rule)
                wrong.push_back({false, node, rule});
        for (const TRewriteMove& move : wrong) {
            // Playing the right move here would advance the drill and leave the hint, and the
            // refusals still to be checked, a step behind.
            if (move == hint.Move)
                continue;
            const std::optional<TRewriteCue> refusal = drill.Try(move);
            ASSERT_TRUE(refusal);
            const std::string words = TPracticeWords::Cue(*refusal, move);
            for (const int number : Numbers(words))
                EXPECT_TRUE(number == int(move.Node) + 1 || number == move.Rule) << words;
        }
        // An empty result means the move was accepted. The assertion must end the test on a
        // refusal, since the drill would not advance and the loop would not finish.
        ASSERT_FALSE(drill.Try(hint.Move));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, RewriteWords,
                         testing::Values("(x*1+0)*(y-y)", "0*1+(0+0)", "a-a+0/b*1",
                                         "(a*0+b)-(c-0)*1", "1*0*a+b/1-(c+0)"));

class ConversionWords : public testing::TestWithParam<const char*> {};

TEST_P(ConversionWords, a_refusal_says_what_is_wrong_with_the_move_not_which_is_right) {
    TConversionDrill drill(GetParam());
    while (!drill.Done()) {
        const TConversionCue hint = drill.Hint();
        std::set<std::string> refusals;
        std::size_t wrong = 0;
        for (const TConversionMove move : ConversionMoves) {
            if (move == hint.Move)
                continue;
            ++wrong;
            const std::optional<TConversionCue> refusal = drill.Try(move);
            ASSERT_TRUE(refusal);
            const std::string words = TPracticeWords::Refusal(*refusal, move);
            // Phrases that tell the learner what to do, such as "goes onto the stack"; one of them
            // in a refusal would give the answer away.
            for (const char* instruction :
                 {"снимите", "уберите", "идёт в стек", "он сразу идёт в запись", "становится"})
                EXPECT_EQ(words.find(instruction), std::string::npos) << words;
            // A set keeps equal sentences once, so two wrong moves refused in the same words make
            // it smaller than the count of wrong moves.
            refusals.insert(words);
        }
        // Each move tried is told what is wrong with it.
        EXPECT_EQ(refusals.size(), wrong);
        ASSERT_FALSE(drill.Try(hint.Move));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ConversionWords,
                         testing::Values("(a+b)*c", "a/b*c-d-e", " a - (b * c)", "a-b+c", "((a))"));

// The first letter changes case as QString's toUpper and toLower change it, in both languages'
// letters; what is not a letter stays.
TEST(PracticeWords, a_cue_opens_a_sentence_or_follows_a_colon) {
    struct Case {
        const char* cue;
        const char* sentence;
        const char* afterColon;
    };
    for (const auto& [cue, sentence, afterColon] : std::initializer_list<Case>{
             {"пробел пропускается.", "Пробел пропускается.", "пробел пропускается."},
             {"ёлка", "Ёлка", "ёлка"},
             {"Я", "Я", "я"},
             {"В узле 3", "В узле 3", "в узле 3"},
             {"space is skipped.", "Space is skipped.", "space is skipped."},
             {"«+» — операнд", "«+» — операнд", "«+» — операнд"},
             {"", "", ""}}) {
        EXPECT_EQ(TPracticeWords::Sentence(cue), sentence);
        EXPECT_EQ(TPracticeWords::AfterColon(cue), afterColon);
    }
}

// Characters beyond ASCII come from the text's bytes as Latin-1; a long tree is cut short.
TEST(PracticeWords, characters_and_trees_are_written_in_utf8) {
    EXPECT_EQ(TPracticeWords::Char(' '), "пробел");
    EXPECT_EQ(TPracticeWords::Char('+'), "«+»");
    EXPECT_EQ(TPracticeWords::Char('\xe9'), "«é»");
    TTree tree;
    tree.BuildFromPostfix("a b + c *");
    EXPECT_EQ(TPracticeWords::Tree(tree), "(a+b)*c   ((a)+(b))*(c)");
    std::string postfix = "a";
    for (int operand = 0; operand < 200; ++operand)
        postfix += " a +";
    tree.BuildFromPostfix(postfix);
    const std::string words = TPracticeWords::Tree(tree);
    // The tree of 201 operands is written in ASCII, so byte 300 is also character 300. The
    // ellipsis takes three bytes in UTF-8, hence the length of 3.
    EXPECT_EQ(words.substr(300, 3), "…");
}

} // namespace
