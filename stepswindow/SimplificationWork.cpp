/*
 * Rebuilds the converted tree from its postfix text and simplifies it, recording the rewrites, the
 * tree they leave and their places. Without simplifications only the count is set.
 */
#include "stepswindow/SimplificationWork.h"

#include "core/UTree.h"
#include "stepswindow/ConversionWork.h"

std::shared_ptr<const TSimplificationWork>
TSimplificationWork::Of(const TConversionWork& conversion, int simplifications) {
    auto work = std::make_shared<TSimplificationWork>();
    work->Simplifications = simplifications;
    if (simplifications == 0)
        return work;
    TTree tree;
    tree.BuildFromPostfix(conversion.Steps.Postfix());
    tree.Simplify(work->Steps);
    work->Tree = TTreeDrawing::Of(tree);
    Locate(*work, conversion.Steps.Postfix());
    return work;
}

void TSimplificationWork::Locate(TSimplificationWork& work, std::string_view postfix) {
    if (work.Steps.Count() == 0)
        return;
    work.Postfix = postfix;
    // Simplify has already changed the tree in Of, so the places are looked up on a fresh one.
    TTree converted;
    converted.BuildFromPostfix(postfix);
    work.Places = TRewritePlaces(converted, work.Steps);
}
