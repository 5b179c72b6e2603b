#pragma once

#include "widgets/TreeDrawing.h"

#include <QWidget>
#include <memory>

class QLabel;
class TSimplificationModel;
class TStepsTable;
class TTreePicture;
class TValueLabel;

// The simplification tab: the table of rewrites in the order in which they happened, and below
// it the tree twice, side by side: just before the selected rewrite, with the rewritten node
// marked, and just after it, with the node that took its place marked. Without a selection they
// show the tree as converted and as simplified.
class TSimplificationPane final : public QWidget {
    Q_OBJECT
public:
    TSimplificationPane(TSimplificationModel& model, QWidget* parent = nullptr);

    void SetConvertedTree(std::shared_ptr<const TTreeDrawing> tree);
    [[nodiscard]] TStepsTable& Table() const noexcept { return *FTable; }
    // The tree before the selected rewrite, and after it.
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FBefore; }
    [[nodiscard]] TTreePicture& After() const noexcept { return *FAfter; }
    [[nodiscard]] QLabel& Summary() const noexcept { return *FSummary; }
    // What the selected rewrite did and why its rule held; empty without a selection.
    [[nodiscard]] TValueLabel& Action() const noexcept { return *FAction; }
    [[nodiscard]] TValueLabel& Why() const noexcept { return *FWhy; }

private:
    void Summarise();
    // Both trees anew, as converted and as simplified, and the selected rewrite's if any.
    void ShowTrees();
    // The trees around the rewrite of that row, or, for no row, as converted and as simplified.
    void ShowRewrite(int row);

    TSimplificationModel& FModel;
    QLabel* FSummary;
    TValueLabel* FAction;
    TValueLabel* FWhy;
    TStepsTable* FTable;
    QLabel* FBeforeCaption;
    TTreePicture* FBefore;
    QLabel* FAfterCaption;
    TTreePicture* FAfter;
    std::shared_ptr<const TTreeDrawing> FConverted;
};
