/*
 * Lays out the simplification drill and turns the chosen row and rule into a move for FTaker.
 * FTaker is given the wording for refusals and hints, and callbacks that redraw through Show and
 * emit Finished. SetExercise starts a drill, and Show then rebuilds the list and the picture from
 * the drill's current tree. The index of a node's row serves as the node index in the move and as
 * the highlight in the picture, so the list must keep the tree's order.
 */
#include "practicewindow/SimplifyPractice.h"

#include "core/SimplificationRules.h"
#include "explain/PracticeWords.h"
#include "practicewindow/DrillFeedback.h"
#include "widgets/KeyHint.h"
#include "widgets/TreeDrawing.h"
#include "widgets/TreePicture.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// How many rows of a tree the list shows; a learner does not simplify more by hand.
constexpr std::size_t NodeRows = 500;

// The pattern is given with its length, so it needs no terminating zero, and it is filled in last,
// so a percent sign in it is not read as a marker.
QString RuleText(const TSimplificationRule& rule) {
    return QStringLiteral("%1: %2")
        .arg(rule.Number)
        .arg(QString::fromUtf8(rule.Pattern.data(), qsizetype(rule.Pattern.size())));
}

} // namespace

// FTaker is declared after the widgets and so is built after them; it needs FFeedback to exist
// already when it is given a reference to it.
TSimplifyPractice::TSimplifyPractice(QWidget* parent)
    : QWidget(parent), FNodes(new QListWidget(this)), FPicture(new TTreePicture(this)),
      FRules(new QListWidget(this)), FRewrite(new QPushButton(tr("Переписать"), this)),
      FNothingLeft(new QPushButton(tr("Больше нечего упрощать"), this)),
      FFeedback(new TDrillFeedback(this)),
      FTaker(
          *this, *FFeedback,
          {[](const TRewriteCue& refusal, const TRewriteMove& move) {
               return tr("Не подходит. %1")
                   .arg(QString::fromStdString(
                       TPracticeWords::Sentence(TPracticeWords::Cue(refusal, move))));
           },
           [](const TRewriteCue& cue) {
               // A hint has no refused move, so the right move from the cue stands in for the one
               // tried.
               return tr("Подсказка: %1")
                   .arg(QString::fromStdString(
                       TPracticeWords::AfterColon(TPracticeWords::Cue(cue, cue.Move))));
           }},
          [this] { Show(); }, [this] { emit Finished(); }) {
    FNodes->setAccessibleName(tr("Узлы дерева"));
    FRules->setAccessibleName(tr("Правило"));
    FPicture->setAccessibleName(tr("Рисунок дерева"));
    FPicture->SetNumbered(true);
    FPicture->setMinimumHeight(150);
    // The node picked in the list is the node ringed in the picture.
    connect(FNodes, &QListWidget::currentRowChanged, FPicture,
            [this](int row) { FPicture->SetHighlight(row); });
    // A list rather than a drop-down: all the rules in sight, and the list keeps its name for a
    // screen reader, which reads the rule chosen as its current item.
    for (const TSimplificationRule& rule : SimplificationRules) {
        // Giving the list as parent also adds the item to it and makes the list its owner.
        auto* item = new QListWidgetItem(RuleText(rule), FRules);
        // The rule's number travels with the item, so the move does not depend on the row or on
        // the text shown.
        item->setData(Qt::UserRole, rule.Number);
    }
    FRules->setCurrentRow(0);
    // Just high enough for every rule without scrolling: 10 rows of 20 pixels with a frame of 1
    // make 202.
    FRules->setMaximumHeight(FRules->sizeHintForRow(0) * FRules->count() +
                             2 * FRules->frameWidth());
    // Node numbers and levels line up in columns only in a font of one width.
    FNodes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FRewrite->setAccessibleName(FRewrite->text());
    FNothingLeft->setAccessibleName(FNothingLeft->text());
    auto* rewrite = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    // The shortcut works while the focus is on this widget or inside it, and so does not act from
    // elsewhere in the window.
    rewrite->setContext(Qt::WidgetWithChildrenShortcut);
    FRewrite->setToolTip(KeyHint(tr("Переписать выбранный узел по выбранному правилу"),
                                 rewrite->keys() + QList{QKeySequence(Qt::Key_Return)}));
    FRewrite->setDefault(true);
    auto* values = new QFormLayout;
    auto* tree = new QHBoxLayout;
    tree->addWidget(FNodes, 1);
    tree->addWidget(FPicture, 2);
    values->addRow(tr("Дерево:"), tree);
    values->addRow(tr("Правило:"), FRules);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FRewrite);
    buttons->addWidget(FNothingLeft);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(values, 1);
    column->addLayout(buttons);
    column->addWidget(FFeedback);
    const auto rewriteChosen = [this] {
        const QListWidgetItem* rule = FRules->currentItem();
        // With no current row the list gives -1, which as std::size_t would be a huge index, so it
        // is raised to 0 first. With no rule chosen, 0 is sent.
        FTaker.Try({false, std::size_t(std::max(0, FNodes->currentRow())),
                    rule ? rule->data(Qt::UserRole).toInt() : 0});
    };
    connect(FRewrite, &QPushButton::clicked, this, rewriteChosen);
    connect(rewrite, &QShortcut::activated, this, rewriteChosen);
    // Enter or a double click on a row, as the platform has it, does the same as the button, in
    // either list.
    connect(FNodes, &QListWidget::itemActivated, this, rewriteChosen);
    connect(FRules, &QListWidget::itemActivated, this, rewriteChosen);
    // The first field marks the claim that nothing is left to simplify; the node and rule are only
    // fillers here.
    connect(FNothingLeft, &QPushButton::clicked, this, [this] { FTaker.Try({true, 0, 0}); });
    setFocusProxy(FNodes);
}

TSimplifyPractice::~TSimplifyPractice() = default;

void TSimplifyPractice::SetExercise(const std::string& infix) {
    FTaker.Start(infix,
                 tr("Выберите узел, который обход снизу вверх перепишет следующим, и правило."));
}

// Needs a drill to exist, since Drill() is dereferenced without a check.
void TSimplifyPractice::Show() {
    // Read before clear(), which loses the current row.
    const int row = FNodes->currentRow();
    FPicture->SetTree(TTreeDrawing::Of(Drill()->Items()));
    FNodes->clear();
    const TOutline& items = Drill()->Items();
    const std::size_t rows = std::min(NodeRows, items.Count());
    // The numbers right-aligned, so that the indents that show the levels line up.
    const int digits = int(QString::number(rows).size());
    // Only the first NodeRows nodes get rows, which bounds the work for a huge tree; the picture
    // is given the whole tree.
    for (std::size_t node = 0; node < rows; ++node) {
        const TOutline::Item item = items[node];
        const QString text = QString::fromLatin1(item.Text);
        // This row is the list item and hides the saved index inside the loop. Levels start at 1,
        // so a node of level 3 is indented by 4 blanks; with 120 rows the number 7 is padded to
        // three places.
        auto* row = new QListWidgetItem(QStringLiteral("%1. %2%3")
                                            .arg(node + 1, digits)
                                            .arg(QString(2 * (item.Level - 1), QChar(' ')), text),
                                        FNodes);
        // A screen reader skips the indent: the level is said in words.
        row->setData(Qt::AccessibleTextRole,
                     tr("%1. %2, уровень %3").arg(node + 1).arg(text).arg(item.Level));
    }
    // A tree of 620 nodes ends with a row that says 120 more.
    if (items.Count() > NodeRows)
        FNodes->addItem(tr("… и ещё %1").arg(items.Count() - NodeRows));
    // Keeps the learner's place, or the last row if the tree has shrunk: row 6 of a list now 3
    // long becomes row 2. The first time, -1 becomes 0. Setting the row also rings its node in the
    // picture, which already holds the new tree.
    FNodes->setCurrentRow(std::clamp(row, 0, FNodes->count() - 1));
    FTaker.ShowProgress();
    // Set either way each time, so a drill that is not done has its buttons enabled again.
    FRewrite->setEnabled(!Drill()->Done());
    FNothingLeft->setEnabled(!Drill()->Done());
}
