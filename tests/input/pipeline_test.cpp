// Typed text through the convert and simplify commands' chain of operations.
#include "core/Outline.h"
#include "core/PlainInfix.h"
#include "core/SimplifyObserver.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// A typed text with its tree's bracketed infix before and after simplification. ToInfix brackets
// both operands of an operator, even single letters, so the texts differ wherever the trees do.
struct SimplifyCase {
    std::string typed;
    std::string before;
    std::string after;
    // Each rule applied, as rule@position, in the order applied.
    std::string rules;
};

class TypedSimplify : public testing::TestWithParam<SimplifyCase> {};

TEST_P(TypedSimplify, converts_then_simplifies_to_the_expected_tree) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(GetParam().typed));
    EXPECT_EQ(tree.ToInfix(), GetParam().before);
    tree.Simplify();
    EXPECT_EQ(tree.ToInfix(), GetParam().after);
    // One pass has to finish the work even where a rewrite makes another one possible, as in
    // a+0*b, where 0*b becoming 0 is what allows a+0 to become a.
    tree.Simplify();
    EXPECT_EQ(tree.ToInfix(), GetParam().after) << "a second pass must change nothing";
}

// Positions count the nodes of the unsimplified tree from 0, each operator before its operands. In
// a+0*b these are + 0, a 1, * 2, 0 3, b 4, so 0*b goes first as 6@2, then the sum as 2@0. Where
// two rules fit, the lower number wins: 0-0 is 3, not 4, and 1*0 is 6, not 7. Rule 4 takes equal
// single operands only, so (a+b)-(a+b) stays.
const SimplifyCase ExamplesCases[] = {
    {"a+0", "(a)+(0)", "a", "2@0"},
    {"0+a", "(0)+(a)", "a", "1@0"},
    {"0+0", "(0)+(0)", "0", "1@0"},
    {"a-0", "(a)-(0)", "a", "3@0"},
    {"0-a", "(0)-(a)", "(0)-(a)", ""},
    {"a-a", "(a)-(a)", "0", "4@0"},
    {"5-5", "(5)-(5)", "0", "4@0"},
    {"a-A", "(a)-(A)", "(a)-(A)", ""},
    {"0-0", "(0)-(0)", "0", "3@0"},
    {"0/a", "(0)/(a)", "0", "5@0"},
    {"0/0", "(0)/(0)", "0", "5@0"},
    {"a/0", "(a)/(0)", "(a)/(0)", ""},
    {"a/1", "(a)/(1)", "(a)/(1)", ""},
    {"a*0", "(a)*(0)", "0", "6@0"},
    {"0*a", "(0)*(a)", "0", "6@0"},
    {"1*0", "(1)*(0)", "0", "6@0"},
    {"1*a", "(1)*(a)", "a", "7@0"},
    {"a*1", "(a)*(1)", "a", "8@0"},
    {"1*1", "(1)*(1)", "1", "7@0"},
    {"2*1", "(2)*(1)", "2", "8@0"},
    {"a+b", "(a)+(b)", "(a)+(b)", ""},
    {"a", "a", "a", ""},
    {"0", "0", "0", ""},
    {"a*(b+0)", "(a)*((b)+(0))", "(a)*(b)", "2@2"},
    {"a+0*b", "(a)+((0)*(b))", "a", "6@2 2@0"},
    {"a+b*0-c", "((a)+((b)*(0)))-(c)", "(a)-(c)", "6@3 2@1"},
    {"a-b-0", "((a)-(b))-(0)", "(a)-(b)", "3@0"},
    {"(a-a)*b", "((a)-(a))*(b)", "0", "4@1 6@0"},
    {"(b-b)/a", "((b)-(b))/(a)", "0", "4@1 5@0"},
    {"a/(b-b)", "(a)/((b)-(b))", "(a)/(0)", "4@2"},
    {"1*(b-b)", "(1)*((b)-(b))", "0", "4@2 6@0"},
    {"a-(b-b)", "(a)-((b)-(b))", "a", "4@2 3@0"},
    {"(a-a)-(b-b)", "((a)-(a))-((b)-(b))", "0", "4@1 4@4 3@0"},
    {"(a-a)+(b-b)", "((a)-(a))+((b)-(b))", "0", "4@1 4@4 1@0"},
    {"(a*1)-(a+0)", "((a)*(1))-((a)+(0))", "0", "8@1 2@4 4@0"},
    {"((a-a)+b)*1", "(((a)-(a))+(b))*(1)", "b", "4@2 1@1 8@0"},
    {"(0+1)*x", "((0)+(1))*(x)", "x", "1@1 7@0"},
    {"x*(1*1)", "(x)*((1)*(1))", "x", "7@2 8@0"},
    {"(a*0)+(b*1)", "((a)*(0))+((b)*(1))", "b", "6@1 8@4 1@0"},
    {"(a+0)/1", "((a)+(0))/(1)", "(a)/(1)", "2@1"},
    {"(a+b)-(a+b)", "((a)+(b))-((a)+(b))", "((a)+(b))-((a)+(b))", ""},
    {"a*b-a*b", "((a)*(b))-((a)*(b))", "((a)*(b))-((a)*(b))", ""},
};

// Writes down each rewrite as rule@position, and checks that the position names the node that
// the rule rewrites in the listing of the tree before Simplify and that the rewrite keeps the
// object.
class TRuleLog final : public TSimplifyObserver {
public:
    explicit TRuleLog(const TOutline& before) : FBefore(before) {}

    void Rewriting(const TRuleMatch& match, std::size_t at, const TTree& tree) override {
        Text += (Text.empty() ? "" : " ") + std::to_string(match.Rule) + '@' + std::to_string(at);
        FRewriting = &tree;
        // An ASSERT leaves this method when it fails, so the line below never indexes past the
        // listing.
        ASSERT_LT(at, FBefore.Count());
        EXPECT_EQ(FBefore[at].Text, std::string(1, tree.FNode->Value));
    }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree& tree) override {
        EXPECT_EQ(&tree, FRewriting);
        // Cleared so that a Rewritten with no Rewriting before it fails the comparison above.
        FRewriting = nullptr;
    }

    std::string Text;

private:
    // A reference, so the listing has to outlive the log.
    const TOutline& FBefore;
    const TTree* FRewriting = nullptr;
};

TEST_P(TypedSimplify, reports_each_rule_with_the_position_of_its_node) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(GetParam().typed));
    TOutline before;
    tree.Display(before);
    TRuleLog log(before);
    tree.Simplify(log);
    EXPECT_EQ(log.Text, GetParam().rules);
    EXPECT_EQ(tree.ToInfix(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Examples, TypedSimplify, testing::ValuesIn(ExamplesCases));

// Texts the guard lets through although they give no tree, or more trees than one.
const SimplifyCase NotWellFormedCases[] = {
    {"()", "", "", ""},   {"(a+)", "", "", ""},     {"a+()", "", "", ""},
    {"()+a", "", "", ""}, {"(a)(b)", "b", "b", ""}, {"(a+0)(b*1)", "(b)*(1)", "b", "8@0"},
};
// Both tests run over these as well. Of two trees the last one is kept: (a+0)(b*1) leaves (b)*(1),
// whose root is position 0, hence 8@0.
INSTANTIATE_TEST_SUITE_P(NotWellFormed, TypedSimplify, testing::ValuesIn(NotWellFormedCases));

TEST(TypedConvert, convert_lists_the_outline_and_a_later_simplify_lists_it_again) {
    TTree tree;
    TOutline outline;
    tree.BuildFromPostfix(InfixToPostfix(" a +b"));
    tree.Display(outline);
    EXPECT_EQ(outline.Format(), "1:+ 2:a 2:b");

    const std::string postfix = InfixToPostfix("0*a+b");
    EXPECT_EQ(postfix, "0 a * b +");
    tree.BuildFromPostfix(postfix);
    tree.Simplify();
    // The outline still holds the three items from above, which this listing has to replace, not
    // extend.
    tree.Display(outline);
    EXPECT_EQ(outline.Format(), "1:b");
    EXPECT_EQ(tree.ToInfix(), "b");
}

// Random trees of up to 15 operands over every operator, in every grouping: the text in the
// fewest brackets must still say exactly which tree it is.
TEST(PlainInfixRoundTrip, the_plain_text_of_any_tree_converts_back_to_that_tree) {
    // The fixed seed gives the same trees on each run, so a failing round can be repeated.
    std::mt19937 random(2026);
    for (int round = 0; round < 3000; ++round) {
        const int operands = 1 + int(random() % 15);
        std::string postfix;
        int written = 0;
        int trees = 0;
        // An operand adds a tree and an operator joins two into one, so with fewer than two trees
        // an operand is forced, and after the last operand only operators follow until one tree is
        // left.
        while (written < operands || trees > 1) {
            if (written < operands && (trees < 2 || random() % 2 == 0)) {
                postfix += "ab01"[random() % 4];
                ++written;
                ++trees;
            } else {
                postfix += "+-*/"[random() % 4];
                --trees;
            }
            postfix += ' ';
        }
        TTree tree;
        tree.BuildFromPostfix(postfix);
        TTree again;
        again.BuildFromPostfix(InfixToPostfix(PlainInfix(tree)));
        // ToInfix is compared because it shows each grouping: a-(b-c) read back as a-b-c would
        // give ((a)-(b))-(c) instead of (a)-((b)-(c)).
        ASSERT_EQ(again.ToInfix(), tree.ToInfix()) << PlainInfix(tree);
    }
}

} // namespace
