/*
 * Checks how postfix text becomes a tree, which characters are skipped, and what is left when the
 * text is not well formed. Trees are compared through Shape, which writes an operator before its
 * bracketed operands, as in "+(a,b)". The last tests cover building again into a used tree and
 * taking a node apart with FreeShell.
 */
#include "core/UTree.h"
#include "tests/core/TreeText.h"

#include <gtest/gtest.h>

namespace {

struct BuildCase {
    std::string postfix;
    std::string shape;
};

class BuildFromPostfix : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildFromPostfix, builds_the_tree_of_the_text) {
    EXPECT_EQ(Shape(Built(GetParam().postfix).get()), GetParam().shape)
        << "postfix: \"" << GetParam().postfix << '"';
}

const BuildCase WellFormedCases[] = {
    {"a ", "a"},
    {"7 ", "7"},
    {"ab+", "+(a,b)"},
    {"a b +", "+(a,b)"},
    {"  a b +  ", "+(a,b)"},
    {"a b -", "-(a,b)"},
    {"a b - c -", "-(-(a,b),c)"},
    {"a b c - -", "-(a,-(b,c))"},
    {"a b c *+", "+(a,*(b,c))"},
    {"a b 0 + *", "*(a,+(b,0))"},
    {"2 x 1 + * y 3 /-", "-(*(2,+(x,1)),/(y,3))"},
    {"A z 0 9 + * /", "/(A,*(z,+(0,9)))"},
};
INSTANTIATE_TEST_SUITE_P(WellFormed, BuildFromPostfix, testing::ValuesIn(WellFormedCases));

// The blank after a hex escape is needed: in "\xe9b" the b would be read as one more hex digit.
const BuildCase IgnoredCharactersCases[] = {
    {"a(b)+", "+(a,b)"},           {"a,b,+", "+(a,b)"},
    {"a\tb\t+", "+(a,b)"},         {"\t\r\n\x01 a b + \x1f\n", "+(a,b)"},
    {"a \xe9 b \xff +", "+(a,b)"}, {"a b %+", "+(a,b)"},
};
INSTANTIATE_TEST_SUITE_P(IgnoredCharacters, BuildFromPostfix,
                         testing::ValuesIn(IgnoredCharactersCases));

// Texts that are not well formed: an operator short of operands gives the empty tree, and of
// several trees the one completed last is kept.
const BuildCase NotWellFormedCases[] = {
    {"", ""},  {"   \t ", ""},  {"(", ""},          {"a +", ""},   {"a + ", ""},
    {"+", ""}, {"a b + *", ""}, {"a b + c d", "d"}, {"a b ", "b"}, {"a b c +", "+(b,c)"},
};
// In "a b + *" the * finds a single operand, so even the finished a+b is dropped. "a b + c d" ends
// with three trees, a+b, c and d, and keeps d.
INSTANTIATE_TEST_SUITE_P(NotWellFormed, BuildFromPostfix, testing::ValuesIn(NotWellFormedCases));

TEST(BuildFromPostfixReplace, each_build_replaces_the_previous_tree) {
    TTree tree;
    tree.BuildFromPostfix("a b +");
    tree.BuildFromPostfix("a b +");
    EXPECT_EQ(Shape(&tree), "+(a,b)");
    tree.BuildFromPostfix("c d *");
    EXPECT_EQ(Shape(&tree), "*(c,d)");
}

// "a +" fails at the operator, and the earlier a+b must not survive that: the caller would take it
// for the result of the new text.
TEST(BuildFromPostfixReplace, a_text_that_gives_no_tree_empties_the_previous_tree) {
    TTree tree;
    tree.BuildFromPostfix("a b +");
    tree.BuildFromPostfix("a +");
    EXPECT_EQ(tree.FNode, nullptr);
}

// The text builds -(a,*(b,c)). Ownership of the tree goes in with the move, and the two operands
// come back as owners of their own subtrees.
TEST(FreeShell, releases_the_record_and_hands_back_both_operands_unchanged) {
    auto tree = Built("a b c * -");
    auto [left, right] = TTree::FreeShell(std::move(tree));
    EXPECT_EQ(Shape(left.get()), "a");
    EXPECT_EQ(Shape(right.get()), "*(b,c)");
}

TEST(FreeShell, on_a_shell_without_a_record_gives_no_operands) {
    auto [left, right] = TTree::FreeShell(std::make_unique<TTree>());
    EXPECT_EQ(left, nullptr);
    EXPECT_EQ(right, nullptr);
}

} // namespace
