#include "stepswindow/TreeDrawing.h"

#include <algorithm>

TTreeDrawing::TTreeDrawing(std::vector<Node> nodes) : FNodes(std::move(nodes)) {
    for (const Node& node : FNodes) {
        FWidth = std::max(FWidth, node.X);
        FHeight = std::max(FHeight, node.Depth + 1);
    }
}

TTreeDrawing TTreeDrawing::TooBig(std::size_t limit) {
    TTreeDrawing drawing;
    drawing.FLimit = limit;
    return drawing;
}
