/*
 * Checks how expression trees are simplified, by the text that results and by which node record
 * the root then holds. Most cases are postfix texts: each is built into a tree and simplified, and
 * in the parameterized tests simplified again to show that one pass was enough. Another test takes
 * its cases from the rule table itself and compares what an observer is told with the row. Record
 * addresses are noted before Simplify and afterwards only compared, not followed, because the pass
 * may have released the records behind them.
 */
#include "core/Outline.h"
#include "core/SimplificationRules.h"
#include "core/SimplifyObserver.h"
#include "core/UTree.h"
#include "tests/core/TreeText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct SimplifyCase {
    std::string postfix;
    std::string after;
};

class Simplify : public testing::TestWithParam<SimplifyCase> {};

// ToInfix brackets every operand, so the expected text fixes the shape of the tree as well as its
// characters.
TEST_P(Simplify, rewrites_by_the_first_rule_that_holds_and_then_finds_nothing_more) {
    const auto tree = Built(GetParam().postfix);
    tree->Simplify();
    EXPECT_EQ(tree->ToInfix(), GetParam().after) << "postfix: \"" << GetParam().postfix << '"';
    tree->Simplify();
    EXPECT_EQ(tree->ToInfix(), GetParam().after) << "a second pass must change nothing";
}

// Which node record the root holds after one rule has rewritten an operator over two leaves.
// Where two rules could apply the text alone can hide the wrong one: 0+0 is "0" whichever
// operand is kept, but only the first rule keeps the right one.
enum class Kept { RightRecord, LeftRecord, OwnRecord };

struct OneRuleCase {
    std::string postfix;
    std::string after;
    Kept kept;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it; otherwise a
// failure would show the struct as raw bytes.
void PrintTo(const OneRuleCase& c, std::ostream* out) {
    *out << '"' << c.postfix << '"';
}

class SimplifyOneNode : public testing::TestWithParam<OneRuleCase> {};

TEST_P(SimplifyOneNode, keeps_the_record_that_the_first_rule_that_holds_names) {
    // Each case has to be an operator over two operands: the lines below go through Left and Right
    // without a null check.
    const auto tree = Built(GetParam().postfix);
    const TNode* own = tree->FNode.get();
    const TNode* left = own->Left->FNode.get();
    const TNode* right = own->Right->FNode.get();
    const TNode* expected = GetParam().kept == Kept::RightRecord  ? right
                            : GetParam().kept == Kept::LeftRecord ? left
                                                                  : own;
    tree->Simplify();
    EXPECT_EQ(tree->ToInfix(), GetParam().after);
    EXPECT_EQ(tree->FNode.get(), expected)
        << "own " << own << ", left " << left << ", right " << right;
    tree->Simplify();
    EXPECT_EQ(tree->FNode.get(), expected) << "a second pass must change nothing";
    EXPECT_EQ(tree->ToInfix(), GetParam().after);
}

// In the OwnRecord rows the 0 is written into the operator's own record, even for "x 0 *", where a
// leaf 0 was there to be taken. "a a -" has no 0 among its operands at all.
const OneRuleCase EachRuleCases[] = {
    {"0 x +", "x", Kept::RightRecord}, {"x 0 +", "x", Kept::LeftRecord},
    {"x 0 -", "x", Kept::LeftRecord},  {"a a -", "0", Kept::OwnRecord},
    {"5 5 -", "0", Kept::OwnRecord},   {"0 x /", "0", Kept::OwnRecord},
    {"0 x *", "0", Kept::OwnRecord},   {"x 0 *", "0", Kept::OwnRecord},
    {"1 x *", "x", Kept::RightRecord}, {"x 1 *", "x", Kept::LeftRecord},
};
INSTANTIATE_TEST_SUITE_P(EachRule, SimplifyOneNode, testing::ValuesIn(EachRuleCases));

// Most rows satisfy two rules, and the record tells which came first. "1 0 *" could keep the right
// leaf by 1*x, but OwnRecord shows that the zero rule wins; "0 0 -" keeps the left leaf, so x-0
// goes before equal leaves. "0 0 /" shows that a zero divisor does not stop 0/x.
const OneRuleCase RuleOrderCases[] = {
    {"0 0 +", "0", Kept::RightRecord}, {"0 0 -", "0", Kept::LeftRecord},
    {"0 0 /", "0", Kept::OwnRecord},   {"1 0 *", "0", Kept::OwnRecord},
    {"0 1 *", "0", Kept::OwnRecord},   {"1 1 *", "1", Kept::RightRecord},
    {"2 1 *", "2", Kept::LeftRecord},
};
INSTANTIATE_TEST_SUITE_P(RuleOrder, SimplifyOneNode, testing::ValuesIn(RuleOrderCases));

// Operands that a test holds for, as postfix text: for EitherIsZero both ways.
std::vector<std::string> OperandsFor(TRuleTest test) {
    // In the mixed pairs x stands for the operand that the test does not look at, and the caller
    // relies on that letter to find the matching side. Each text is two characters with one blank
    // between them.
    switch (test) {
    case TRuleTest::LeftIsZero:
        return {"0 x"};
    case TRuleTest::RightIsZero:
        return {"x 0"};
    case TRuleTest::LeftIsOne:
        return {"1 x"};
    case TRuleTest::RightIsOne:
        return {"x 1"};
    case TRuleTest::SameLeaves:
        return {"q q"};
    case TRuleTest::EitherIsZero:
        return {"0 x", "x 0"};
    }
    // A test added to the enum needs its own case above: with an empty list the caller's loop runs
    // zero times and the rule goes unchecked without a failure.
    return {};
}

// Copies the first match, so that it can be read after Simplify has returned, and counts them all,
// so that a test can also demand that there was just one.
class TFirstMatch final : public TSimplifyObserver {
public:
    void Rewriting(const TRuleMatch& match, std::size_t, const TTree&) override {
        if (Matches++ == 0)
            First = match;
    }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree&) override {}

    TRuleMatch First;
    int Matches = 0;
};

// Goes through the table row by row, so a new row is tested without adding a case here, provided
// OperandsFor knows its test.
TEST(SimplifyByTheTable, each_rule_rewrites_its_node_as_its_row_says_and_tells_what_held) {
    for (const TSimplificationRule& rule : SimplificationRules) {
        for (const std::string& operands : OperandsFor(rule.Test)) {
            const auto tree = Built(operands + ' ' + rule.Operator);
            SCOPED_TRACE(operands + ' ' + rule.Operator);
            const TNode* own = tree->FNode.get();
            const TNode* left = own->Left->FNode.get();
            const TNode* right = own->Right->FNode.get();
            TFirstMatch observer;
            tree->Simplify(observer);
            // An ASSERT, since First holds nothing reported when no rule matched. A failure ends
            // the whole test, and the remaining rows are not tried.
            ASSERT_EQ(observer.Matches, 1);
            EXPECT_EQ(observer.First.Rule, rule.Number);
            // For "x 0" the first character is x, so the leaf that matched is operands[2], the 0.
            // For "0 x" and "q q" it is operands[0].
            const bool leftFound = operands[0] != 'x';
            // EitherIsZero is not reported as such: the match names the side where the 0 was
            // found, LeftIsZero for "0 x" and RightIsZero for "x 0".
            const TRuleTest held = rule.Test != TRuleTest::EitherIsZero ? rule.Test
                                   : leftFound                          ? TRuleTest::LeftIsZero
                                                                        : TRuleTest::RightIsZero;
            EXPECT_EQ(observer.First.Held, held);
            EXPECT_EQ(observer.First.Leaf, leftFound ? operands[0] : operands[2]);
            switch (rule.Rewrite) {
            case TRuleRewrite::TakeLeft:
                EXPECT_EQ(tree->FNode.get(), left);
                break;
            case TRuleRewrite::TakeRight:
                EXPECT_EQ(tree->FNode.get(), right);
                break;
            case TRuleRewrite::MakeZero:
                EXPECT_EQ(tree->FNode.get(), own);
                // The same record alone would prove little, as an untouched operator keeps it too;
                // the shape shows that the value became 0 and both operands are gone.
                EXPECT_EQ(Shape(tree.get()), "0");
                break;
            }
        }
    }
}

// These mark the limits of the rules: 0-x is not x-0, constants are not added up, letters differ
// by case, and equal operands cancel only when they are leaves, so (a+b)-(a+b) stays.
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

// The root is a local object that Simplify cannot exchange for another, so the kept leaf's record
// has to move up into it. The address noted beforehand proves that it was moved and not copied.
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
    // Neither side may count as a leaf 0: the left operand is missing, and the right one holds '0'
    // but has an operand x of its own. Applying x+0 here would put the missing operand in place of
    // the root.
    tree.Simplify();
    EXPECT_EQ(Shape(&tree), "+(_,0(x,_))");
}

// An operator and a shell both give '\0', so the result alone cannot tell them apart.
TEST(LeafChar, is_the_leaf_value_and_null_for_an_operator_or_a_shell) {
    EXPECT_EQ(LeafChar(TTree('a')), 'a');
    EXPECT_EQ(LeafChar(TTree('0')), '0');
    EXPECT_EQ(LeafChar(*Built("a b *")), '\0');
    EXPECT_EQ(LeafChar(TTree()), '\0');
}

} // namespace
