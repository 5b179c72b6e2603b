/*
 * Checks what is recorded while a tree is simplified: the rule, the node's position, the test that
 * held, and the node's text before and after. Each case converts a typed text, passes a
 * TSimplificationSteps to Simplify and compares a one-line summary of the records. The excerpts
 * that shorten long texts are tested separately against ToInfix, on random, borderline and
 * hand-made trees. A chain of half a million rewrites then exercises recording and shortening
 * together, and the last test reuses a cleared recorder.
 */
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "steps/InfixExcerpt.h"
#include "steps/SimplificationSteps.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

std::unique_ptr<TTree> Converted(std::string_view infix) {
    auto tree = std::make_unique<TTree>();
    tree->BuildFromPostfix(InfixToPostfix(infix));
    return tree;
}

// The rewrites as "rule@position before>after", separated by "; ".
std::string Rewrites(const TSimplificationSteps& steps) {
    // Before and After are empty when the recorder was made without texts, which leaves "8@1 >"
    // for a rewrite.
    std::string text;
    for (std::size_t i = 0; i < steps.Count(); ++i)
        text += (i ? "; " : "") + std::to_string(steps.Rule(i)) + '@' +
                std::to_string(steps.At(i)) + ' ' + std::string(steps.Before(i)) + '>' +
                std::string(steps.After(i));
    return text;
}

struct RewritesCase {
    std::string typed;
    std::string rewrites;
};

void PrintTo(const RewritesCase& rewrites, std::ostream* out) {
    *out << testing::PrintToString(rewrites.typed);
}

class SimplificationStepsTable : public testing::TestWithParam<RewritesCase> {};

TEST_P(SimplificationStepsTable, records_each_rewrite_with_its_node_before_and_after) {
    const auto tree = Converted(GetParam().typed);
    TSimplificationSteps steps;
    tree->Simplify(steps);
    EXPECT_EQ(Rewrites(steps), GetParam().rewrites);
}

// Positions count the nodes in preorder in the tree as converted, while the texts show the tree as
// already changed. In "(a*1)-(a+0)" the sum is node 4 after '-', '*', 'a' and '1', and stays 4
// although the product has shrunk by then. The root's text is "(a)-(a)", with both operands
// already rewritten. Where two rules fit, as 7 and 8 do for 1*1, the lower number is recorded.
const RewritesCase RewritesCases[] = {
    {"a+b", ""},
    {"", ""},
    {"a*1", "8@0 (a)*(1)>a"},
    {"(a*1)-(a+0)", "8@1 (a)*(1)>a; 2@4 (a)+(0)>a; 4@0 (a)-(a)>0"},
    {"((a-a)+b)*1", "4@2 (a)-(a)>0; 1@1 (0)+(b)>b; 8@0 (b)*(1)>b"},
    {"(a*0)+(b*1)", "6@1 (a)*(0)>0; 8@4 (b)*(1)>b; 1@0 (0)+(b)>b"},
    {"x*(1*1)", "7@2 (1)*(1)>1; 8@0 (x)*(1)>x"},
    {"c*(a+b)*1", "8@0 ((c)*((a)+(b)))*(1)>(c)*((a)+(b))"},
    {"0/(a-b-c-d-e-f-g-h-i-j)", "5@0 (0)/((((((((((a)-(b))-(c))-(…e))-(f))-(g))-(h))-(i))-(j))>0"},
};
INSTANTIATE_TEST_SUITE_P(Typed, SimplificationStepsTable, testing::ValuesIn(RewritesCases));

// With no default label, a compiler can warn when a new enumerator is not handled; the "?" after
// the switch is for values outside the enumeration.
std::string TestName(TRuleTest test) {
    switch (test) {
    case TRuleTest::LeftIsZero:
        return "left 0";
    case TRuleTest::RightIsZero:
        return "right 0";
    case TRuleTest::LeftIsOne:
        return "left 1";
    case TRuleTest::RightIsOne:
        return "right 1";
    case TRuleTest::SameLeaves:
        return "same";
    case TRuleTest::EitherIsZero:
        return "either 0";
    }
    return "?";
}

// The matches of the rewrites, as "rule: test leaf", separated by "; ".
std::string Matches(const TSimplificationSteps& steps) {
    std::string text;
    for (std::size_t i = 0; i < steps.Count(); ++i) {
        const TRuleMatch& match = steps.Match(i);
        // The test's name ends in the digit it looks for and the leaf found follows it, so "left 0
        // 0" is the test "left 0" and the leaf '0'.
        text += (i ? "; " : "") + std::to_string(match.Rule) + ": " + TestName(match.Held) + ' ' +
                match.Leaf;
    }
    return text;
}

struct MatchesCase {
    std::string typed;
    std::string matches;
};

void PrintTo(const MatchesCase& matches, std::ostream* out) {
    *out << testing::PrintToString(matches.typed);
}

class RewriteReasons : public testing::TestWithParam<MatchesCase> {};

// The cases also fix the order of the rules: 1*0 fits both 6 and 7 and is reported as 6 with the 0
// on the right. In "(b-b)/(a+0)" both operands are rewritten first, and the 0 made by the left one
// is what rule 5 then finds.
TEST_P(RewriteReasons, say_which_test_held_and_in_which_operand) {
    const auto tree = Converted(GetParam().typed);
    // The matches are recorded even when the texts are left out, so these cases don't depend on
    // how a node is written.
    TSimplificationSteps steps(TSimplificationSteps::TTexts::Omitted);
    tree->Simplify(steps);
    EXPECT_EQ(Matches(steps), GetParam().matches);
}

// Rule 6 finds its 0 in either operand and says in which, the left one first.
const MatchesCase MatchesCases[] = {
    {"0+a", "1: left 0 0"},
    {"a+0", "2: right 0 0"},
    {"a-0", "3: right 0 0"},
    {"a-a", "4: same a"},
    {"5-5", "4: same 5"},
    {"0/a", "5: left 0 0"},
    {"0*a", "6: left 0 0"},
    {"a*0", "6: right 0 0"},
    {"0*0", "6: left 0 0"},
    {"1*0", "6: right 0 0"},
    {"1*a", "7: left 1 1"},
    {"a*1", "8: right 1 1"},
    {"(b-b)/(a+0)", "4: same b; 2: right 0 0; 5: left 0 0"},
};
INSTANTIATE_TEST_SUITE_P(Typed, RewriteReasons, testing::ValuesIn(MatchesCases));

TEST(SimplificationSteps, made_without_texts_keeps_the_matches_and_positions_alone) {
    const auto tree = Converted("(a*1)-(a+0)");
    TSimplificationSteps steps(TSimplificationSteps::TTexts::Omitted);
    tree->Simplify(steps);
    // Three records must exist with or without texts.
    ASSERT_EQ(steps.Count(), 3u);
    EXPECT_EQ(Rewrites(steps), "8@1 >; 2@4 >; 4@0 >");
}

TEST(RuleLabels, name_each_rule_of_the_table_by_its_number_and_pattern) {
    // The number and the pattern are read from the table itself, so a rule added there is checked
    // here too. The label of rule 3 is spelled out below to fix the text between them.
    for (const TSimplificationRule& rule : SimplificationRules) {
        const std::string label = TSimplificationSteps::Label(rule.Number);
        EXPECT_TRUE(label.starts_with(std::to_string(rule.Number) + ": ")) << label;
        EXPECT_TRUE(label.ends_with(rule.Pattern)) << label;
    }
    EXPECT_EQ(TSimplificationSteps::Label(3), "3: x-0 → x");
    // Rule numbers start at 1, so 0 and the table's size plus one lie just outside on either side;
    // such numbers give an empty label, not an exception.
    for (const int none : {-1, 0, static_cast<int>(SimplificationRules.size()) + 1})
        EXPECT_EQ(TSimplificationSteps::Label(none), "") << "rule " << none;
}

// A random tree of about `size` nodes, made from a random postfix text.
std::unique_ptr<TTree> RandomTree(std::mt19937& random, std::size_t size) {
    std::string postfix;
    // Counts the finished subtrees that a reader of the postfix text would have on its stack. An
    // operator takes two and leaves one, so it may be added only when there are at least two.
    std::size_t trees = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (trees >= 2 && random() % 2 == 0) {
            postfix += "+-*/"[random() % 4];
            --trees;
        } else {
            postfix += "ab01"[random() % 4];
            ++trees;
        }
    }
    // Joins what is left into one tree: "ab+a" leaves two subtrees and gets one '*'. These come on
    // top of size, so a text of leaves alone nearly doubles. A size of 0 gives an empty text.
    for (; trees > 1; --trees)
        postfix += '*';
    auto tree = std::make_unique<TTree>();
    tree->BuildFromPostfix(postfix);
    return tree;
}

TEST(InfixExcerpt, is_the_bracketed_text_or_its_two_ends_around_an_ellipsis) {
    std::mt19937 random(7);
    // One object serves all the trees, so anything left over from one call would spoil the next
    // excerpt.
    TInfixExcerpt infix;
    for (int i = 0; i < 300; ++i) {
        const auto tree = RandomTree(random, random() % 60);
        const std::string whole = tree->ToInfix();
        // The expected text is found the slow way, by writing the whole tree and cutting it, which
        // is what the excerpt has to equal.
        const std::string expected =
            whole.size() <= TInfixExcerpt::MaxLength
                ? whole
                : whole.substr(0, TInfixExcerpt::EndLength) + "…" +
                      whole.substr(whole.size() - TInfixExcerpt::EndLength);
        // Starts with a character of its own to show that AppendTo adds to the string and doesn't
        // replace it.
        std::string excerpt = "=";
        infix.AppendTo(excerpt, *tree);
        ASSERT_EQ(excerpt, '=' + expected) << whole;
    }
}

TEST(InfixExcerpt, elides_a_text_one_operator_over_its_limit_and_not_one_under) {
    // A text of k operators has 6k + 1 characters, the leaves bracketed and the whole not: 9
    // give 55, within the limit; 10 give 61.
    static_assert(TInfixExcerpt::MaxLength == 60 && TInfixExcerpt::EndLength == 28);
    // With 61 characters and 28 kept at each end, five are left out: "(e))+" between the sum with
    // d and the f.
    const struct {
        int operators;
        std::string excerpt;
    } cases[] = {
        {9, "(((((((((a)+(b))+(c))+(d))+(e))+(f))+(g))+(h))+(i))+(j)"},
        {10, "((((((((((a)+(b))+(c))+(d))+…(f))+(g))+(h))+(i))+(j))+(k)"},
    };
    TInfixExcerpt infix;
    for (const auto& c : cases) {
        // Each round adds a leaf and a '+', as in "a b + c +", so the tree leans to the left and
        // its brackets pile up at the start.
        std::string postfix = "a";
        for (int i = 0; i < c.operators; ++i)
            postfix += std::string(" ") + static_cast<char>('b' + i) + " +";
        TTree tree;
        tree.BuildFromPostfix(postfix);
        std::string excerpt;
        infix.AppendTo(excerpt, tree);
        EXPECT_EQ(excerpt, c.excerpt) << c.operators << " operators";
    }
}

TEST(InfixExcerpt, writes_hand_made_trees_as_ToInfix_does) {
    // An operand without a record writes as empty brackets, a missing one not at all, and a leaf
    // character with an operand still writes the operand.
    std::vector<std::unique_ptr<TTree>> trees;
    // These shapes are built by hand, with missing operands, operands under a leaf character and a
    // '\0' as a character. The expected texts are not spelled out, because the point is that both
    // writers agree.
    trees.push_back(std::make_unique<TTree>());
    trees.push_back(std::make_unique<TTree>('+', std::make_unique<TTree>(), nullptr));
    trees.push_back(std::make_unique<TTree>('-', nullptr, std::make_unique<TTree>()));
    trees.push_back(std::make_unique<TTree>('a', std::make_unique<TTree>('b'), nullptr));
    trees.push_back(std::make_unique<TTree>('\xe9', nullptr, std::make_unique<TTree>('\0')));
    TInfixExcerpt infix;
    for (const auto& tree : trees) {
        std::string excerpt;
        infix.AppendTo(excerpt, *tree);
        EXPECT_EQ(excerpt, tree->ToInfix());
    }
}

TEST(SimplificationSteps, records_half_a_million_rewrites_of_deep_subtrees) {
    // ((a-b)*1-b)*1...: every *1 is rewritten over the whole chain below it, which only a text
    // cut short in bounded time keeps from taking quadratic time.
    constexpr std::size_t Rewrites = 500'000;
    // Each round puts a '-' and a '*' on top of the chain, so the tree is a million operators
    // deep. Simplifying, recording and destroying it all have to cope with that depth.
    std::string postfix = "a ";
    for (std::size_t i = 0; i < Rewrites; ++i)
        postfix += "b - 1 * ";
    TTree tree;
    tree.BuildFromPostfix(postfix);
    TSimplificationSteps steps;
    tree.Simplify(steps);
    // Must hold before the last rewrite is read by number.
    ASSERT_EQ(steps.Count(), Rewrites);
    EXPECT_EQ(steps.Rule(Rewrites - 1), 8);
    EXPECT_EQ(steps.At(Rewrites - 1), 0u);
    // Rewrites run bottom-up, so the first is at the lowest '*'. The 2 * Rewrites - 2 operators
    // above it all lie on the left edge and come before it in preorder, while the last rewrite is
    // at the root, position 0.
    EXPECT_EQ(steps.At(0), 2 * Rewrites - 2);
    const std::string head(28, '(');
    // The tail is 28 characters, five times "(b))" with its operator and then "(1)". No other 1
    // shows, because the products below have already been rewritten.
    EXPECT_EQ(steps.Before(Rewrites - 1), head + "…" + "(b))-(b))-(b))-(b))-(b))*(1)");
    EXPECT_EQ(steps.After(Rewrites - 1), head + "…" + "(b))-(b))-(b))-(b))-(b))-(b)");
    EXPECT_EQ(steps.Before(0), "((a)-(b))*(1)");
}

TEST(SimplificationSteps, clear_forgets_the_rewrites_and_numbers_past_the_end_are_refused) {
    TSimplificationSteps steps;
    // The temporary tree is destroyed at the end of this statement while the steps live on, so the
    // records are read without it.
    Converted("a*1")->Simplify(steps);
    ASSERT_EQ(steps.Count(), 1u);
    EXPECT_THROW((void)steps.Before(1), std::out_of_range);
    EXPECT_THROW((void)steps.Rule(1), std::out_of_range);
    steps.Clear();
    EXPECT_EQ(steps.Count(), 0u);
    EXPECT_THROW((void)steps.After(0), std::out_of_range);
    // The same recorder is used again after Clear. Its one record is number 0, with nothing of the
    // earlier rewrite before it, and its texts are still readable once the tree is gone.
    Converted("0+a")->Simplify(steps);
    EXPECT_EQ(Rewrites(steps), "1@0 (0)+(a)>a");
}

} // namespace
