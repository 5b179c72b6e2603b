/*
 * Lays out the conversion tab and keeps its views on one step. The stepper holds the current row:
 * the pane's navigation methods pass their calls to it, and its Stepped signal brings the row back
 * to ShowStep, which fills the marked text, the stack column and the three labels from the model.
 * The table is set on the same model, so both halves of the tab speak of the same rows.
 */
#include "stepswindow/ConversionPane.h"

#include "stepswindow/ConversionModel.h"
#include "stepswindow/Stepper.h"
#include "stepswindow/StepsTable.h"
#include "widgets/MarkedText.h"
#include "widgets/StackColumn.h"
#include "widgets/ValueLabel.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The pane keeps a reference to the model, so the model must outlive it. Members are initialised
// in the order the header declares them: FStepper exists before FTable, and is given the table at
// the end of the body.
TConversionPane::TConversionPane(TConversionModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FText(new TMarkedText(tr("Преобразуемое выражение"), this)),
      FStack(new TStackColumn(this)), FStepper(new TStepper(*this)),
      FAction(new TValueLabel(tr("Что сделано"), Qt::ElideNone, this)),
      FWhy(new TValueLabel(tr("Почему"), Qt::ElideNone, this)),
      FWritten(new TValueLabel(tr("Записано"), Qt::ElideLeft, this)),
      FTable(new TStepsTable(tr("Таблица преобразования"), this)) {
    auto* caption = new QLabel(tr("Преобразуемое выражение:"), this);
    caption->setBuddy(FText);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(mono.pointSizeF() * 1.4);
    FText->setFont(mono);
    FWritten->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // However narrow the window, the step number is shown whole, and the converted text with
    // a few characters on either side of the marked one.
    Position().setMinimumWidth(Position().fontMetrics().horizontalAdvance(
        tr("Шаг %1 из %2").arg(LongestStepNumber).arg(LongestStepNumber)));
    // With a reach of 8 this is 2 * 8 + 3 = 19 character widths: 8 on either side, the marked one,
    // and 2 to spare.
    FText->setMinimumWidth(FText->fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                           (2 * LeastReach + 3));
    auto* stackCaption = new QLabel(tr("Стек:"), this);
    stackCaption->setBuddy(FStack);

    FTable->setModel(&FModel);
    // The newest entries of the stack and the last characters written are the ones that the
    // step changed.
    FTable->SetElidedAtStart({TConversionModel::StackColumn, TConversionModel::WrittenColumn});

    // Connected before Follow() below, so that a step reported while the stepper takes up the
    // table would already reach ShowStep.
    connect(FStepper, &TStepper::Stepped, this, &TConversionPane::ShowStep);

    auto* values = new QFormLayout;
    values->addRow(tr("Что сделано:"), FAction);
    values->addRow(tr("Почему:"), FWhy);
    values->addRow(tr("Записано:"), FWritten);
    auto* text = new QVBoxLayout;
    text->addWidget(caption);
    text->addWidget(FText);
    text->addLayout(FStepper->Row());
    text->addLayout(values);
    text->addStretch();
    auto* stack = new QVBoxLayout;
    stack->addWidget(stackCaption);
    stack->addWidget(FStack, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(text, 1);
    top->addLayout(stack);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(FTable, 1);

    FStepper->Follow(*FTable);
}

TValueLabel& TConversionPane::Position() const noexcept {
    return FStepper->Position();
}

QPushButton& TConversionPane::BackButton() const noexcept {
    return FStepper->BackButton();
}

QPushButton& TConversionPane::ForwardButton() const noexcept {
    return FStepper->ForwardButton();
}

int TConversionPane::Current() const {
    return FStepper->Current();
}

void TConversionPane::GoTo(int row) {
    FStepper->GoTo(row);
}

void TConversionPane::Back() {
    FStepper->Back();
}

void TConversionPane::Forward() {
    FStepper->Forward();
}

// Takes a row of the model. A negative row means that there are no steps: the text gives way to a
// message and the stack and labels are emptied, so that nothing of an earlier conversion stays on
// show.
void TConversionPane::ShowStep(int row) {
    if (row < 0) {
        FText->SetMessage(tr("Выражение ещё не преобразовано."));
        FStack->SetStack({}, false);
        FAction->SetValue({});
        FWhy->SetValue({});
        FWritten->SetValue({});
        return;
    }
    FText->SetText(FModel.Text(), FModel.Position(row));
    const auto [stack, elided] = FModel.Stack(row);
    FStack->SetStack(stack, elided);
    // The labels take the display text of the model's cells, so the wording is made in the model
    // and agrees with the table's row.
    FAction->SetValue(FModel.index(row, TConversionModel::ActionColumn).data().toString());
    FWhy->SetValue(FModel.index(row, TConversionModel::WhyColumn).data().toString());
    FWritten->SetValue(FModel.index(row, TConversionModel::WrittenColumn).data().toString());
}
