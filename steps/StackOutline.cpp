#include "steps/StackOutline.h"

#include <algorithm>
#include <vector>

namespace {

using TTreeId = TBuildSteps::TTreeId;

bool IsLeaf(const TBuildSteps::TTreeRecord& record) {
    return record.Left == TBuildSteps::NoTree;
}

// The deepest level down to which the tree has at most `limit` nodes, counted level by level
// from the root, and whether the tree goes deeper. Costs at most `limit` nodes.
std::pair<int, bool> LevelsWithin(const TBuildSteps& steps, TTreeId tree, std::size_t limit) {
    std::vector<TTreeId> level{tree};
    std::vector<TTreeId> below;
    std::size_t count = 1;
    int deepest = 0;
    for (;;) {
        below.clear();
        for (const TTreeId node : level) {
            const TBuildSteps::TTreeRecord& record = steps.Tree(node);
            if (!IsLeaf(record))
                below.insert(below.end(), {record.Left, record.Right});
        }
        if (below.empty())
            return {deepest, false};
        if (count + below.size() > limit)
            return {deepest, true};
        count += below.size();
        ++deepest;
        level.swap(below);
    }
}

// Lists the tree down to the level given as one top-level item of the outline and its children,
// an operator before its operands, left first.
void List(const TBuildSteps& steps, TTreeId tree, int deepest, TOutline& outline) {
    struct Visit {
        TTreeId Tree;
        int Level;
        TTreeNode Parent;
    };
    std::vector<Visit> pending{{tree, 0, {}}};
    while (!pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        const TBuildSteps::TTreeRecord& record = steps.Tree(visit.Tree);
        const TTreeNode item = outline.AddChild(visit.Parent, std::string_view(&record.Value, 1));
        if (!IsLeaf(record) && visit.Level < deepest) {
            pending.push_back({record.Right, visit.Level + 1, item});
            pending.push_back({record.Left, visit.Level + 1, item});
        }
    }
}

} // namespace

TStackOutline TStackOutline::Of(const TBuildSteps& steps, std::size_t row) {
    TStackOutline stack;
    stack.Trees = steps.Depth(row);
    std::vector<TTreeId> shown;
    for (TTreeId tree = steps.Top(row); tree != TBuildSteps::NoTree && shown.size() < ShownTrees;
         tree = steps.Tree(tree).Below)
        shown.push_back(tree);
    stack.Shown = shown.size();
    if (shown.empty())
        return stack;
    TOutline& outline = stack.Items;
    std::reverse(shown.begin(), shown.end());
    for (const TTreeId tree : shown) {
        if (tree == shown.back())
            stack.Highlight = std::int64_t(outline.Count());
        const auto [deepest, cut] = LevelsWithin(steps, tree, ShownNodes);
        stack.Cut |= cut;
        List(steps, tree, deepest, outline);
    }
    switch (steps.Reason(row)) {
    case TBuildReason::Leaf:
    case TBuildReason::Node:
    case TBuildReason::Kept:
        break;
    default:
        stack.Highlight = -1;
    }
    return stack;
}
