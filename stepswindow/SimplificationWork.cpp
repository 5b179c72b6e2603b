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
    return work;
}
