#include "core/Outline.h"
#include "core/SimplifyObserver.h"
#include "core/UTree.h"
#include "tests/core/TreeText.h"

#include <gtest/gtest.h>

namespace {

struct SimplifyCase {
    std::string postfix;
    std::string after;
};

class Simplify : public testing::TestWithParam<SimplifyCase> {};

TEST_P(Simplify, rewrites_by_the_first_rule_that_holds_and_then_finds_nothing_more) {
    const auto tree = Built(GetParam().postfix);
    tree->Simplify();
    EXPECT_EQ(tree->ToInfix(), GetParam().after) << "postfix: \"" << GetParam().postfix << '"';
    tree->Simplify();
    EXPECT_EQ(tree->ToInfix(), GetParam().after) << "a second pass must change nothing";
}

const SimplifyCase EachRuleCases[] = {
    {"0 x +", "x"}, // 1
    {"x 0 +", "x"}, // 2
    {"x 0 -", "x"}, // 3
    {"a a -", "0"}, // 4
    {"0 x /", "0"}, // 5
    {"0 x *", "0"}, // 6
    {"x 0 *", "0"}, // 6
    {"1 x *", "x"}, // 7
    {"x 1 *", "x"}, // 8
};
INSTANTIATE_TEST_SUITE_P(EachRule, Simplify, testing::ValuesIn(EachRuleCases));

const SimplifyCase RuleOrderCases[] = {
    {"0 0 +", "0"}, {"0 0 -", "0"}, {"1 0 *", "0"}, {"0 1 *", "0"}, {"1 1 *", "1"}, {"2 1 *", "2"},
};
INSTANTIATE_TEST_SUITE_P(RuleOrder, Simplify, testing::ValuesIn(RuleOrderCases));

const SimplifyCase NoRuleCases[] = {
    {"0 x -", "(0)-(x)"},
    {"x 1 /", "(x)/(1)"},
    {"x 0 /", "(x)/(0)"},
    {"b b /", "(b)/(b)"},
    {"a a +", "(a)+(a)"},
    {"2 3 *", "(2)*(3)"},
    {"1 1 +", "(1)+(1)"},
    {"a A -", "(a)-(A)"},
    {"a b + a b + -", "((a)+(b))-((a)+(b))"},
    {"a", "a"},
    {"0", "0"},
    {"1", "1"},
    {"", ""},
};
INSTANTIATE_TEST_SUITE_P(NoRule, Simplify, testing::ValuesIn(NoRuleCases));

// Operands are simplified first, and what they become counts for the node above.
const SimplifyCase BottomUpCases[] = {
    {"a 1 * a 0 + -", "0"},   {"0 1 + x *", "x"},           {"a a - b + 1 *", "b"},
    {"a b b - /", "(a)/(0)"}, {"a b 0 * + c -", "(a)-(c)"},
};
INSTANTIATE_TEST_SUITE_P(BottomUp, Simplify, testing::ValuesIn(BottomUpCases));

TEST(SimplifyEdges, the_root_object_stays_and_adopts_the_record_of_the_kept_operand) {
    TTree tree;
    tree.BuildFromPostfix("a 0 +");
    const TNode* leafRecord = tree.FNode->Left->FNode.get();
    tree.Simplify();
    EXPECT_EQ(tree.FNode.get(), leafRecord);
    EXPECT_EQ(Shape(&tree), "a");
}

TEST(SimplifyEdges, a_node_made_without_an_operand_is_left_as_it_is) {
    // The build never makes such a node; a tree put together by hand can.
    TTree tree('+', nullptr, std::make_unique<TTree>('0', std::make_unique<TTree>('x'), nullptr));
    tree.Simplify();
    EXPECT_EQ(Shape(&tree), "+(_,0(x,_))");
}

// Writes down each rewrite as rule@position.
class TRuleLog final : public TSimplifyObserver {
public:
    void Rewriting(int rule, std::size_t at, const TTree&) override {
        Text += (Text.empty() ? "" : " ") + std::to_string(rule) + '@' + std::to_string(at);
    }
    void Rewritten(int, std::size_t, const TTree&) override {}

    std::string Text;
};

TEST(SimplifyEdges, positions_count_every_node_met_and_no_operand_without_a_record) {
    // * over a shell and 0+x: the shell has no record and no place in the listing, so the + is
    // the second node. Below the leaf 1, which has an operand only in a tree made by hand, the
    // walk still goes on and counts x*1 and its leaves.
    TTree tree(
        '*', std::make_unique<TTree>(),
        std::make_unique<TTree>('+', std::make_unique<TTree>('0'), std::make_unique<TTree>('x')));
    TRuleLog log;
    tree.Simplify(log);
    EXPECT_EQ(log.Text, "1@1");
    EXPECT_EQ(Shape(&tree), "*(,x)");

    TTree handMade('-', std::make_unique<TTree>('1', Built("x 1 *"), nullptr),
                   std::make_unique<TTree>('0'));
    TRuleLog handMadeLog;
    handMade.Simplify(handMadeLog);
    EXPECT_EQ(handMadeLog.Text, "8@2 3@0");
    EXPECT_EQ(Shape(&handMade), "1(x,_)");
}

TEST(SimplifyEdges, the_empty_tree_stays_empty_and_reports_nothing) {
    TTree tree;
    TRuleLog log;
    tree.Simplify(log);
    EXPECT_EQ(log.Text, "");
    EXPECT_FALSE(tree.FNode);
}

TEST(LeafChar, is_the_leaf_value_and_null_for_an_operator_or_a_shell) {
    EXPECT_EQ(LeafChar(TTree('a')), 'a');
    EXPECT_EQ(LeafChar(TTree('0')), '0');
    EXPECT_EQ(LeafChar(*Built("a b *")), '\0');
    EXPECT_EQ(LeafChar(TTree()), '\0');
}

} // namespace
