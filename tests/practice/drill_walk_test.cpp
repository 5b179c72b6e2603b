/*
 * Plays three drills against references computed outside them: InfixToPostfix for the conversion,
 * a tree built by TTree for the build drill and TTree::Simplify for the rewrites. Each walk loops
 * until its drill is done, taking a hint, checking the wrong moves and then making the hinted one,
 * and ends by comparing the result and the mistake count. Trees are compared as text listings. The
 * simplification walk also keeps a tree of its own and rewrites it in step with the drill.
 */
#include "core/Outline.h"
#include "core/SimplificationRules.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "practice/BuildDrill.h"
#include "practice/ConversionDrill.h"
#include "practice/ExerciseGenerator.h"
#include "practice/ExerciseLevels.h"
#include "practice/SimplifyDrill.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// Every drill walked through generated exercises of every level with the right moves, each found
// by a hint, and at every step every other move tried first: each is refused with the hint's move
// and leaves the exercise as it was.

namespace {

// One exercise is drawn from each seed, so this is also the number of texts walked per level.
constexpr std::uint64_t Seeds = 1000;

std::string Listing(const TTree& tree) {
    TOutline items;
    tree.Display(items);
    return items.Format();
}

std::string Simplified(const std::string& infix) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(infix));
    tree.Simplify();
    return Listing(tree);
}

// The subtree at a preorder index, as Display lists the tree.
TTree* NodeAt(TTree& root, std::size_t index) {
    std::vector<TTree*> pending{&root};
    while (!pending.empty()) {
        TTree* at = pending.back();
        pending.pop_back();
        if (index-- == 0)
            return at;
        // The right operand is pushed first so that the left one is popped first, which gives
        // preorder. In 0*(a+0), index 2 passes * and 0 and stops at +.
        if (at->FNode->Right)
            pending.push_back(at->FNode->Right.get());
        if (at->FNode->Left)
            pending.push_back(at->FNode->Left.get());
    }
    return nullptr;
}

// The test's own rewrite of a node by a rule of the table, for following the learner's moves.
void Rewrite(TTree& node, const TSimplificationRule& rule) {
    // The lines below dereference both operands, so they are checked first. A failed ASSERT leaves
    // only this function, not the walk that called it.
    ASSERT_TRUE(node.FNode->Left && node.FNode->Right);
    ASSERT_EQ(node.FNode->Value, rule.Operator);
    ASSERT_TRUE(Holds(rule.Test, LeafChar(*node.FNode->Left), LeafChar(*node.FNode->Right)));
    if (rule.Rewrite == TRuleRewrite::MakeZero) {
        node.FNode = std::make_unique<TNode>();
        node.FNode->Value = '0';
        return;
    }
    // The kept operand is moved into a local first, so the node no longer owns it when the
    // assignment below destroys that node together with the other operand.
    std::unique_ptr<TTree> kept = rule.Rewrite == TRuleRewrite::TakeLeft
                                      ? std::move(node.FNode->Left)
                                      : std::move(node.FNode->Right);
    node.FNode = std::move(kept->FNode);
}

void WalkConversion(const std::string& infix) {
    TConversionDrill drill(infix);
    int wrong = 0;
    int hints = 0;
    while (!drill.Done()) {
        const TConversionCue cue = drill.Hint();
        ++hints;
        const auto state = std::tuple(drill.Position(), drill.Stack(), drill.Written());
        for (const TConversionMove move : ConversionMoves) {
            if (move == cue.Move)
                continue;
            const auto refusal = drill.Try(move);
            ++wrong;
            ASSERT_TRUE(refusal) << infix;
            ASSERT_EQ(*refusal, cue) << infix;
            ASSERT_EQ(std::tuple(drill.Position(), drill.Stack(), drill.Written()), state) << infix;
        }
        ASSERT_FALSE(drill.Try(cue.Move)) << infix;
    }
    EXPECT_EQ(drill.Written(), InfixToPostfix(infix)) << infix;
    EXPECT_EQ(drill.Stack(), "") << infix;
    EXPECT_EQ(drill.Mistakes(), wrong) << infix;
    // Only calls of Hint() count: a refusal carries the same cue yet adds nothing to the total.
    EXPECT_EQ(drill.Hints(), hints) << infix;
}

// Lists the trees at depth 0 and 1, or fewer while fewer exist. Deeper trees show up in the
// compared state only through Depth().
std::string TopTrees(const TBuildDrill& drill) {
    std::string text;
    for (std::size_t depth = 0; depth < std::min<std::size_t>(2, drill.Depth()); ++depth)
        text += Listing(drill.Tree(depth)) + " | ";
    return text;
}

void WalkBuild(const std::string& infix) {
    TBuildDrill drill(infix);
    int wrong = 0;
    while (!drill.Done()) {
        const TBuildCue cue = drill.Hint();
        // Choosing() belongs to the state because NodeFromTwo and the choice of the right operand
        // are separate moves.
        const auto state =
            std::tuple(drill.Position(), drill.Choosing(), drill.Depth(), TopTrees(drill));
        for (const TBuildMove move : BuildMoves) {
            if (move == cue.Move)
                continue;
            const auto refusal = drill.Try(move);
            ++wrong;
            ASSERT_TRUE(refusal) << infix;
            ASSERT_EQ(*refusal, cue) << infix;
            ASSERT_EQ(
                std::tuple(drill.Position(), drill.Choosing(), drill.Depth(), TopTrees(drill)),
                state)
                << infix;
        }
        ASSERT_FALSE(drill.Try(cue.Move)) << infix;
    }
    TTree reference;
    reference.BuildFromPostfix(InfixToPostfix(infix));
    // A single tree must remain before Tree(0) can stand for the whole text.
    ASSERT_EQ(drill.Depth(), 1u) << infix;
    EXPECT_EQ(Listing(drill.Tree(0)), Listing(reference)) << infix;
    EXPECT_EQ(drill.Mistakes(), wrong) << infix;
}

void WalkSimplify(const std::string& infix) {
    TSimplifyDrill drill(infix);
    // The learner's tree, rewritten by the test as the moves say.
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(infix));
    int wrong = 0;
    while (!drill.Done()) {
        const TRewriteCue cue = drill.Hint();
        const std::string listing = drill.Items().Format();
        const std::size_t made = drill.Made();
        ASSERT_EQ(listing, Listing(tree)) << infix;
        std::vector<TRewriteMove> moves{{true, 0, 0}};
        // Both bounds are inclusive, so picks outside the tree are tried as well: 0*(a+0) lists
        // five items, nodes 0 to 5 are tried, and 5 names no node.
        for (std::size_t node = 0; node <= drill.Items().Count(); ++node)
            for (int rule = 0; rule <= int(SimplificationRules.size()); ++rule)
                moves.push_back({false, node, rule});
        for (const TRewriteMove& move : moves) {
            // When nothing is left to rewrite, the node and rule of the cue do not matter, so that
            // claim is matched by its flag alone; other picks must equal the cue in full to be
            // skipped.
            if (move.NothingLeft ? cue.Move.NothingLeft : move == cue.Move)
                continue;
            const auto refusal = drill.Try(move);
            ++wrong;
            ASSERT_TRUE(refusal) << infix;
            // The reason depends on what is wrong with the pick, so here only the move is compared
            // with the hint, not the whole cue as in the other walks.
            ASSERT_EQ(refusal->Move, cue.Move) << infix;
            ASSERT_NE(refusal->Reason, TRewriteMoveReason::Done) << infix;
            ASSERT_EQ(std::tuple(drill.Made(), drill.Done()), std::tuple(made, false)) << infix;
        }
        ASSERT_EQ(drill.Items().Format(), listing) << infix;
        ASSERT_FALSE(drill.Try(cue.Move)) << infix;
        if (!cue.Move.NothingLeft) {
            TTree* node = NodeAt(tree, cue.Move.Node);
            ASSERT_TRUE(node) << infix;
            Rewrite(*node, *FindRule(cue.Move.Rule));
        }
    }
    EXPECT_EQ(Listing(tree), Simplified(infix)) << infix;
    EXPECT_EQ(drill.Items().Format(), Simplified(infix)) << infix;
    EXPECT_EQ(drill.Mistakes(), wrong) << infix;
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, the_right_moves_reach_the_reference_and_every_other_move_is_refused) {
    for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
        const std::string infix = TExerciseGenerator(seed, GetParam()).Next();
        WalkConversion(infix);
        WalkBuild(infix);
        WalkSimplify(infix);
        // An ASSERT that fails inside a walk returns from that walk only, so the loop has to ask
        // for failures itself to stop at the first bad seed.
        if (HasFatalFailure() || HasFailure())
            return;
    }
}

// Levels are numbered from 1 and the end of Range is exclusive, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Range(1, int(ExerciseLevels.size()) + 1));

// Texts that exercises never are: blanks, brackets around a single operand or around the whole.
class OddTexts : public testing::TestWithParam<const char*> {};

TEST_P(OddTexts, the_right_moves_reach_the_reference_and_every_other_move_is_refused) {
    WalkConversion(GetParam());
    WalkBuild(GetParam());
    WalkSimplify(GetParam());
}

const char* const OddTextCases[] = {
    "a",       " a ",         "((a))",   "(a+b)",           " (a + b) * c ",
    "a+b*c-d", "2*(x+1)-y/3", "(a)+(b)", "0*(a-a)+1*(b/1)",
};

INSTANTIATE_TEST_SUITE_P(Cases, OddTexts, testing::ValuesIn(OddTextCases));

TEST(Drills, refuse_a_text_that_is_not_well_formed) {
    for (const char* text : {"", "  ", "a+", "(a", "a)", "ab", "a+()", "a%b"}) {
        // The braces matter: with parentheses the statement would declare a new variable called
        // text instead of constructing a drill from the string.
        EXPECT_THROW(TConversionDrill{text}, std::invalid_argument) << text;
        EXPECT_THROW(TBuildDrill{text}, std::invalid_argument) << text;
        EXPECT_THROW(TSimplifyDrill{text}, std::invalid_argument) << text;
    }
}

} // namespace
