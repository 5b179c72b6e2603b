#include "stepswindow/ConversionPane.h"

#include "stepswindow/ConversionModel.h"
#include "stepswindow/StepsTable.h"
#include "widgets/KeyHint.h"
#include "widgets/MarkedText.h"
#include "widgets/StackColumn.h"
#include "widgets/ValueLabel.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Keys that step wherever the focus is in the tab, unless the focused control uses them itself.
QShortcut* StepKey(Qt::Key key, QWidget& pane) {
    auto* shortcut = new QShortcut(QKeySequence(key), &pane);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    return shortcut;
}

} // namespace

TConversionPane::TConversionPane(TConversionModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FText(new TMarkedText(tr("Преобразуемое выражение"), this)),
      FStack(new TStackColumn(this)), FBack(new QPushButton(tr("&Назад"), this)),
      FForward(new QPushButton(tr("&Вперёд"), this)),
      FPosition(new TValueLabel(tr("Номер шага"), Qt::ElideRight, this)),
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
    FPosition->setMinimumWidth(FPosition->fontMetrics().horizontalAdvance(
        tr("Шаг %1 из %2").arg(LongestStepNumber).arg(LongestStepNumber)));
    FText->setMinimumWidth(FText->fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                           (2 * LeastReach + 3));
    auto* stackCaption = new QLabel(tr("Стек:"), this);
    stackCaption->setBuddy(FStack);

    FTable->setModel(&FModel);
    // The newest entries of the stack and the last characters written are the ones that the
    // step changed.
    FTable->SetElidedAtStart({TConversionModel::StackColumn, TConversionModel::WrittenColumn});

    QShortcut* left = StepKey(Qt::Key_Left, *this);
    QShortcut* right = StepKey(Qt::Key_Right, *this);
    QShortcut* home = StepKey(Qt::Key_Home, *this);
    QShortcut* end = StepKey(Qt::Key_End, *this);
    connect(FBack, &QPushButton::clicked, this, &TConversionPane::Back);
    connect(FForward, &QPushButton::clicked, this, &TConversionPane::Forward);
    connect(left, &QShortcut::activated, this, &TConversionPane::Back);
    connect(right, &QShortcut::activated, this, &TConversionPane::Forward);
    connect(home, &QShortcut::activated, this, [this] { GoTo(0); });
    connect(end, &QShortcut::activated, this, [this] { GoTo(FModel.rowCount() - 1); });
    FBack->setAccessibleName(tr("Назад"));
    FForward->setAccessibleName(tr("Вперёд"));
    FBack->setToolTip(KeyHint(tr("Предыдущий шаг"),
                              {QKeySequence::mnemonic(FBack->text()), left->key(), home->key()}));
    FForward->setToolTip(KeyHint(
        tr("Следующий шаг"), {QKeySequence::mnemonic(FForward->text()), right->key(), end->key()}));
    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowStep(current.row()); });
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] { GoTo(0); });

    auto* stepping = new QHBoxLayout;
    stepping->addWidget(FBack);
    stepping->addWidget(FForward);
    stepping->addWidget(FPosition, 1);
    auto* values = new QFormLayout;
    values->addRow(tr("Что сделано:"), FAction);
    values->addRow(tr("Почему:"), FWhy);
    values->addRow(tr("Записано:"), FWritten);
    auto* text = new QVBoxLayout;
    text->addWidget(caption);
    text->addWidget(FText);
    text->addLayout(stepping);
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

    GoTo(0);
}

int TConversionPane::Current() const {
    return FModel.rowCount() == 0 ? -1 : std::max(0, FTable->currentIndex().row());
}

void TConversionPane::GoTo(int row) {
    const int rows = FModel.rowCount();
    if (rows == 0) {
        ShowStep(-1);
        return;
    }
    FTable->GoTo(std::clamp(row, 0, rows - 1));
}

void TConversionPane::Back() {
    GoTo(Current() - 1);
}

void TConversionPane::Forward() {
    GoTo(Current() + 1);
}

void TConversionPane::ShowStep(int row) {
    const int rows = FModel.rowCount();
    FBack->setEnabled(row > 0);
    FForward->setEnabled(row >= 0 && row + 1 < rows);
    if (row < 0) {
        FText->SetMessage(tr("Выражение ещё не преобразовано."));
        FStack->SetStack({}, false);
        FPosition->SetValue(tr("Шагов нет"));
        FAction->SetValue({});
        FWhy->SetValue({});
        FWritten->SetValue({});
        return;
    }
    FText->SetText(FModel.Text(), FModel.Position(row));
    const auto [stack, elided] = FModel.Stack(row);
    FStack->SetStack(stack, elided);
    FPosition->SetValue(tr("Шаг %1 из %2").arg(row + 1).arg(rows));
    FAction->SetValue(FModel.index(row, TConversionModel::ActionColumn).data().toString());
    FWhy->SetValue(FModel.index(row, TConversionModel::WhyColumn).data().toString());
    FWritten->SetValue(FModel.index(row, TConversionModel::WrittenColumn).data().toString());
}
