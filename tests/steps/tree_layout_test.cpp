#include "core/Outline.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "steps/TreeLayout.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

TOutline OutlineOf(std::string_view infix) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(infix));
    TOutline outline;
    tree.Display(outline);
    return outline;
}

// An outline from its levels, each item under the nearest item before it one level up.
TOutline OutlineOfLevels(const std::vector<int>& levels) {
    TOutline outline;
    std::vector<TTreeNode> path;
    for (const int level : levels) {
        path.resize(static_cast<std::size_t>(level - 1));
        path.push_back(outline.AddChild(path.empty() ? TTreeNode{} : path.back(), "x"));
    }
    return outline;
}

// Checks what a tidy drawing promises: depths and parents as listed, each level in preorder
// from left to right at least one unit apart, parents centred over their first and last
// child, the leftmost node at 0 and the width at the rightmost.
void ExpectTidy(const TOutline& outline, const TTreeLayout& layout) {
    ASSERT_EQ(layout.Count(), outline.Count());
    std::vector<std::size_t> path;
    std::map<int, std::int64_t> lastOnLevel;
    std::vector<std::size_t> first(layout.Count(), TTreeLayout::None);
    std::vector<std::size_t> last(layout.Count(), TTreeLayout::None);
    std::int64_t least = 0;
    std::int64_t most = 0;
    int height = 0;
    for (std::size_t i = 0; i < layout.Count(); ++i) {
        const int level = outline[i].Level;
        path.resize(static_cast<std::size_t>(level - 1));
        const std::size_t parent = path.empty() ? TTreeLayout::None : path.back();
        path.push_back(i);
        ASSERT_EQ(layout.Depth(i), level - 1) << "node " << i;
        ASSERT_EQ(layout.Parent(i), parent) << "node " << i;
        const auto [previous, added] = lastOnLevel.try_emplace(level, layout.X(i));
        if (!added) {
            ASSERT_GE(layout.X(i) - previous->second, 2) << "node " << i << " on level " << level;
            previous->second = layout.X(i);
        }
        if (parent != TTreeLayout::None) {
            if (first[parent] == TTreeLayout::None)
                first[parent] = i;
            last[parent] = i;
        }
        least = i == 0 ? layout.X(i) : std::min(least, layout.X(i));
        most = std::max(most, layout.X(i));
        height = std::max(height, level);
    }
    for (std::size_t i = 0; i < layout.Count(); ++i) {
        if (first[i] != TTreeLayout::None) {
            ASSERT_EQ(2 * layout.X(i), layout.X(first[i]) + layout.X(last[i])) << "node " << i;
        }
    }
    EXPECT_EQ(least, 0);
    EXPECT_EQ(layout.Width(), most);
    EXPECT_EQ(layout.Height(), height);
}

// Each item's children, in order.
std::vector<std::vector<std::size_t>> Children(const TOutline& outline) {
    std::vector<std::vector<std::size_t>> children(outline.Count() + 1);
    std::vector<std::size_t> path;
    for (std::size_t i = 0; i < outline.Count(); ++i) {
        path.resize(static_cast<std::size_t>(outline[i].Level - 1));
        // The top-level items are the children of an item past the end.
        children[path.empty() ? outline.Count() : path.back()].push_back(i);
        path.push_back(i);
    }
    return children;
}

// Checks that the tree's mirror image, every item's children in reverse order, is drawn as the
// reflection of the tree. The layout joins subtrees from left to right and takes each side of
// the joined outline from different subtrees, so a slip on one side shows as a lopsided
// drawing. Only trees of at most two children a node promise it: between three or more, a
// small subtree keeps to the left of the gap that it stands in.
void ExpectMirrorDrawnAsReflection(const TOutline& outline, const TTreeLayout& layout) {
    const auto children = Children(outline);
    TOutline mirror;
    std::vector<std::size_t> image(outline.Count());
    struct Visit {
        std::size_t item;
        TTreeNode parent;
    };
    std::vector<Visit> pending;
    for (const std::size_t top : children[outline.Count()])
        pending.push_back({top, {}});
    while (!pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        image[visit.item] = mirror.Count();
        const TTreeNode added = mirror.AddChild(visit.parent, outline[visit.item].Text);
        for (const std::size_t child : children[visit.item])
            pending.push_back({child, added});
    }
    const TTreeLayout reflected(mirror);
    ASSERT_EQ(reflected.Width(), layout.Width());
    for (std::size_t i = 0; i < layout.Count(); ++i)
        ASSERT_EQ(reflected.X(image[i]), layout.Width() - layout.X(i)) << "node " << i;
}

class TreeLayoutOfTyped : public testing::TestWithParam<std::string> {};

TEST_P(TreeLayoutOfTyped, is_tidy_and_draws_the_mirror_image_as_a_reflection) {
    const TOutline outline = OutlineOf(GetParam());
    const TTreeLayout layout(outline);
    ExpectTidy(outline, layout);
    ExpectMirrorDrawnAsReflection(outline, layout);
}

const std::string TypedCases[] = {
    "a",
    "a+b",
    "a-b-c-d-e-f",
    "a-(b-(c-(d-(e-f))))",
    "(a+b)*(c-d)",
    "((a+b)*(c-d))/((e+f)*(g-h))",
    "2*(x+1)-y/3",
    "a*(b+c*(d-e))",
    "((a-b)-c)*(d-(e-(f-g)))",
    "(a-(b-(c-d)))+((((e-f)-g)-h)-i)",
};
INSTANTIATE_TEST_SUITE_P(Trees, TreeLayoutOfTyped, testing::ValuesIn(TypedCases));

struct PlacesCase {
    std::string name;
    std::vector<int> levels;
    std::vector<std::int64_t> xs;
};

void PrintTo(const PlacesCase& places, std::ostream* out) {
    *out << places.name;
}

class TreeLayoutPlaces : public testing::TestWithParam<PlacesCase> {};

TEST_P(TreeLayoutPlaces, puts_each_node_where_a_tidy_drawing_has_it) {
    const TOutline outline = OutlineOfLevels(GetParam().levels);
    const TTreeLayout layout(outline);
    std::vector<std::int64_t> xs;
    for (std::size_t i = 0; i < layout.Count(); ++i)
        xs.push_back(layout.X(i));
    EXPECT_EQ(xs, GetParam().xs);
    ExpectTidy(outline, layout);
}

// Positions in half-units; the levels list the nodes in preorder.
const PlacesCase PlacesCases[] = {
    {"none", {}, {}},
    {"leaf", {1}, {0}},
    {"pair", {1, 2, 2}, {1, 0, 2}},
    {"full", {1, 2, 3, 3, 2, 3, 3}, {3, 1, 0, 2, 5, 4, 6}},
    {"left_chain", {1, 2, 3, 3, 2}, {2, 1, 0, 2, 3}},
    {"right_chain", {1, 2, 2, 3, 3}, {1, 0, 2, 1, 3}},
    // A pair and a full tree of seven would stand 5 half-units apart, which puts their parent
    // between two half-units: the full tree moves a half-unit further right.
    {"odd_gap", {1, 2, 3, 3, 2, 3, 4, 4, 3, 4, 4}, {4, 1, 0, 2, 7, 5, 4, 6, 9, 8, 10}},
    {"one_child_each", {1, 2, 3}, {0, 0, 0}},
    {"three_children", {1, 2, 2, 2}, {2, 0, 2, 4}},
    // A pair, a node with one child, a leaf: 3 half-units from the pair's leaf to the lone
    // child, then 2 from it to the leaf, which moves one further for the parent to be centred.
    {"three_children_odd_then_even_gap", {1, 2, 3, 3, 2, 3, 2}, {4, 1, 0, 2, 4, 4, 7}},
    // One child, a pair, a leaf, a pair: gaps of 3, 2 and 3, the last moved from 2.
    {"four_children_odd_even_odd_gaps",
     {1, 2, 3, 2, 3, 3, 2, 2, 3, 3},
     {4, 0, 0, 3, 2, 4, 5, 8, 7, 9}},
    {"side_by_side", {1, 2, 2, 1}, {1, 0, 2, 3}},
};
INSTANTIATE_TEST_SUITE_P(Shapes, TreeLayoutPlaces, testing::ValuesIn(PlacesCases),
                         [](const auto& info) { return info.param.name; });

TEST(TreeLayout, random_shapes_of_any_branching_are_tidy) {
    std::mt19937 random(11);
    for (int tree = 0; tree < 200; ++tree) {
        std::vector<int> levels;
        const std::size_t size = random() % 80;
        for (std::size_t i = 0; i < size; ++i)
            levels.push_back(levels.empty() ? 1
                                            : 1 + static_cast<int>(random() % (levels.back() + 1)));
        const TOutline outline = OutlineOfLevels(levels);
        const TTreeLayout layout(outline);
        SCOPED_TRACE(outline.Format());
        ExpectTidy(outline, layout);
    }
}

// Expression trees of random shapes: every operator has two operands.
TEST(TreeLayout, random_binary_shapes_are_tidy_and_mirror_as_reflections) {
    std::mt19937 random(5);
    for (int tree = 0; tree < 200; ++tree) {
        std::string postfix = "a";
        std::size_t open = 1;
        for (std::size_t operands = 1 + random() % 40; operands > 1 || open > 1;) {
            if (operands > 1 && (open < 2 || random() % 2 == 0)) {
                postfix += " a";
                ++open;
                --operands;
            } else {
                postfix += '-';
                --open;
            }
        }
        TTree built;
        built.BuildFromPostfix(postfix);
        TOutline outline;
        built.Display(outline);
        const TTreeLayout layout(outline);
        SCOPED_TRACE(postfix);
        ExpectTidy(outline, layout);
        ExpectMirrorDrawnAsReflection(outline, layout);
    }
}

TEST(TreeLayout, chains_a_million_deep_are_laid_out_without_recursion) {
    constexpr std::size_t Operators = 1'000'000;
    std::string leftDeep = "a";
    std::string rightDeep;
    for (std::size_t i = 0; i < Operators; ++i) {
        leftDeep += "-b";
        rightDeep += "a-(";
    }
    rightDeep += 'b' + std::string(Operators, ')');
    for (const std::string& infix : {leftDeep, rightDeep}) {
        const TOutline outline = OutlineOf(infix);
        const TTreeLayout layout(outline);
        ASSERT_EQ(layout.Height(), static_cast<int>(Operators) + 1);
        ExpectTidy(outline, layout);
    }
}

} // namespace
