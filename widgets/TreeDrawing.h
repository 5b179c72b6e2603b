#pragma once

#include "steps/NodePath.h"

#include <QPointF>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TOutline;
class TTree;

// A tree as the picture draws it: its nodes in preorder, each with its character and its place
// in the tidy layout (x in node widths, y in levels), or, for a tree too big to draw, only the
// knowledge that it is.
//
// The nodes of each level are also kept from left to right, so that a picture finds the nodes
// and lines inside an area by binary search and draws only what it shows.
class TTreeDrawing {
public:
    // Trees of more nodes are not drawn. Laying out a tree and painting it whole, fitted to the
    // window, takes 0.5 to 1.5 µs a node, as busy as the machine is (DrawTree in
    // bench/window/steps_bench.cpp: 35 to 97 ms for a random tree of 65,535 nodes), so this many
    // stay under 100 ms, half of the 200 ms that a drawing may take. Once laid out, a view of
    // such a tree repaints in 10 to 30 ms when fitted and in a few when zoomed in (Paint in
    // bench/window/picture_bench.cpp), as only what it shows is drawn.
    static constexpr std::size_t Limit = 50'000;

    struct Node {
        char Value = '\0';
        QPointF Place;
        // Preorder index of the parent; -1 for the root.
        std::int64_t Parent = -1;
    };

    // No tree: a conversion that gave none.
    TTreeDrawing() = default;
    // Nodes in preorder, each level from left to right in that order, as a tidy layout has them.
    explicit TTreeDrawing(std::vector<Node> nodes);
    // The tree laid out, or TooBig when it has more nodes than the limit.
    [[nodiscard]] static std::shared_ptr<const TTreeDrawing> Of(const TTree& tree,
                                                                std::size_t limit = Limit);
    // The tree of an outline as TTree::Display lists it, the same way.
    [[nodiscard]] static std::shared_ptr<const TTreeDrawing> Of(const TOutline& outline,
                                                                std::size_t limit = Limit);
    // A tree of that many nodes, more than the limit, which is not laid out.
    [[nodiscard]] static TTreeDrawing TooBig(std::size_t nodes, std::size_t limit);

    [[nodiscard]] bool TooBigToDraw() const noexcept { return FLimit > 0; }
    // The limit that the tree exceeded, and the nodes that it has.
    [[nodiscard]] std::size_t Exceeded() const noexcept { return FLimit; }
    [[nodiscard]] std::size_t TreeNodes() const noexcept {
        return TooBigToDraw() ? FTreeNodes : FNodes.size();
    }
    [[nodiscard]] std::size_t Count() const noexcept { return FNodes.size(); }
    [[nodiscard]] const Node& operator[](std::size_t index) const { return FNodes[index]; }
    // The places run from x 0 to Width and from level 0 to Height - 1.
    [[nodiscard]] double Width() const noexcept { return FWidth; }
    [[nodiscard]] int Height() const noexcept { return FHeight; }

    // The nodes of a level whose x lies in [from, to], left to right.
    [[nodiscard]] std::span<const std::size_t> NodesAcross(int level, double from, double to) const;
    // The nodes of a level whose line up to their parent meets the x range [from, to].
    [[nodiscard]] std::span<const std::size_t> LinesAcross(int level, double from, double to) const;
    // The way from the root down to the node; a node number of Count() or more throws
    // std::out_of_range.
    [[nodiscard]] TNodePath PathTo(std::size_t node) const;

private:
    [[nodiscard]] std::span<const std::size_t> Level(int level) const;

    std::vector<Node> FNodes;
    // The node numbers level by level, each level from left to right; level l runs from
    // FLevelStarts[l] to FLevelStarts[l + 1].
    std::vector<std::size_t> FByLevel;
    std::vector<std::size_t> FLevelStarts;
    std::size_t FLimit = 0;
    std::size_t FTreeNodes = 0;
    double FWidth = 0;
    int FHeight = 0;
};
