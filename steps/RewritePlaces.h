#pragma once

#include "steps/NodePath.h"

#include <cstddef>
#include <vector>

class TSimplificationSteps;
class TTree;

// Where each rewrite of a simplification took place: the way from the root of the tree that
// Simplify found down to the rewritten node. Rewrites below a node or beside it leave its way
// as it was, so the way holds in the tree just before the rewrite too. One walk over the tree
// finds the places of all the rewrites.
class TRewritePlaces {
public:
    TRewritePlaces() = default;
    // `tree` is the tree as Simplify found it, `steps` what Simplify recorded on it.
    TRewritePlaces(const TTree& tree, const TSimplificationSteps& steps);

    [[nodiscard]] std::size_t Count() const noexcept { return FPaths.size(); }
    // A rewrite number of Count() or more throws std::out_of_range.
    [[nodiscard]] const TNodePath& Path(std::size_t rewrite) const { return FPaths.at(rewrite); }

private:
    std::vector<TNodePath> FPaths;
};
