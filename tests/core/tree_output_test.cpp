/*
 * Checks three ways of writing out the same tree: the outline of levels, the infix text with every
 * operand bracketed, and the infix text with the fewest brackets. One table drives all three, so
 * each row shows how they relate for one postfix text. The remaining tests cover the empty tree, a
 * list that is used twice, the length of the bracketed text and a node that lacks an operand.
 */
#include "core/Outline.h"
#include "core/PlainInfix.h"
#include "core/UTree.h"
#include "tests/core/TreeText.h"

#include <gtest/gtest.h>

namespace {

struct OutputCase {
    std::string postfix;
    std::string outline;
    std::string infix;
    // In the fewest brackets that keep the tree.
    std::string plain;
};

class TreeOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(TreeOutput, lists_the_outline_and_renders_bracketed_and_plain_infix) {
    const auto tree = Built(GetParam().postfix);
    TOutline outline;
    tree->Display(outline);
    EXPECT_EQ(outline.Format(), GetParam().outline);
    EXPECT_EQ(tree->ToInfix(), GetParam().infix);
    EXPECT_EQ(PlainInfix(*tree), GetParam().plain);
}

// An outline entry is level:character, in preorder with the root at level 1. Plain text keeps the
// brackets of a right operand of equal priority, even in a+(b+c), where the value would not change
// but the tree read back would.
const OutputCase ExamplesCases[] = {
    {"a ", "1:a", "a", "a"},
    {"7 ", "1:7", "7", "7"},
    {"a b +", "1:+ 2:a 2:b", "(a)+(b)", "a+b"},
    {"a b -", "1:- 2:a 2:b", "(a)-(b)", "a-b"},
    {"a b - c -", "1:- 2:- 3:a 3:b 2:c", "((a)-(b))-(c)", "a-b-c"},
    {"a b c - -", "1:- 2:a 2:- 3:b 3:c", "(a)-((b)-(c))", "a-(b-c)"},
    {"a b c + +", "1:+ 2:a 2:+ 3:b 3:c", "(a)+((b)+(c))", "a+(b+c)"},
    {"a b c *+", "1:+ 2:a 2:* 3:b 3:c", "(a)+((b)*(c))", "a+b*c"},
    {"a b * c +", "1:+ 2:* 3:a 3:b 2:c", "((a)*(b))+(c)", "a*b+c"},
    {"a b + c *", "1:* 2:+ 3:a 3:b 2:c", "((a)+(b))*(c)", "(a+b)*c"},
    {"a b 0 + *", "1:* 2:a 2:+ 3:b 3:0", "(a)*((b)+(0))", "a*(b+0)"},
    {"x y / z /", "1:/ 2:/ 3:x 3:y 2:z", "((x)/(y))/(z)", "x/y/z"},
    {"x y z * /", "1:/ 2:x 2:* 3:y 3:z", "(x)/((y)*(z))", "x/(y*z)"},
    {"x y / z *", "1:* 2:/ 3:x 3:y 2:z", "((x)/(y))*(z)", "x/y*z"},
    {"a b + c d - *", "1:* 2:+ 3:a 3:b 2:- 3:c 3:d", "((a)+(b))*((c)-(d))", "(a+b)*(c-d)"},
    {"2 x 1 + * y 3 /-", "1:- 2:* 3:2 3:+ 4:x 4:1 2:/ 3:y 3:3", "((2)*((x)+(1)))-((y)/(3))",
     "2*(x+1)-y/3"},
    {"A Z 9 * -", "1:- 2:A 2:* 3:Z 3:9", "(A)-((Z)*(9))", "A-Z*9"},
};
INSTANTIATE_TEST_SUITE_P(Examples, TreeOutput, testing::ValuesIn(ExamplesCases));

TEST(TreeOutputEdges, the_empty_tree_lists_nothing_and_renders_the_empty_text) {
    TTree tree;
    TOutline outline;
    // The list starts with an item, so a count of 0 shows that Display clears it even when there
    // is no node to list.
    outline.AddChild({}, "x");
    tree.Display(outline);
    EXPECT_EQ(outline.Count(), 0u);
    EXPECT_EQ(tree.ToInfix(), "");
    EXPECT_EQ(PlainInfix(tree), "");
}

TEST(TreeOutputEdges, listing_twice_clears_the_list_first) {
    const auto tree = Built("a b c * +");
    TOutline outline;
    tree->Display(outline);
    tree->Display(outline);
    EXPECT_EQ(outline.Format(), "1:+ 2:a 2:* 3:b 3:c");
}

TEST(TreeOutputEdges, a_tree_of_n_nodes_renders_3n_minus_2_characters_without_blanks) {
    const auto tree = Built("a b c d e - * + f g / - *");
    const std::string infix = tree->ToInfix();
    // The text has 7 operands and 6 operators, 13 nodes. Each gives one character and each but the
    // root a pair of brackets: 13 + 2 * 12 = 37 = 3 * 13 - 2.
    EXPECT_EQ(infix.size(), 3u * 13 - 2);
    EXPECT_EQ(infix.find(' '), std::string::npos);
}

// A missing operand takes no outline entry and no brackets, and the one that exists stays at level
// 2. The infix "-(b)" therefore does not tell which side was missing.
TEST(TreeOutputEdges, an_operator_node_made_without_an_operand_lists_the_operand_it_has) {
    // The build never makes such a node; a tree put together by hand can.
    TTree tree('-', nullptr, std::make_unique<TTree>('b'));
    TOutline outline;
    tree.Display(outline);
    EXPECT_EQ(outline.Format(), "1:- 2:b");
    EXPECT_EQ(tree.ToInfix(), "-(b)");
}

} // namespace
