/*
 * Places the nodes of a tree for drawing and answers which nodes and parent lines fall in a
 * stretch of one level. Both forms of Of check the size first, and a tree within the limit passes
 * through the outline and its layout into the constructor, which indexes the nodes by level.
 * NodesAcross and LinesAcross search that index by halves, so they hold only while x grows along
 * each level. The spans they return point into the drawing and last no longer than it does.
 */
#include "widgets/TreeDrawing.h"

#include "core/Outline.h"
#include "core/UTree.h"
#include "steps/TreeLayout.h"

#include <algorithm>

TTreeDrawing::TTreeDrawing(std::vector<Node> nodes) : FNodes(std::move(nodes)) {
    for (const Node& node : FNodes) {
        // The height is one more than the deepest level, so without nodes it stays 0 and Level
        // answers every request with an empty span.
        FWidth = std::max(FWidth, node.Place.x());
        FHeight = std::max(FHeight, int(node.Place.y()) + 1);
    }
    // Counting sort by level keeps the preorder within a level, which is left to right.
    FLevelStarts.assign(std::size_t(FHeight) + 1, 0);
    // Each count goes one slot past its level, so that the running sum turns counts into starts.
    // Nodes on levels 0, 1, 2, 1 give 0, 1, 2, 1, then 0, 1, 3, 4: level 1 fills slots 1 and 2 of
    // FByLevel, which becomes 0, 1, 3, 2.
    for (const Node& node : FNodes)
        ++FLevelStarts[std::size_t(node.Place.y()) + 1];
    for (std::size_t level = 1; level < FLevelStarts.size(); ++level)
        FLevelStarts[level] += FLevelStarts[level - 1];
    FByLevel.resize(FNodes.size());
    // A copy, as these positions move on while nodes are placed and FLevelStarts must keep the
    // starts. Its last entry is the end of the last level and starts none.
    std::vector<std::size_t> next(FLevelStarts.begin(), FLevelStarts.end() - 1);
    for (std::size_t i = 0; i < FNodes.size(); ++i)
        FByLevel[next[std::size_t(FNodes[i].Place.y())]++] = i;
}

TTreeDrawing TTreeDrawing::TooBig(std::size_t nodes, std::size_t limit) {
    TTreeDrawing drawing;
    drawing.FLimit = limit;
    drawing.FTreeNodes = nodes;
    return drawing;
}

std::shared_ptr<const TTreeDrawing> TTreeDrawing::Of(const TTree& tree, std::size_t limit) {
    // A tree too big to draw is only counted, which costs far less than listing it.
    std::size_t count = 0;
    // An explicit stack, so the depth of the tree does not use up the call stack while counting.
    std::vector<const TTree*> pending{&tree};
    while (!pending.empty()) {
        const TTree& at = *pending.back();
        pending.pop_back();
        // A tree without a node is empty and adds nothing to the count.
        if (!at.FNode)
            continue;
        ++count;
        for (const auto* operand : {at.FNode->Left.get(), at.FNode->Right.get()})
            if (operand)
                pending.push_back(operand);
    }
    // The count runs to the end even past the limit, because the message for such a tree states
    // its full number of nodes.
    if (count > limit)
        return std::make_shared<const TTreeDrawing>(TooBig(count, limit));
    TOutline outline;
    tree.Display(outline);
    return Of(outline, limit);
}

std::shared_ptr<const TTreeDrawing> TTreeDrawing::Of(const TOutline& outline, std::size_t limit) {
    if (outline.Count() > limit)
        return std::make_shared<const TTreeDrawing>(TooBig(outline.Count(), limit));
    const TTreeLayout layout(outline);
    std::vector<Node> nodes(layout.Count());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t parent = layout.Parent(i);
        // The layout counts in half-units, neighbours two apart.
        nodes[i] = {outline[i].Text.front(), QPointF(double(layout.X(i)) / 2, layout.Depth(i)),
                    parent == TTreeLayout::None ? -1 : std::int64_t(parent)};
    }
    return std::make_shared<const TTreeDrawing>(std::move(nodes));
}

// The end of the last level can be read as well, since FLevelStarts has one entry more than there
// are levels.
std::span<const std::size_t> TTreeDrawing::Level(int level) const {
    if (level < 0 || level >= FHeight)
        return {};
    const auto at = std::size_t(level);
    return std::span(FByLevel).subspan(FLevelStarts[at], FLevelStarts[at + 1] - FLevelStarts[at]);
}

std::span<const std::size_t> TTreeDrawing::NodesAcross(int level, double from, double to) const {
    const std::span<const std::size_t> nodes = Level(level);
    const auto x = [this](std::size_t node) { return FNodes[node].Place.x(); };
    // With x at 0, 1, 2.5 and 4 and the range [1, 3], the first search stops at 1 and the second
    // at 4, leaving 1 and 2.5.
    const auto first =
        std::partition_point(nodes.begin(), nodes.end(), [&](auto n) { return x(n) < from; });
    const auto last = std::partition_point(first, nodes.end(), [&](auto n) { return x(n) <= to; });
    return {first, last};
}

std::span<const std::size_t> TTreeDrawing::LinesAcross(int level, double from, double to) const {
    const std::span<const std::size_t> nodes = Level(level);
    // The root has no line, and its parent of -1 must not be used as an index below.
    if (level == 0)
        return {};
    // Left to right along a level the parents stand left to right as well, so both ends of the
    // lines, and the least and the most x of each, only grow.
    const auto ends = [this](std::size_t node) {
        const double own = FNodes[node].Place.x();
        const double parent = FNodes[std::size_t(FNodes[node].Parent)].Place.x();
        return std::pair(std::min(own, parent), std::max(own, parent));
    };
    // A line counts when its x extent overlaps the range, even if neither end lies inside: from 0
    // to 10 it meets [4, 6], as 10 is not below 4 and 0 is not above 6.
    const auto first = std::partition_point(nodes.begin(), nodes.end(),
                                            [&](auto n) { return ends(n).second < from; });
    const auto last =
        std::partition_point(first, nodes.end(), [&](auto n) { return ends(n).first <= to; });
    return {first, last};
}

// Climbs from the node to the root, so the steps come out last first and are reversed at the end.
// The root itself gives a path without steps.
TNodePath TTreeDrawing::PathTo(std::size_t node) const {
    std::vector<TNodePath::TStep> steps;
    for (std::size_t at = node; FNodes.at(at).Parent >= 0; at = std::size_t(FNodes[at].Parent))
        // A first operand follows its parent in preorder.
        steps.push_back(std::size_t(FNodes[at].Parent) + 1 == at ? TNodePath::TStep::First
                                                                 : TNodePath::TStep::Second);
    std::ranges::reverse(steps);
    return TNodePath(steps);
}
