#include "steps/TreeLayout.h"

#include "core/Outline.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int64_t Gap = 2;

// The outline of a subtree: per level, its leftmost and rightmost x. The levels are kept deepest
// first, so that a parent adds its own level at the back, and stored less Offset, so that moving
// the whole outline costs one addition.
struct TContour {
    std::vector<std::pair<std::int64_t, std::int64_t>> Levels;
    std::int64_t Offset = 0;
    std::size_t Root = 0;

    [[nodiscard]] std::size_t Height() const noexcept { return Levels.size(); }
    // Level d counted from the subtree's root.
    [[nodiscard]] std::int64_t Left(std::size_t d) const {
        return Levels[Levels.size() - 1 - d].first + Offset;
    }
    [[nodiscard]] std::int64_t Right(std::size_t d) const {
        return Levels[Levels.size() - 1 - d].second + Offset;
    }
};

// Places the subtrees, first to last, each as close to the right of those before as their
// outlines allow, centres a parent over them and returns its outline, the parent's x being 0.
// Each child's x relative to the parent goes to `relative`.
TContour Join(std::vector<TContour>& children, std::size_t count,
              std::vector<std::int64_t>& relative) {
    // The children lie on top of the stack, the first one topmost.
    TContour joined = std::move(children.back());
    children.pop_back();
    std::vector<std::pair<std::size_t, std::int64_t>> placed{{joined.Root, 0}};
    for (std::size_t k = 1; k < count; ++k) {
        TContour next = std::move(children.back());
        children.pop_back();
        const std::size_t common = std::min(joined.Height(), next.Height());
        std::int64_t shift = Gap;
        for (std::size_t d = 0; d < common; ++d)
            shift = std::max(shift, joined.Right(d) - next.Left(d) + Gap);
        // The parent goes halfway between its first and last child, at a whole half-unit.
        if (k + 1 == count && shift % 2 != 0)
            ++shift;
        placed.emplace_back(next.Root, shift);
        // The joined outline takes the left side from the subtrees before and the right side
        // from the new one, on the levels that both have; below, the taller one's.
        if (joined.Height() >= next.Height()) {
            for (std::size_t d = 0; d < common; ++d)
                joined.Levels[joined.Height() - 1 - d].second =
                    next.Right(d) + shift - joined.Offset;
        } else {
            next.Offset += shift;
            for (std::size_t d = 0; d < common; ++d)
                next.Levels[next.Height() - 1 - d].first = joined.Left(d) - next.Offset;
            joined.Levels = std::move(next.Levels);
            joined.Offset = next.Offset;
        }
    }
    const std::int64_t middle = placed.back().second / 2;
    for (const auto& [child, x] : placed)
        relative[child] = x - middle;
    joined.Offset -= middle;
    joined.Levels.emplace_back(-joined.Offset, -joined.Offset);
    return joined;
}

} // namespace

TTreeLayout::TTreeLayout(const TOutline& outline)
    : FX(outline.Count()), FDepths(outline.Count()), FParents(outline.Count(), None) {
    const std::size_t count = outline.Count();
    // The parents from the levels: the path from the top down to the item last listed.
    std::vector<std::size_t> children(count, 0);
    std::size_t roots = 0;
    std::vector<std::size_t> path;
    for (std::size_t i = 0; i < count; ++i) {
        const int level = outline[i].Level;
        FDepths[i] = level - 1;
        FHeight = std::max(FHeight, level);
        path.resize(static_cast<std::size_t>(level - 1));
        if (path.empty())
            ++roots;
        else
            ++children[FParents[i] = path.back()];
        path.push_back(i);
    }
    // Backwards through the preorder every subtree is complete before its parent, and the
    // outlines of a node's children lie on the stack with the first child on top.
    std::vector<TContour> stack;
    for (std::size_t i = count; i-- > 0;) {
        if (children[i] == 0)
            stack.push_back({{{0, 0}}, 0, i});
        else
            stack.push_back(Join(stack, children[i], FX));
        stack.back().Root = i;
    }
    if (roots > 0)
        (void)Join(stack, roots, FX);
    // FX holds each x relative to the parent's; a parent comes before its children.
    for (std::size_t i = 0; i < count; ++i)
        if (FParents[i] != None)
            FX[i] += FX[FParents[i]];
    if (FX.empty())
        return;
    const auto [least, most] = std::minmax_element(FX.begin(), FX.end());
    const std::int64_t left = *least;
    FWidth = *most - left;
    for (std::int64_t& x : FX)
        x -= left;
}
