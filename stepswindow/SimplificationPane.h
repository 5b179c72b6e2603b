#pragma once

#include "stepswindow/TreeDrawing.h"

#include <QWidget>
#include <memory>

class QLabel;
class TSimplificationModel;
class TStepsTable;
class TTreePicture;

// The simplification tab: the table of rewrites in the order in which they happened, and the
// tree as it was converted, in which the node of the selected rewrite is marked.
class TSimplificationPane final : public QWidget {
    Q_OBJECT
public:
    TSimplificationPane(TSimplificationModel& model, QWidget* parent = nullptr);

    void SetConvertedTree(std::shared_ptr<const TTreeDrawing> tree);
    [[nodiscard]] TStepsTable& Table() const noexcept { return *FTable; }
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FPicture; }
    [[nodiscard]] QLabel& Summary() const noexcept { return *FSummary; }

private:
    void Summarise();

    TSimplificationModel& FModel;
    QLabel* FSummary;
    TStepsTable* FTable;
    TTreePicture* FPicture;
};
