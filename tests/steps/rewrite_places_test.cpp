/*
 * Checks that each rewrite of a simplification is given the way from the root to its node, and
 * that a long way is kept as its two ends and its length. Ways are written as strings of L and R,
 * so the tables read as directions down the tree. TNodePath is tested alone first, then
 * TRewritePlaces on a converted tree together with the steps recorded while simplifying a second
 * tree of the same text.
 */
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "steps/NodePath.h"
#include "steps/RewritePlaces.h"
#include "steps/SimplificationSteps.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using TStep = TNodePath::TStep;

// Steps as letters, L for the first operand and R for the second.
std::string Letters(std::span<const TStep> steps) {
    std::string text;
    for (const TStep step : steps)
        text += step == TStep::First ? 'L' : 'R';
    return text;
}

std::vector<TStep> Steps(std::string_view letters) {
    std::vector<TStep> steps;
    for (const char letter : letters)
        steps.push_back(letter == 'L' ? TStep::First : TStep::Second);
    return steps;
}

// A way as the letters kept, and where steps are left out, the length between "…".
std::string Kept(const TNodePath& path) {
    // The number between the dots is the length of the whole way, not of the part left out.
    return Letters(path.Head()) +
           (path.Elided() ? "…" + std::to_string(path.Length()) + "…" + Letters(path.Tail()) : "");
}

struct PathCase {
    std::string steps;
    std::string kept;
};

void PrintTo(const PathCase& path, std::ostream* out) {
    *out << testing::PrintToString(path.steps);
}

class NodePathKeeps : public testing::TestWithParam<PathCase> {};

TEST_P(NodePathKeeps, every_step_of_a_short_way_and_both_ends_of_a_long_one) {
    const TNodePath path(Steps(GetParam().steps));
    EXPECT_EQ(path.Length(), GetParam().steps.size());
    EXPECT_EQ(Kept(path), GetParam().kept);
}

// Six steps are still kept whole. From seven on, the first three and the last three remain:
// "LRRLLRL" loses its fourth step and becomes "LRR…7…LRL".
const PathCase PathCases[] = {
    {"", ""},
    {"R", "R"},
    {"LRL", "LRL"},
    {"LRRLLR", "LRRLLR"},
    {"LRRLLRL", "LRR…7…LRL"},
    {"RLLLLLLLLLLLLLLLLLLRRL", "RLL…22…RRL"},
};
INSTANTIATE_TEST_SUITE_P(Ways, NodePathKeeps, testing::ValuesIn(PathCases));

struct PlacesCase {
    std::string typed;
    std::vector<std::string> kept;
};

// The deep case is 2003 characters long, so its name is cut to 40.
void PrintTo(const PlacesCase& places, std::ostream* out) {
    *out << testing::PrintToString(places.typed.substr(0, 40));
}

class RewritePlacesTable : public testing::TestWithParam<PlacesCase> {};

TEST_P(RewritePlacesTable, give_each_rewrite_the_way_to_its_node) {
    // Two trees are built from the same text: one is simplified to record the steps, the other
    // stays as converted, and the ways are looked up in that one.
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(GetParam().typed));
    TTree converted;
    converted.BuildFromPostfix(InfixToPostfix(GetParam().typed));
    TSimplificationSteps steps;
    tree.Simplify(steps);
    const TRewritePlaces places(converted, steps);
    // An ASSERT, since the loop reads the expected ways by the same index.
    ASSERT_EQ(places.Count(), GetParam().kept.size());
    for (std::size_t rewrite = 0; rewrite < places.Count(); ++rewrite)
        EXPECT_EQ(Kept(places.Path(rewrite)), GetParam().kept[rewrite]) << "rewrite " << rewrite;
    EXPECT_THROW((void)places.Path(places.Count()), std::out_of_range);
}

// (((a*1)-b)-b)-…
std::string DeepUnderDifferences(int differences) {
    // The differences group to the left, so "a*1" ends up as many steps to the left of the root as
    // there are differences. No '-b' matches a rule, which leaves a single rewrite at the bottom.
    std::string text = "a*1";
    for (int i = 0; i < differences; ++i)
        text += "-b";
    return text;
}

// In "(a-(b*(0/c)))*1" the quotient is left, right, right of the root. Its 0 makes the product 0,
// then a-0 becomes a, and last the root itself is rewritten, whose way is empty.
const PlacesCase PlacesCases[] = {
    {"(a*1)-(a+0)", {"L", "R", ""}},
    // Found in preorder, listed in the order of the rewrites: bottom-up.
    {"c-(b+0)*(1*a)", {"RL", "RR"}},
    {"(a-(b*(0/c)))*1", {"LRR", "LR", "L", ""}},
    {"a+b", {}},
    {DeepUnderDifferences(1000), {"LLL…1000…LLL"}},
};
INSTANTIATE_TEST_SUITE_P(Texts, RewritePlacesTable, testing::ValuesIn(PlacesCases));

} // namespace
