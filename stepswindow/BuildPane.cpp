#include "stepswindow/BuildPane.h"

#include "stepswindow/BuildModel.h"
#include "stepswindow/StepsTable.h"
#include "widgets/KeyHint.h"
#include "widgets/StackDrawing.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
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

TBuildPane::TBuildPane(TBuildModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FBack(new QPushButton(tr("&Назад"), this)),
      FForward(new QPushButton(tr("&Вперёд"), this)),
      FPosition(new TValueLabel(tr("Номер шага"), Qt::ElideRight, this)),
      FAction(new TValueLabel(tr("Что сделано"), Qt::ElideNone, this)),
      FStack(new TValueLabel(tr("Стек деревьев"), Qt::ElideRight, this)),
      FTable(new TStepsTable(tr("Таблица построения дерева"), this)), FPicture(new TTreePicture) {
    FPicture->setAccessibleName(tr("Деревья в стеке"));
    FTable->setModel(&FModel);

    QShortcut* left = StepKey(Qt::Key_Left, *this);
    QShortcut* right = StepKey(Qt::Key_Right, *this);
    QShortcut* home = StepKey(Qt::Key_Home, *this);
    QShortcut* end = StepKey(Qt::Key_End, *this);
    connect(FBack, &QPushButton::clicked, this, &TBuildPane::Back);
    connect(FForward, &QPushButton::clicked, this, &TBuildPane::Forward);
    connect(left, &QShortcut::activated, this, &TBuildPane::Back);
    connect(right, &QShortcut::activated, this, &TBuildPane::Forward);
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
    values->addRow(tr("В стеке:"), FStack);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(FTable);
    split->addWidget(FPicture);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(stepping);
    column->addLayout(values);
    column->addWidget(split, 1);

    GoTo(0);
}

int TBuildPane::Current() const {
    return FModel.rowCount() == 0 ? -1 : std::max(0, FTable->currentIndex().row());
}

void TBuildPane::GoTo(int row) {
    const int rows = FModel.rowCount();
    if (rows == 0) {
        ShowStep(-1);
        return;
    }
    FTable->GoTo(std::clamp(row, 0, rows - 1));
}

void TBuildPane::Back() {
    GoTo(Current() - 1);
}

void TBuildPane::Forward() {
    GoTo(Current() + 1);
}

void TBuildPane::ShowStep(int row) {
    const int rows = FModel.rowCount();
    FBack->setEnabled(row > 0);
    FForward->setEnabled(row >= 0 && row + 1 < rows);
    if (row < 0) {
        FPosition->SetValue(tr("Шагов нет"));
        FAction->SetValue({});
        FStack->SetValue({});
        FPicture->SetTree(nullptr, tr("Выражение ещё не преобразовано."));
        return;
    }
    const TStackDrawing stack = TStackDrawing::Of(FModel.Work()->Steps, std::size_t(row));
    FPosition->SetValue(tr("Шаг %1 из %2").arg(row + 1).arg(rows));
    FAction->SetValue(FModel.index(row, TBuildModel::ActionColumn).data().toString());
    QString shown = tr("деревьев: %1").arg(stack.Trees);
    if (stack.Shown < stack.Trees)
        shown += tr("; показаны верхние %1, ниже ещё %2")
                     .arg(stack.Shown)
                     .arg(stack.Trees - stack.Shown);
    if (stack.Cut)
        shown += tr("; у больших деревьев — только верхние уровни");
    FStack->SetValue(shown);
    FPicture->SetTree(stack.Drawing, tr("Стек пуст."));
    FPicture->SetHighlight(stack.Highlight);
}
