#pragma once

#include "steps/BuildSteps.h"
#include "steps/StackOutline.h"
#include "widgets/TreeDrawing.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The trees on the working stack after a step of the build, as TStackOutline lists them, drawn
// side by side: the bottom of the stack on the left and its top on the right.
struct TStackDrawing {
    // Trees drawn at most, and nodes drawn at most of each.
    static constexpr std::size_t ShownTrees = TStackOutline::ShownTrees;
    static constexpr std::size_t ShownNodes = TStackOutline::ShownNodes;

    // Null when the working stack is empty.
    std::shared_ptr<const TTreeDrawing> Drawing;
    // The node that the step made, in the drawing's preorder; -1 when it made none.
    std::int64_t Highlight = -1;
    // The trees on the working stack, and how many of them are drawn.
    std::size_t Trees = 0;
    std::size_t Shown = 0;
    // Whether a tree is drawn only down to some level.
    bool Cut = false;

    [[nodiscard]] static TStackDrawing Of(const TBuildSteps& steps, std::size_t row);
};
