/*
 * Copies the figures of the stack's outline and builds a drawing from its items only when at least
 * one tree is shown.
 */
#include "widgets/StackDrawing.h"

#include "steps/StackOutline.h"

TStackDrawing TStackDrawing::Of(const TBuildSteps& steps, std::size_t row) {
    const TStackOutline listed = TStackOutline::Of(steps, row);
    TStackDrawing stack;
    stack.Highlight = listed.Highlight;
    stack.Trees = listed.Trees;
    stack.Shown = listed.Shown;
    stack.Cut = listed.Cut;
    if (listed.Shown > 0)
        stack.Drawing = TTreeDrawing::Of(listed.Items);
    return stack;
}
