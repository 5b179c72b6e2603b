#include "stepswindow/TreeDrawing.h"

#include "core/Outline.h"
#include "core/UTree.h"
#include "steps/TreeLayout.h"

#include <algorithm>

TTreeDrawing::TTreeDrawing(std::vector<Node> nodes) : FNodes(std::move(nodes)) {
    for (const Node& node : FNodes) {
        FWidth = std::max(FWidth, node.Place.x());
        FHeight = std::max(FHeight, int(node.Place.y()) + 1);
    }
}

TTreeDrawing TTreeDrawing::TooBig(std::size_t limit) {
    TTreeDrawing drawing;
    drawing.FLimit = limit;
    return drawing;
}

std::shared_ptr<const TTreeDrawing> TTreeDrawing::Of(const TTree& tree, std::size_t limit) {
    // The walk stops as soon as the tree proves too big, so that a huge tree costs no more
    // than one at the limit.
    std::size_t count = 0;
    std::vector<const TTree*> pending{&tree};
    while (!pending.empty()) {
        const TTree& at = *pending.back();
        pending.pop_back();
        if (!at.FNode)
            continue;
        if (++count > limit)
            return std::make_shared<const TTreeDrawing>(TooBig(limit));
        for (const auto* operand : {at.FNode->Left.get(), at.FNode->Right.get()})
            if (operand)
                pending.push_back(operand);
    }
    TOutline outline;
    tree.Display(outline);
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
