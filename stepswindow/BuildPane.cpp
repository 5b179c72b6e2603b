/*
 * Shows one build step at a time, as a table row, two lines of text and a picture of the stack.
 * The stepper owns the current row; the pane's navigation methods only forward to it, and its
 * Stepped signal leads to ShowStep, which refreshes the labels and the picture from the model's
 * record.
 */
#include "stepswindow/BuildPane.h"

#include "stepswindow/BuildModel.h"
#include "stepswindow/Stepper.h"
#include "stepswindow/StepsTable.h"
#include "widgets/StackDrawing.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TBuildPane::TBuildPane(TBuildModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FStepper(new TStepper(*this)),
      FAction(new TValueLabel(tr("Что сделано"), Qt::ElideNone, this)),
      FStack(new TValueLabel(tr("Стек деревьев"), Qt::ElideRight, this)),
      FTable(new TStepsTable(tr("Таблица построения дерева"), this)), FPicture(new TTreePicture) {
    FPicture->setAccessibleName(tr("Деревья в стеке"));
    FTable->setModel(&FModel);

    // Connected before Follow below, so that no step reported from then on is missed.
    connect(FStepper, &TStepper::Stepped, this, &TBuildPane::ShowStep);

    auto* values = new QFormLayout;
    values->addRow(tr("Что сделано:"), FAction);
    values->addRow(tr("В стеке:"), FStack);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(FTable);
    // The picture was created without a parent; the splitter takes ownership of it here.
    split->addWidget(FPicture);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(FStepper->Row());
    column->addLayout(values);
    column->addWidget(split, 1);

    FStepper->Follow(*FTable);
}

TValueLabel& TBuildPane::Position() const noexcept {
    return FStepper->Position();
}

QPushButton& TBuildPane::BackButton() const noexcept {
    return FStepper->BackButton();
}

QPushButton& TBuildPane::ForwardButton() const noexcept {
    return FStepper->ForwardButton();
}

int TBuildPane::Current() const {
    return FStepper->Current();
}

void TBuildPane::GoTo(int row) {
    FStepper->GoTo(row);
}

void TBuildPane::Back() {
    FStepper->Back();
}

void TBuildPane::Forward() {
    FStepper->Forward();
}

void TBuildPane::ShowStep(int row) {
    // A negative row means no steps. The model may then have no record at all, so this must return
    // before Work() is dereferenced.
    if (row < 0) {
        FAction->SetValue({});
        FStack->SetValue({});
        FPicture->SetTree(nullptr, tr("Выражение ещё не преобразовано."));
        return;
    }
    const TStackDrawing stack = TStackDrawing::Of(FModel.Work()->Steps, std::size_t(row));
    // Read through the model, so the label carries the same text as the table's cell.
    FAction->SetValue(FModel.index(row, TBuildModel::ActionColumn).data().toString());
    QString shown = tr("деревьев: %1").arg(stack.Trees);
    // With 11 trees on the stack and 8 of them drawn, the label adds that the top 8 are shown and
    // 3 more lie below.
    if (stack.Shown < stack.Trees)
        shown += tr("; показаны верхние %1, ниже ещё %2")
                     .arg(stack.Shown)
                     .arg(stack.Trees - stack.Shown);
    if (stack.Cut)
        shown += tr("; у больших деревьев — только верхние уровни");
    FStack->SetValue(shown);
    FPicture->SetTree(stack.Drawing, tr("Стек пуст."));
    // The highlight comes from the same TStackDrawing as the picture, so it is set once that
    // drawing is in place.
    FPicture->SetHighlight(stack.Highlight);
}
