#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A tree as the picture draws it: its nodes in preorder, each with its character and its place
// in the tidy layout (x in node widths, depth in levels), or, for a tree too big to draw, only
// the knowledge that it is.
class TTreeDrawing {
public:
    struct Node {
        char Value = '\0';
        double X = 0;
        int Depth = 0;
        // Preorder index of the parent; -1 for the root.
        std::int64_t Parent = -1;
    };

    // No tree.
    TTreeDrawing() = default;
    explicit TTreeDrawing(std::vector<Node> nodes);
    // A tree of more than limit nodes, which is not laid out.
    [[nodiscard]] static TTreeDrawing TooBig(std::size_t limit);

    [[nodiscard]] bool Empty() const noexcept { return FNodes.empty() && FLimit == 0; }
    [[nodiscard]] bool TooBigToDraw() const noexcept { return FLimit > 0; }
    [[nodiscard]] std::size_t Limit() const noexcept { return FLimit; }
    [[nodiscard]] std::size_t Count() const noexcept { return FNodes.size(); }
    [[nodiscard]] const Node& operator[](std::size_t index) const { return FNodes[index]; }
    // Extent of the layout: x runs from 0 to Width, depth from 0 to Height - 1.
    [[nodiscard]] double Width() const noexcept { return FWidth; }
    [[nodiscard]] int Height() const noexcept { return FHeight; }

private:
    std::vector<Node> FNodes;
    std::size_t FLimit = 0;
    double FWidth = 0;
    int FHeight = 0;
};
