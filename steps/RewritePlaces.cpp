/*
 * Sorts the rewrites by node number, then walks the tree once in preorder, handing the current way
 * to each rewrite whose node is reached. The walk stops as soon as no rewrite is left.
 */
#include "steps/RewritePlaces.h"

#include "core/UTree.h"
#include "steps/SimplificationSteps.h"

#include <algorithm>
#include <utility>

TRewritePlaces::TRewritePlaces(const TTree& tree, const TSimplificationSteps& steps)
    : FPaths(steps.Count()) {
    // The rewrites in the order in which a preorder walk meets their nodes.
    std::vector<std::pair<std::size_t, std::size_t>> byNode(steps.Count());
    for (std::size_t rewrite = 0; rewrite < steps.Count(); ++rewrite)
        byNode[rewrite] = {steps.At(rewrite), rewrite};
    std::sort(byNode.begin(), byNode.end());

    using TStep = TNodePath::TStep;
    struct Visit {
        const TTree* tree;
        std::size_t depth;
        TStep step;
    };
    std::vector<TStep> way;
    std::vector<Visit> pending{{&tree, 0, TStep::First}};
    std::size_t node = 0;
    auto next = byNode.begin();
    while (!pending.empty() && next != byNode.end()) {
        const Visit visit = pending.back();
        pending.pop_back();
        if (!visit.tree->FNode)
            continue;
        // Preorder leaves the parent's steps in the first depth - 1 places, so cutting to depth
        // and setting the last step gives this node's way.
        way.resize(visit.depth);
        if (visit.depth > 0)
            way.back() = visit.step;
        // Several rewrites can share one node, and each gets the same way.
        for (; next != byNode.end() && next->first == node; ++next)
            FPaths[next->second] = TNodePath(way);
        ++node;
        const TNode& record = *visit.tree->FNode;
        // Right is pushed first so that Left is popped, and numbered, first.
        if (record.Right)
            pending.push_back({record.Right.get(), visit.depth + 1, TStep::Second});
        if (record.Left)
            pending.push_back({record.Left.get(), visit.depth + 1, TStep::First});
    }
}
