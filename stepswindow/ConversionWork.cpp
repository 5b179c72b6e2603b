/*
 * Records the conversion of an infix text and prepares its tree's drawing, rebuilding the tree
 * from the recorded postfix when none is given.
 */
#include "stepswindow/ConversionWork.h"

#include "core/UTree.h"

TConversionWork::TConversionWork(std::string_view infix, const TTree* converted)
    : Steps(infix), Text(QString::fromLatin1(infix.data(), qsizetype(infix.size()))) {
    if (converted) {
        Tree = TTreeDrawing::Of(*converted);
        return;
    }
    TTree tree;
    tree.BuildFromPostfix(Steps.Postfix());
    Tree = TTreeDrawing::Of(tree);
}
