/*
 * Moves a table's current row by buttons and keys and shows the position. Each move ends in GoTo,
 * which only sets the table's row; the table's currentRowChanged signal then calls ShowStep, so a
 * row picked in the table takes the same path. ShowStep updates the controls and then emits
 * Stepped.
 */
#include "stepswindow/Stepper.h"

#include "stepswindow/StepsTable.h"
#include "widgets/KeyHint.h"
#include "widgets/ValueLabel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {

// Keys that step wherever the focus is in the tab, unless the focused control uses them itself.
QShortcut* StepKey(Qt::Key key, QWidget& pane) {
    auto* shortcut = new QShortcut(QKeySequence(key), &pane);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    return shortcut;
}

} // namespace

TStepper::TStepper(QWidget& pane)
    : QObject(&pane), FBack(new QPushButton(tr("&Назад"), &pane)),
      FForward(new QPushButton(tr("&Вперёд"), &pane)),
      FPosition(new TValueLabel(tr("Номер шага"), Qt::ElideRight, &pane)) {
    QShortcut* left = StepKey(Qt::Key_Left, pane);
    QShortcut* right = StepKey(Qt::Key_Right, pane);
    QShortcut* home = StepKey(Qt::Key_Home, pane);
    QShortcut* end = StepKey(Qt::Key_End, pane);
    connect(FBack, &QPushButton::clicked, this, &TStepper::Back);
    connect(FForward, &QPushButton::clicked, this, &TStepper::Forward);
    connect(left, &QShortcut::activated, this, &TStepper::Back);
    connect(right, &QShortcut::activated, this, &TStepper::Forward);
    connect(home, &QShortcut::activated, this, [this] { GoTo(0); });
    connect(end, &QShortcut::activated, this, [this] { GoTo(Rows() - 1); });
    FBack->setAccessibleName(tr("Назад"));
    FForward->setAccessibleName(tr("Вперёд"));
    FBack->setToolTip(KeyHint(tr("Предыдущий шаг"),
                              {QKeySequence::mnemonic(FBack->text()), left->key(), home->key()}));
    FForward->setToolTip(KeyHint(
        tr("Следующий шаг"), {QKeySequence::mnemonic(FForward->text()), right->key(), end->key()}));
}

void TStepper::Follow(TStepsTable& table) {
    FTable = &table;
    // The table must have its model by now, since both connections are made to the objects it
    // holds at this moment.
    connect(table.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowStep(current.row()); });
    connect(table.model(), &QAbstractItemModel::modelReset, this, [this] { GoTo(0); });
    GoTo(0);
}

QHBoxLayout* TStepper::Row() {
    auto* row = new QHBoxLayout;
    row->addWidget(FBack);
    row->addWidget(FForward);
    row->addWidget(FPosition, 1);
    return row;
}

int TStepper::Rows() const {
    return FTable ? FTable->model()->rowCount() : 0;
}

int TStepper::Current() const {
    // Rows without a current one count as standing on the first.
    return Rows() == 0 ? -1 : std::max(0, FTable->currentIndex().row());
}

void TStepper::GoTo(int row) {
    const int rows = Rows();
    // The table ignores GoTo when it is empty and would signal nothing, so the empty state is
    // shown directly.
    if (rows == 0) {
        ShowStep(-1);
        return;
    }
    // With 12 rows, Back from row 0 asks for -1 and stays at 0, and Forward from row 11 asks for
    // 12 and stays at 11.
    FTable->GoTo(std::clamp(row, 0, rows - 1));
}

void TStepper::Back() {
    GoTo(Current() - 1);
}

void TStepper::Forward() {
    GoTo(Current() + 1);
}

void TStepper::ShowStep(int row) {
    const int rows = Rows();
    FBack->setEnabled(row > 0);
    // Row 11 of 12 gives 12 < 12, so Forward is off at the last step; row -1 turns both buttons
    // off.
    FForward->setEnabled(row >= 0 && row + 1 < rows);
    FPosition->SetValue(row < 0 ? tr("Шагов нет") : tr("Шаг %1 из %2").arg(row + 1).arg(rows));
    emit Stepped(row);
}
