#pragma once

#include "steps/RewritePlaces.h"
#include "steps/SimplificationSteps.h"
#include "stepswindow/TreeDrawing.h"

#include <memory>
#include <string>

class TTree;
struct TConversionWork;

// What the steps window shows of the last simplification after a conversion: how many
// simplifications followed it, the rewrites of the last one and the tree they left.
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

    // The converted tree built again and simplified: its one pass rewrites what the window's
    // first simplification did, and any later simplification rewrote nothing. After more than
    // one, the simplified tree given, if any, is drawn instead of being made again.
    [[nodiscard]] static std::shared_ptr<const TSimplificationWork>
    Of(const TConversionWork& conversion, int simplifications, const TTree* simplified = nullptr);

private:
    // Keeps the text of the tree that the recorded rewrites were made on, and their places.
    static void Locate(TSimplificationWork& work, std::string_view postfix);
};
