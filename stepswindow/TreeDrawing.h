#pragma once

#include <QPointF>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TTree;

// A tree as the picture draws it: its nodes in preorder, each with its character and its place
// in the tidy layout (x in node widths, y in levels), or, for a tree too big to draw, only the
// knowledge that it is.
class TTreeDrawing {
public:
    // Trees of more nodes are not drawn. Laying out and painting a whole tree fitted to the
    // window takes about 1.7 µs a node (DrawTree in bench/window/steps_bench.cpp: 113 ms for a
    // random tree of 65,535 nodes, 226 ms for 128,000), so this many stay under 100 ms, half of
    // the 200 ms that a drawing may take, which leaves room for a slower or busier machine.
    static constexpr std::size_t Limit = 50'000;

    struct Node {
        char Value = '\0';
        QPointF Place;
        // Preorder index of the parent; -1 for the root.
        std::int64_t Parent = -1;
    };

    // No tree: a conversion that gave none.
    TTreeDrawing() = default;
    explicit TTreeDrawing(std::vector<Node> nodes);
    // The tree laid out, or TooBig when it has more nodes than the limit.
    [[nodiscard]] static std::shared_ptr<const TTreeDrawing> Of(const TTree& tree,
                                                                std::size_t limit = Limit);
    // A tree of more than limit nodes, which is not laid out.
    [[nodiscard]] static TTreeDrawing TooBig(std::size_t limit);

    [[nodiscard]] bool TooBigToDraw() const noexcept { return FLimit > 0; }
    // The limit that the tree exceeded.
    [[nodiscard]] std::size_t Exceeded() const noexcept { return FLimit; }
    [[nodiscard]] std::size_t Count() const noexcept { return FNodes.size(); }
    [[nodiscard]] const Node& operator[](std::size_t index) const { return FNodes[index]; }
    // The places run from x 0 to Width and from level 0 to Height - 1.
    [[nodiscard]] double Width() const noexcept { return FWidth; }
    [[nodiscard]] int Height() const noexcept { return FHeight; }

private:
    std::vector<Node> FNodes;
    std::size_t FLimit = 0;
    double FWidth = 0;
    int FHeight = 0;
};
