#pragma once

#include "core/Outline.h"
#include "steps/BuildSteps.h"

#include <cstddef>
#include <cstdint>

// The trees on the working stack after a step of the build, listed side by side as top-level
// items of one outline, the bottom of the stack first and its top last. However big the text,
// the listing stays small: only the top trees of the stack are listed, and of a big tree only the
// levels nearest its root.
struct TStackOutline {
    // Trees listed at most, and nodes listed at most of each.
    static constexpr std::size_t ShownTrees = 8;
    static constexpr std::size_t ShownNodes = 255;

    TOutline Items;
    // The node that the step made, in the listing's preorder; -1 when it made none.
    std::int64_t Highlight = -1;
    // The trees on the working stack, and how many of them are listed.
    std::size_t Trees = 0;
    std::size_t Shown = 0;
    // Whether a tree is listed only down to some level.
    bool Cut = false;

    [[nodiscard]] static TStackOutline Of(const TBuildSteps& steps, std::size_t row);
};
