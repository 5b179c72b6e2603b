#include "stepswindow/ConversionWork.h"

#include "core/UTree.h"

TConversionWork::TConversionWork(std::string_view infix)
    : Steps(infix), Text(QString::fromLatin1(infix.data(), qsizetype(infix.size()))) {
    TTree tree;
    tree.BuildFromPostfix(Steps.Postfix());
    Tree = TTreeDrawing::Of(tree);
}
