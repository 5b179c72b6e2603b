#include "stepswindow/TreeDrawing.h"

#include "core/UTree.h"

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
