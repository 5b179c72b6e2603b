/*
 * Shows the rewrites of a simplification as a table with a tree picture on each side of the
 * selected one. Two signals drive it: a change of the table's current row leads to ShowRewrite,
 * and a reset of the model leads to ShowTrees and Summarise. ShowTrees first puts up the converted
 * and the simplified tree, then hands over to ShowRewrite if a row is current; ShowRewrite goes
 * back to ShowTrees when there is no such row. The converted tree arrives separately through
 * SetConvertedTree, while the rest is read from the model.
 */
#include "stepswindow/SimplificationPane.h"

#include "steps/RewriteReplay.h"
#include "stepswindow/SimplificationModel.h"
#include "stepswindow/StepsTable.h"
#include "widgets/TreeOverview.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"

#include <QFormLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// A picture under its caption.
QWidget* Captioned(QLabel* caption, TTreePicture* picture) {
    // Made without a parent: the splitter it is added to takes it over, and its layout makes the
    // caption and the picture its children.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    caption->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(caption);
    column->addWidget(picture, 1);
    return box;
}

} // namespace

TSimplificationPane::TSimplificationPane(TSimplificationModel& model, QWidget* parent)
    : QWidget(parent), FModel(model), FSummary(new QLabel(this)),
      FAction(new TValueLabel(tr("Что сделано"), Qt::ElideNone, this)),
      FWhy(new TValueLabel(tr("Почему"), Qt::ElideNone, this)),
      FTable(new TStepsTable(tr("Таблица упрощения"), this)), FBeforeCaption(new QLabel),
      FBefore(new TTreePicture), FAfterCaption(new QLabel), FAfter(new TTreePicture) {
    FSummary->setAccessibleName(tr("Итог упрощения"));
    FSummary->setWordWrap(true);
    FSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Comes after the interaction flags, because setting those gives a label a focus policy of its
    // own; strong focus lets Tab reach the summary.
    FSummary->setFocusPolicy(Qt::StrongFocus);
    FBefore->setAccessibleName(tr("Дерево до перезаписи"));
    FAfter->setAccessibleName(tr("Дерево после перезаписи"));
    FBefore->Overview().setAccessibleName(tr("Обзор дерева до перезаписи"));
    FAfter->Overview().setAccessibleName(tr("Обзор дерева после перезаписи"));
    FBeforeCaption->setAccessibleName(tr("Что показано до"));
    FAfterCaption->setAccessibleName(tr("Что показано после"));
    // Must come before the connections below: setting a model gives the view a new selection
    // model, and the table connects its own reset handler here. Slots run in the order of
    // connection, so by the time ShowTrees runs on a reset the table has already picked its kept
    // row again.
    FTable->setModel(&FModel);
    // The subtrees are cut in the middle already; their ends show how they close.
    FTable->SetElidedAtStart(
        {TSimplificationModel::BeforeColumn, TSimplificationModel::AfterColumn});

    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                ShowRewrite(current.isValid() ? current.row() : -1);
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] {
        ShowTrees();
        Summarise();
    });

    auto* trees = new QSplitter(Qt::Horizontal);
    trees->addWidget(Captioned(FBeforeCaption, FBefore));
    trees->addWidget(Captioned(FAfterCaption, FAfter));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(FTable);
    split->addWidget(trees);
    // Only the trees have a stretch factor, so extra height goes to them and not to the table.
    split->setStretchFactor(1, 1);
    auto* values = new QFormLayout;
    values->addRow(tr("Что сделано:"), FAction);
    values->addRow(tr("Почему:"), FWhy);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FSummary);
    column->addLayout(values);
    column->addWidget(split, 1);
    // The model may hold a work already, and no reset will announce it, so the first display is
    // made by hand.
    ShowTrees();
    Summarise();
}

void TSimplificationPane::SetConvertedTree(std::shared_ptr<const TTreeDrawing> tree) {
    // Stored before the selection is cleared, since clearing it can call ShowRewrite at once,
    // which draws FConverted.
    FConverted = std::move(tree);
    // The rewrites shown were made on the tree before.
    FTable->setCurrentIndex({});
    // If no row was current, clearing the index signals nothing, so the new tree has to be shown
    // from here.
    ShowTrees();
}

void TSimplificationPane::ShowTrees() {
    const TSimplificationWork* work = FModel.Work();
    FBeforeCaption->setText(tr("Как преобразовано"));
    FAfterCaption->setText(tr("После упрощения"));
    FBefore->SetTree(FConverted);
    // Three cases: a simplified tree is drawn, a work without a tree gets the hint to simplify,
    // and no work at all leaves the picture without a message.
    if (work && work->Tree)
        FAfter->SetTree(work->Tree);
    else
        FAfter->SetTree(nullptr, work ? tr("Дерево ещё не упрощалось: нажмите «Упростить "
                                           "выражение» в главном окне.")
                                      : QString());
    // A valid current index lies within the model's rows, so ShowRewrite does not turn back to
    // ShowTrees and the two calls come to an end.
    const QModelIndex current = FTable->currentIndex();
    if (current.isValid())
        ShowRewrite(current.row());
}

void TSimplificationPane::ShowRewrite(int row) {
    const TSimplificationWork* work = FModel.Work();
    if (row < 0 || row >= FModel.rowCount() || !work) {
        FAction->SetValue({});
        FWhy->SetValue({});
        return ShowTrees();
    }
    // Read through the model, so that the texts here are the whole texts of the table's cells,
    // even where the table elides them.
    const auto cell = [&](int column) { return FModel.index(row, column).data().toString(); };
    FAction->SetValue(tr("правило %1; %2: %3 → %4")
                          .arg(cell(TSimplificationModel::RuleColumn),
                               cell(TSimplificationModel::WhereColumn),
                               cell(TSimplificationModel::BeforeColumn),
                               cell(TSimplificationModel::AfterColumn)));
    FWhy->SetValue(cell(TSimplificationModel::WhyColumn));
    // Numbered as in the table's number column: row 0 is rewrite 1.
    FBeforeCaption->setText(tr("До перезаписи %1").arg(row + 1));
    FAfterCaption->setText(tr("После перезаписи %1").arg(row + 1));
    // A tree too big to draw keeps its message.
    if (!FConverted || FConverted->TooBigToDraw())
        return;
    const TRewriteReplay replay(work->Postfix, std::size_t(row));
    // Without a replayed tree the converted one stands in, and At gives the node's index in just
    // that tree.
    if (!replay.Found())
        return FBefore->ShowTree(FConverted, FModel.At(row));
    // The index marked here belongs to the replayed tree, not to the converted one, so it goes
    // with these items only.
    FBefore->ShowTree(TTreeDrawing::Of(replay.Before().Items),
                      std::int64_t(replay.Before().Marked));
    FAfter->ShowTree(TTreeDrawing::Of(replay.After().Items), std::int64_t(replay.After().Marked));
}

void TSimplificationPane::Summarise() {
    const int rewrites = FModel.rowCount();
    const int simplifications = FModel.Simplifications();
    QString summary;
    // The order of the tests matters: the row count says something only once a simplification has
    // run. With 2 simplifications and 5 rows the last text is chosen and names 5; with 0 rows the
    // third is, however many simplifications ran.
    if (simplifications < 0)
        summary = tr("Выражение ещё не преобразовано.");
    else if (simplifications == 0)
        summary = tr("После последнего преобразования дерево ещё не упрощалось.");
    else if (rewrites == 0)
        summary = tr("Ни одно правило не подошло: дерево осталось как было.");
    else if (simplifications == 1)
        summary = tr("Перезаписей: %1, снизу вверх, в порядке обхода. Выберите строку, чтобы "
                     "увидеть дерево до и после неё.")
                      .arg(rewrites);
    else
        // The first pass after a conversion does all the work; its rows stay.
        summary = tr("Последнее упрощение ничего не переписало. В таблице — перезаписи первого "
                     "упрощения после преобразования: %1, снизу вверх, в порядке обхода.")
                      .arg(rewrites);
    FSummary->setText(summary);
    // The name says what the label is; what it says is heard as its description.
    FSummary->setAccessibleDescription(summary);
}
