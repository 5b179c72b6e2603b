// Typed text through the convert and simplify commands' chain of operations.
#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"

#include <gtest/gtest.h>

namespace {

struct SimplifyCase {
    std::string typed;
    std::string before;
    std::string after;
};

class TypedSimplify : public testing::TestWithParam<SimplifyCase> {};

TEST_P(TypedSimplify, converts_then_simplifies_to_the_expected_tree) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(GetParam().typed));
    EXPECT_EQ(tree.ToInfix(), GetParam().before);
    tree.Simplify();
    EXPECT_EQ(tree.ToInfix(), GetParam().after);
    tree.Simplify();
    EXPECT_EQ(tree.ToInfix(), GetParam().after) << "a second pass must change nothing";
}

const SimplifyCase ExamplesCases[] = {
    {"a+0", "(a)+(0)", "a"},
    {"0+a", "(0)+(a)", "a"},
    {"0+0", "(0)+(0)", "0"},
    {"a-0", "(a)-(0)", "a"},
    {"0-a", "(0)-(a)", "(0)-(a)"},
    {"a-a", "(a)-(a)", "0"},
    {"5-5", "(5)-(5)", "0"},
    {"a-A", "(a)-(A)", "(a)-(A)"},
    {"0-0", "(0)-(0)", "0"},
    {"0/a", "(0)/(a)", "0"},
    {"0/0", "(0)/(0)", "0"},
    {"a/0", "(a)/(0)", "(a)/(0)"},
    {"a/1", "(a)/(1)", "(a)/(1)"},
    {"a*0", "(a)*(0)", "0"},
    {"0*a", "(0)*(a)", "0"},
    {"1*0", "(1)*(0)", "0"},
    {"1*a", "(1)*(a)", "a"},
    {"a*1", "(a)*(1)", "a"},
    {"1*1", "(1)*(1)", "1"},
    {"2*1", "(2)*(1)", "2"},
    {"a+b", "(a)+(b)", "(a)+(b)"},
    {"a", "a", "a"},
    {"0", "0", "0"},
    {"a*(b+0)", "(a)*((b)+(0))", "(a)*(b)"},
    {"a+0*b", "(a)+((0)*(b))", "a"},
    {"a+b*0-c", "((a)+((b)*(0)))-(c)", "(a)-(c)"},
    {"a-b-0", "((a)-(b))-(0)", "(a)-(b)"},
    {"(a-a)*b", "((a)-(a))*(b)", "0"},
    {"(b-b)/a", "((b)-(b))/(a)", "0"},
    {"a/(b-b)", "(a)/((b)-(b))", "(a)/(0)"},
    {"1*(b-b)", "(1)*((b)-(b))", "0"},
    {"a-(b-b)", "(a)-((b)-(b))", "a"},
    {"(a-a)-(b-b)", "((a)-(a))-((b)-(b))", "0"},
    {"(a-a)+(b-b)", "((a)-(a))+((b)-(b))", "0"},
    {"(a*1)-(a+0)", "((a)*(1))-((a)+(0))", "0"},
    {"((a-a)+b)*1", "(((a)-(a))+(b))*(1)", "b"},
    {"(0+1)*x", "((0)+(1))*(x)", "x"},
    {"x*(1*1)", "(x)*((1)*(1))", "x"},
    {"(a*0)+(b*1)", "((a)*(0))+((b)*(1))", "b"},
    {"(a+0)/1", "((a)+(0))/(1)", "(a)/(1)"},
    {"(a+b)-(a+b)", "((a)+(b))-((a)+(b))", "((a)+(b))-((a)+(b))"},
    {"a*b-a*b", "((a)*(b))-((a)*(b))", "((a)*(b))-((a)*(b))"},
};
INSTANTIATE_TEST_SUITE_P(Examples, TypedSimplify, testing::ValuesIn(ExamplesCases));

// Texts the guard lets through although they give no tree, or more trees than one.
const SimplifyCase NotWellFormedCases[] = {
    {"()", "", ""},   {"(a+)", "", ""},     {"a+()", "", ""},
    {"()+a", "", ""}, {"(a)(b)", "b", "b"}, {"(a+0)(b*1)", "(b)*(1)", "b"},
};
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
    tree.Display(outline);
    EXPECT_EQ(outline.Format(), "1:b");
    EXPECT_EQ(tree.ToInfix(), "b");
}

} // namespace
