/*
 * Table-driven checks of three drills: a row names a text, a wrong move and what the refusal must
 * say. The conversion and build tests first play the row's right moves by feeding the move from
 * Hint back into Try, while the simplification test tries its pick on a fresh drill. Try gives an
 * empty result for an accepted move and a cue for a refused one. The plain tests play whole
 * exercises to the end and check the counts, tree or listing left there.
 */
#include "practice/BuildDrill.h"
#include "practice/ConversionDrill.h"
#include "practice/SimplifyDrill.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The reasons that the drills give for refusing a move, at the places where learners go wrong:
// each row makes the right moves up to its place, then tries the wrong one.

namespace {

using enum TConversionMove;
using enum TConversionMoveReason;

// The cue holds the right move, its reason, the character being read and the top of the stack,
// with '\0' where the text has ended or the stack is empty. After 5 moves a+b*c is used up and '*'
// lies on top, hence {PopWrite, EndDrainsStack, '\0', '*'}.
struct ConversionCase {
    const char* infix;
    int rightMoves;
    TConversionMove tried;
    TConversionCue cue;
    std::string written;
};

std::ostream& operator<<(std::ostream& out, const ConversionCase& row) {
    return out << row.infix << " after " << row.rightMoves;
}

class ConversionRefusal : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionRefusal, names_the_rule_that_decides_the_move) {
    const ConversionCase& row = GetParam();
    TConversionDrill drill(row.infix);
    for (int move = 0; move < row.rightMoves; ++move)
        ASSERT_FALSE(drill.Try(drill.Hint().Move));
    EXPECT_EQ(drill.Try(row.tried), row.cue);
    // The refused move must have written nothing, and blanks count: (a+b)*c has "a b + " after 5
    // moves, but a+b*c, already at its end, has "a b c *" after 6.
    EXPECT_EQ(drill.Written(), row.written);
    EXPECT_EQ(drill.Mistakes(), 1);
}

const ConversionCase ConversionCases[] = {
    {"(a+b)*c", 0, Write, {Push, OpenIsPushed, '(', '\0'}, ""},
    {"(a+b)*c", 4, DropOpen, {PopWrite, CloseWritesLevel, ')', '+'}, "a b "},
    {"(a+b)*c", 5, PopWrite, {DropOpen, CloseDropsOpen, ')', '('}, "a b + "},
    {"a-b-c", 3, Push, {PopWrite, TopBindsEqually, '-', '-'}, "a b "},
    {"a*b/c", 3, Push, {PopWrite, TopBindsEqually, '/', '*'}, "a b "},
    {"a*b+c", 3, Push, {PopWrite, TopBindsTighter, '+', '*'}, "a b "},
    {"a+b*c", 3, PopWrite, {Push, OperatorIsPushed, '*', '+'}, "a b "},
    {"a+b*c", 5, Write, {PopWrite, EndDrainsStack, '\0', '*'}, "a b c "},
    {"a+b*c", 6, Skip, {PopWrite, EndDrainsStack, '\0', '+'}, "a b c *"},
    {"a + b", 1, Write, {Skip, CharIsSkipped, ' ', '\0'}, "a "},
    {"a+b", 1, Write, {Push, OperatorIsPushed, '+', '\0'}, "a "},
};

INSTANTIATE_TEST_SUITE_P(Places, ConversionRefusal, testing::ValuesIn(ConversionCases));

TEST(ConversionDrill, counts_no_mistake_once_done) {
    TConversionDrill drill("a+b");
    while (!drill.Done())
        ASSERT_FALSE(drill.Try(drill.Hint().Move));
    // A finished drill still refuses further moves, but with the reason Done and without adding a
    // mistake.
    EXPECT_EQ(drill.Try(Write)->Reason, Done);
    EXPECT_EQ(drill.Mistakes(), 0);
    EXPECT_EQ(drill.Hints(), 4);
}

// rightMoves counts moves, not characters, and an operator takes two of them. After 3 moves of
// a-b-c both leaves are pushed and NodeFromTwo is made, so the drill waits for the choice of the
// right operand.
struct BuildCase {
    const char* infix;
    int rightMoves;
    TBuildMove tried;
    TBuildCue cue;
};

std::ostream& operator<<(std::ostream& out, const BuildCase& row) {
    return out << row.infix << " after " << row.rightMoves;
}

class BuildRefusal : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildRefusal, names_the_rule_that_decides_the_move) {
    const BuildCase& row = GetParam();
    TBuildDrill drill(row.infix);
    for (int move = 0; move < row.rightMoves; ++move)
        ASSERT_FALSE(drill.Try(drill.Hint().Move));
    EXPECT_EQ(drill.Try(row.tried), row.cue);
}

const BuildCase BuildCases[] = {
    {"a-b-c",
     0,
     TBuildMove::NodeFromTwo,
     {TBuildMove::LeafPush, TBuildMoveReason::OperandMakesLeaf, 'a'}},
    {"a-b-c",
     2,
     TBuildMove::LeafPush,
     {TBuildMove::NodeFromTwo, TBuildMoveReason::OperatorMakesNode, '-'}},
    {"a-b-c",
     3,
     TBuildMove::RightIsSecond,
     {TBuildMove::RightIsTop, TBuildMoveReason::TopIsRight, '-'}},
    {"a-b-c",
     3,
     TBuildMove::NodeFromTwo,
     {TBuildMove::RightIsTop, TBuildMoveReason::TopIsRight, '-'}},
    {"a", 1, TBuildMove::LeafPush, {TBuildMove::LeafPush, TBuildMoveReason::Done, '\0'}},
};

INSTANTIATE_TEST_SUITE_P(Places, BuildRefusal, testing::ValuesIn(BuildCases));

TEST(BuildDrill, makes_the_top_tree_the_right_operand) {
    TBuildDrill drill("a-b");
    // Two leaves, then NodeFromTwo and RightIsTop; b was pushed last, so it becomes the right
    // operand.
    for (int move = 0; move < 4; ++move)
        ASSERT_FALSE(drill.Try(drill.Hint().Move));
    ASSERT_TRUE(drill.Done());
    EXPECT_EQ(drill.Tree(0).ToInfix(), "(a)-(b)");
}

// A pick is {nothing left, preorder index of the node, rule number}. In 0*(a+0) the pick {false,
// 0, 6} is refused because node 2 is an operand of node 0 and has to be rewritten first; the same
// rule 6 is accepted at node 0 once a+0 has become a.
struct SimplifyCase {
    const char* infix;
    TRewriteMove tried;
    TRewriteMoveReason reason;
    // The right move.
    TRewriteMove move;
};

std::ostream& operator<<(std::ostream& out, const SimplifyCase& row) {
    return out << row.infix << " node " << row.tried.Node << " rule " << row.tried.Rule;
}

class SimplifyRefusal : public testing::TestWithParam<SimplifyCase> {};

TEST_P(SimplifyRefusal, names_what_is_wrong_with_the_pick) {
    const SimplifyCase& row = GetParam();
    TSimplifyDrill drill(row.infix);
    const auto refusal = drill.Try(row.tried);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Reason, row.reason);
    EXPECT_EQ(refusal->Move, row.move);
    EXPECT_EQ(drill.Made(), 0u);
}

using R = TRewriteMoveReason;

// 0*(a+0) lists as 0:* 1:0 2:+ 3:a 4:0; a*1+b*1 as 0:+ 1:* 2:a 3:1 4:* 5:b 6:1.
const SimplifyCase SimplifyCases[] = {
    {"0*(a+0)", {false, 0, 6}, R::OperandsFirst, {false, 2, 2}},
    {"0*(a+0)", {false, 2, 1}, R::RuleDoesNotHold, {false, 2, 2}},
    {"0*(a+0)", {true, 0, 0}, R::RuleStillHolds, {false, 2, 2}},
    {"0*(a+0)", {false, 3, 2}, R::NoRuleAtNode, {false, 2, 2}},
    {"0*(a+0)", {false, 5, 2}, R::NoSuchNode, {false, 2, 2}},
    {"0+0", {false, 0, 2}, R::EarlierRuleFirst, {false, 0, 1}},
    {"a*1+b*1", {false, 4, 8}, R::EarlierNodeFirst, {false, 1, 8}},
    {"a*1+b*1", {false, 0, 2}, R::NoRuleAtNode, {false, 1, 8}},
    {"a+b", {false, 0, 1}, R::NothingHolds, {true, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Picks, SimplifyRefusal, testing::ValuesIn(SimplifyCases));

TEST(SimplifyDrill, lists_the_tree_as_it_stands_after_each_rewrite) {
    TSimplifyDrill drill("0*(a+0)");
    ASSERT_FALSE(drill.Try({false, 2, 2}));
    // The number before each colon is the level, with the root at 1, and not the preorder index
    // that a pick uses: 0 and a both stand at level 2 but have the indexes 1 and 2.
    EXPECT_EQ(drill.Items().Format(), "1:* 2:0 2:a");
    ASSERT_FALSE(drill.Try({false, 0, 6}));
    EXPECT_EQ(drill.Items().Format(), "1:0");
    ASSERT_FALSE(drill.Try({true, 0, 0}));
    EXPECT_TRUE(drill.Done());
    EXPECT_EQ(drill.Try({true, 0, 0})->Reason, R::Done);
    EXPECT_EQ(drill.Mistakes(), 0);
}

} // namespace
