#include "core/CharClasses.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "steps/BuildSteps.h"
#include "tests/core/TreeText.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// A tree of the record written as Shape writes a tree: "+(a,b)".
std::string RecordedShape(const TBuildSteps& steps, TBuildSteps::TTreeId id) {
    const TBuildSteps::TTreeRecord& tree = steps.Tree(id);
    std::string text(1, tree.Value);
    if (tree.Left != TBuildSteps::NoTree)
        text +=
            '(' + RecordedShape(steps, tree.Left) + ',' + RecordedShape(steps, tree.Right) + ')';
    return text;
}

// The working stack after a row, bottom to top, its trees separated by blanks.
std::string RecordedStack(const TBuildSteps& steps, std::size_t row) {
    std::string stack;
    for (TBuildSteps::TTreeId id = steps.Top(row); id != TBuildSteps::NoTree;
         id = steps.Tree(id).Below)
        stack = RecordedShape(steps, id) + (stack.empty() ? "" : " ") + stack;
    return stack;
}

// A row as "token trees", "missing k" for an operator short of operands; the end as "kept",
// "no tree" or "stopped", with the trees dropped.
std::string Rows(const TBuildSteps& steps) {
    std::string text;
    for (std::size_t row = 0; row < steps.Count(); ++row) {
        text += row ? " | " : "";
        switch (steps.Reason(row)) {
        case TBuildReason::Kept:
            text += "kept";
            break;
        case TBuildReason::NoTree:
            text += "no tree";
            break;
        case TBuildReason::Stopped:
            text += "stopped";
            break;
        default:
            text += steps.Char(row) + (' ' + std::to_string(steps.Depth(row)));
            if (steps.Reason(row) == TBuildReason::Short)
                text += " missing " + std::to_string(steps.Missing(row));
            continue;
        }
        text += ", dropped " + std::to_string(steps.Dropped());
    }
    return text;
}

struct BuildCase {
    std::string postfix;
    std::string rows;
};

void PrintTo(const BuildCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.postfix);
}

class BuildRows : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildRows, show_each_token_read_and_how_the_build_ends) {
    TTree tree;
    TBuildSteps steps;
    tree.BuildFromPostfix(GetParam().postfix, steps);
    EXPECT_EQ(Rows(steps), GetParam().rows);
}

const BuildCase BuildCases[] = {
    {"a b +", "a 1 | b 2 | + 1 | kept, dropped 0"},
    // (a)(b): the leaf b is kept, a dropped.
    {InfixToPostfix("(a)(b)"), "a 1 | b 2 | kept, dropped 1"},
    {"a b c", "a 1 | b 2 | c 3 | kept, dropped 2"},
    // (a-) and a+: the operator finds one tree, its right operand, and the build stops.
    {InfixToPostfix("(a-)"), "a 1 | - 0 missing 1 | stopped, dropped 1"},
    {InfixToPostfix("a+"), "a 1 | + 0 missing 1 | stopped, dropped 1"},
    {"+ a b", "+ 0 missing 2 | stopped, dropped 0"},
    {"a b * - c", "a 1 | b 2 | * 1 | - 0 missing 1 | stopped, dropped 1"},
    // (): nothing to read.
    {InfixToPostfix("()"), "no tree, dropped 0"},
    {" ( ", "( 0 | no tree, dropped 0"},
    // A '(' left open is read and passed over; so is a tab inside the text, but not at its ends.
    {InfixToPostfix("((a"), "a 1 | ( 1 | ( 1 | kept, dropped 0"},
    {"\t a\tb+ \n", "a 1 | \t 1 | b 2 | + 1 | kept, dropped 0"},
};
INSTANTIATE_TEST_SUITE_P(Texts, BuildRows, testing::ValuesIn(BuildCases));

TEST(BuildSteps, the_stack_after_each_row_holds_the_trees_made_so_far) {
    TTree tree;
    TBuildSteps steps;
    tree.BuildFromPostfix("a b - c d * +", steps);
    const std::string stacks[] = {
        "a",          "a b",           "-(a,b)",           "-(a,b) c",
        "-(a,b) c d", "-(a,b) *(c,d)", "+(-(a,b),*(c,d))", "+(-(a,b),*(c,d))"};
    ASSERT_EQ(steps.Count(), std::size(stacks));
    for (std::size_t row = 0; row < steps.Count(); ++row)
        EXPECT_EQ(RecordedStack(steps, row), stacks[row]) << "row " << row;
    EXPECT_EQ(steps.Result(), steps.Top(steps.Count() - 1));
}

TEST(BuildSteps, rows_name_their_places_in_the_text_as_given) {
    TTree tree;
    TBuildSteps steps;
    tree.BuildFromPostfix("  a b  +  ", steps);
    ASSERT_EQ(steps.Count(), 4u);
    EXPECT_EQ(steps.At(0), 2u);
    EXPECT_EQ(steps.At(1), 4u);
    EXPECT_EQ(steps.At(2), 7u);
    EXPECT_EQ(steps.At(3), 8u) << "the end stands after the last token";
    EXPECT_TRUE(steps.IsEnd(3));
    EXPECT_EQ(steps.Char(3), '\0');
    EXPECT_THROW((void)steps.Reason(4), std::out_of_range);
    EXPECT_THROW((void)steps.Tree(3), std::out_of_range);
}

TEST(BuildSteps, the_recorded_result_is_the_tree_built_for_any_text) {
    std::mt19937 random(11);
    const std::string alphabet = "ab01+-*/  (";
    for (int text = 0; text < 2000; ++text) {
        std::string postfix(random() % 16, ' ');
        for (char& c : postfix)
            c = alphabet[random() % alphabet.size()];
        SCOPED_TRACE(testing::PrintToString(postfix));
        TTree tree;
        TBuildSteps steps;
        tree.BuildFromPostfix(postfix, steps);
        ASSERT_EQ(steps.Kept(), tree.FNode != nullptr);
        if (steps.Kept()) {
            ASSERT_EQ(RecordedShape(steps, steps.Result()), Shape(&tree));
            EXPECT_EQ(steps.Dropped() + 1, steps.Depth(steps.Count() - 1));
        }
        // Every non-blank character is read, up to an operator short of operands.
        std::string read;
        for (std::size_t row = 0; row + 1 < steps.Count(); ++row)
            read += steps.Char(row);
        std::string tokens = postfix;
        std::erase(tokens, ' ');
        const bool stopped = steps.Reason(steps.Count() - 1) == TBuildReason::Stopped;
        EXPECT_TRUE(stopped ? tokens.starts_with(read) && chars::IsOperator(read.back())
                            : tokens == read);
    }
}

} // namespace
