#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TOutline;

// A tidy layered drawing of a tree, of the Reingold–Tilford kind: every node stands on the level
// of its depth; a parent stands centred over its first and last child; two nodes of a level stand
// at least one unit apart, and so do the subtrees' outlines; subtrees of the same shape are drawn
// the same; the leftmost node stands at x = 0.
//
// The tree comes as the outline that TTree::Display lists, which is what the window keeps of a
// tree: the items in preorder with their levels. A node may have any number of children, and
// several top-level items are drawn side by side as if under one parent.
//
// Positions are in half-units, so that they are whole numbers: neighbours stand at least 2 apart.
// Where centring a parent would fall between two half-units, its last child's subtree moves a
// half-unit further right. The layout takes O(n) time and memory and no recursion, however deep
// the tree: each subtree keeps the outline of its levels, and joining two costs the height of
// the lower one.
class TTreeLayout {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    explicit TTreeLayout(const TOutline& outline);

    // The nodes are numbered as the outline's items are. A node number of Count() or more throws
    // std::out_of_range.
    [[nodiscard]] std::size_t Count() const noexcept { return FX.size(); }
    [[nodiscard]] std::int64_t X(std::size_t node) const { return FX.at(node); }
    // 0 for a top-level node.
    [[nodiscard]] int Depth(std::size_t node) const { return FDepths.at(node); }
    // The parent's number, None for a top-level node.
    [[nodiscard]] std::size_t Parent(std::size_t node) const { return FParents.at(node); }
    // The x of the rightmost node: 0 for a single node and for none.
    [[nodiscard]] std::int64_t Width() const noexcept { return FWidth; }
    // The number of levels: 0 for no node.
    [[nodiscard]] int Height() const noexcept { return FHeight; }

private:
    std::vector<std::int64_t> FX;
    std::vector<int> FDepths;
    std::vector<std::size_t> FParents;
    std::int64_t FWidth = 0;
    int FHeight = 0;
};
