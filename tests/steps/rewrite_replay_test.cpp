#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "steps/RewriteReplay.h"
#include "steps/SimplificationSteps.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// A listing as prefix text, "+a*bc": every node's character in preorder, which is enough to tell
// trees apart when every operator has two operands.
std::string Prefix(const TOutline& outline) {
    std::string text;
    for (std::size_t i = 0; i < outline.Count(); ++i)
        text += outline[i].Text;
    return text;
}

std::string Listed(const TTree& tree) {
    TOutline outline;
    tree.Display(outline);
    return Prefix(outline);
}

// A state as "prefix@marked".
std::string State(const TRewriteReplay::TState& state) {
    return Prefix(state.Items) + '@' + std::to_string(state.Marked);
}

struct ReplayCase {
    std::string typed;
    // Per rewrite: the tree before it and after it, each with the item of the rewritten node.
    std::vector<std::pair<std::string, std::string>> states;
};

void PrintTo(const ReplayCase& replay, std::ostream* out) {
    *out << testing::PrintToString(replay.typed);
}

class RewriteReplayTable : public testing::TestWithParam<ReplayCase> {};

TEST_P(RewriteReplayTable, lists_the_tree_just_before_and_just_after_each_rewrite) {
    const std::string postfix = InfixToPostfix(GetParam().typed);
    const auto& states = GetParam().states;
    for (std::size_t rewrite = 0; rewrite < states.size(); ++rewrite) {
        const TRewriteReplay replay(postfix, rewrite);
        ASSERT_TRUE(replay.Found()) << "rewrite " << rewrite;
        EXPECT_EQ(State(replay.Before()), states[rewrite].first) << "rewrite " << rewrite;
        EXPECT_EQ(State(replay.After()), states[rewrite].second) << "rewrite " << rewrite;
    }
    const TRewriteReplay past(postfix, states.size());
    EXPECT_FALSE(past.Found());
    EXPECT_EQ(past.Before().Items.Count(), 0u);
    EXPECT_EQ(past.After().Items.Count(), 0u);
}

const ReplayCase ReplayCases[] = {
    // 8 at item 1, 2 at item 4, then 4 at the top, on a tree that each rewrite has changed.
    {"(a*1)-(a+0)", {{"-*a1+a0@1", "-a+a0@1"}, {"-a+a0@2", "-aa@2"}, {"-aa@0", "0@0"}}},
    // The second rewrite's node is item 6 as converted, item 4 once the first has been made.
    {"c-(b+0)*(1*a)", {{"-c*+b0*1a@3", "-c*b*1a@3"}, {"-c*b*1a@4", "-c*ba@4"}}},
    {"0*a+b", {{"+*0ab@1", "+0b@1"}, {"+0b@0", "b@0"}}},
    {"a+b", {}},
};
INSTANTIATE_TEST_SUITE_P(Texts, RewriteReplayTable, testing::ValuesIn(ReplayCases));

// Between two rewrites nothing changes: the tree after one is the tree before the next; the
// first starts from the tree as converted and the last leaves the tree as simplified.
TEST(RewriteReplay, chains_from_the_converted_tree_to_the_simplified_one) {
    std::mt19937 random(7);
    const std::string_view pieces[] = {"0", "1", "a", "b"};
    const std::string_view operators = "+-*/";
    for (int text = 0; text < 60; ++text) {
        std::string typed(pieces[random() % 4]);
        for (int operand = 0; operand < 12; ++operand) {
            const std::string next(pieces[random() % 4]);
            typed = random() % 2 ? "(" + typed + ")" + operators[random() % 4] + next
                                 : next + operators[random() % 4] + "(" + typed + ")";
        }
        SCOPED_TRACE(typed);
        const std::string postfix = InfixToPostfix(typed);
        TTree tree;
        tree.BuildFromPostfix(postfix);
        std::string expected = Listed(tree);
        TSimplificationSteps steps;
        tree.Simplify(steps);
        for (std::size_t rewrite = 0; rewrite < steps.Count(); ++rewrite) {
            const TRewriteReplay replay(postfix, rewrite);
            ASSERT_TRUE(replay.Found());
            EXPECT_EQ(Prefix(replay.Before().Items), expected) << "rewrite " << rewrite;
            expected = Prefix(replay.After().Items);
        }
        EXPECT_EQ(expected, Listed(tree));
    }
}

} // namespace
