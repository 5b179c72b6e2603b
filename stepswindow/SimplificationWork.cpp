#include "stepswindow/SimplificationWork.h"

#include "core/UTree.h"
#include "stepswindow/ConversionWork.h"

std::shared_ptr<const TSimplificationWork>
TSimplificationWork::Of(const TConversionWork& conversion, int simplifications,
                        const TTree* simplified) {
    auto work = std::make_shared<TSimplificationWork>();
    work->Simplifications = simplifications;
    if (simplifications == 0)
        return work;
    if (simplifications > 1 && simplified) {
        work->Tree = TTreeDrawing::Of(*simplified);
        return work;
    }
    TTree tree;
    tree.BuildFromPostfix(conversion.Steps.Postfix());
    if (simplifications == 1)
        tree.Simplify(work->Steps);
    else
        tree.Simplify();
    work->Tree = TTreeDrawing::Of(tree);
    Locate(*work, conversion.Steps.Postfix());
    return work;
}

void TSimplificationWork::Locate(TSimplificationWork& work, std::string_view postfix) {
    if (work.Steps.Count() == 0)
        return;
    work.Postfix = postfix;
    TTree converted;
    converted.BuildFromPostfix(postfix);
    work.Places = TRewritePlaces(converted, work.Steps);
}
