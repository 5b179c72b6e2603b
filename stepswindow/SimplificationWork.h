#pragma once

#include "steps/RewritePlaces.h"
#include "steps/SimplificationSteps.h"
#include "widgets/TreeDrawing.h"

#include <memory>
#include <string>

struct TConversionWork;

// What the steps window shows of the simplifications after a conversion: how many followed it,
// the rewrites of the first, which did all the work, and the tree they left.
struct TSimplificationWork {
    // 0 while none has.
    int Simplifications = 0;
    TSimplificationSteps Steps;
    // Where each rewrite took place.
    TRewritePlaces Places;
    // The postfix text of the tree that the rewrites were made on, for replaying them.
    std::string Postfix;
    // Null while the tree has not been simplified.
    std::shared_ptr<const TTreeDrawing> Tree;

    // The converted tree built again and simplified once: that pass rewrites what the window's
    // first simplification did, and any later simplification rewrote nothing, so its rewrites
    // are the work of every simplification since the conversion.
    [[nodiscard]] static std::shared_ptr<const TSimplificationWork>
    Of(const TConversionWork& conversion, int simplifications);

private:
    // Keeps the text of the tree that the recorded rewrites were made on, and their places.
    static void Locate(TSimplificationWork& work, std::string_view postfix);
};
