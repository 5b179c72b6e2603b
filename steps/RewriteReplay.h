#pragma once

#include "core/Outline.h"

#include <cstddef>
#include <string_view>

// The tree just before and just after one rewrite of a simplification, for drawing it.
// Simplify runs again on the tree of the postfix text, which does the same rewrites in the same
// order; at the rewrite asked for, the whole tree is listed as it stands, and once more when
// the rewrite is done, each time with the place of the rewritten node in the listing. The work
// is linear in the size of the tree, whichever rewrite is asked for.
class TRewriteReplay {
public:
    // A tree listed as TTree::Display lists it, and the item of the rewritten node.
    struct TState {
        TOutline Items;
        std::size_t Marked = 0;
    };

    TRewriteReplay(std::string_view postfix, std::size_t rewrite);

    // False when the pass made fewer rewrites; the states are empty then.
    [[nodiscard]] bool Found() const noexcept { return FFound; }
    [[nodiscard]] const TState& Before() const noexcept { return FBefore; }
    [[nodiscard]] const TState& After() const noexcept { return FAfter; }

private:
    TState FBefore;
    TState FAfter;
    bool FFound = false;
};
