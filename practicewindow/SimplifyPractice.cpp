#include "practicewindow/SimplifyPractice.h"

#include "core/SimplificationRules.h"
#include "practicewindow/DrillFeedback.h"
#include "practicewindow/PracticeWords.h"
#include "widgets/KeyHint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// How many rows of a tree the list shows; a learner does not simplify more by hand.
constexpr std::size_t NodeRows = 500;

QString RuleText(const TSimplificationRule& rule) {
    return QStringLiteral("%1: %2")
        .arg(rule.Number)
        .arg(QString::fromUtf8(rule.Pattern.data(), qsizetype(rule.Pattern.size())));
}

} // namespace

TSimplifyPractice::TSimplifyPractice(QWidget* parent)
    : QWidget(parent), FNodes(new QListWidget(this)), FRules(new QComboBox(this)),
      FRewrite(new QPushButton(tr("Переписать"), this)),
      FNothingLeft(new QPushButton(tr("Больше нечего упрощать"), this)),
      FFeedback(new TDrillFeedback(this)) {
    FNodes->setAccessibleName(tr("Узлы дерева"));
    FRules->setAccessibleName(tr("Правило"));
    for (const TSimplificationRule& rule : SimplificationRules)
        FRules->addItem(RuleText(rule), rule.Number);
    FRewrite->setAccessibleName(FRewrite->text());
    FNothingLeft->setAccessibleName(FNothingLeft->text());
    auto* rewrite = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    rewrite->setContext(Qt::WidgetWithChildrenShortcut);
    FRewrite->setToolTip(KeyHint(tr("Переписать выбранный узел по выбранному правилу"),
                                 rewrite->keys() + QList{QKeySequence(Qt::Key_Return)}));
    FRewrite->setDefault(true);
    auto* values = new QFormLayout;
    values->addRow(tr("Дерево:"), FNodes);
    values->addRow(tr("Правило:"), FRules);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FRewrite);
    buttons->addWidget(FNothingLeft);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(values);
    column->addLayout(buttons);
    column->addWidget(FFeedback);
    const auto rewriteChosen = [this] {
        Try({false, std::size_t(std::max(0, FNodes->currentRow())), FRules->currentData().toInt()});
    };
    connect(FRewrite, &QPushButton::clicked, this, rewriteChosen);
    connect(rewrite, &QShortcut::activated, this, rewriteChosen);
    connect(FNodes, &QListWidget::itemActivated, this, rewriteChosen);
    connect(FNothingLeft, &QPushButton::clicked, this, [this] { Try({true, 0, 0}); });
    setFocusProxy(FNodes);
    connect(&FFeedback->HintButton(), &QPushButton::clicked, this, &TSimplifyPractice::Hint);
}

TSimplifyPractice::~TSimplifyPractice() = default;

void TSimplifyPractice::SetExercise(const std::string& infix) {
    FDrill = std::make_unique<TSimplifyDrill>(infix);
    FFeedback->SetMessage(
        tr("Выберите узел, который обход снизу вверх перепишет следующим, и правило."));
    Show();
}

void TSimplifyPractice::Try(const TRewriteMove& move) {
    if (!FDrill || FDrill->Done())
        return;
    const auto refusal = FDrill->Try(move);
    FFeedback->SetMessage(refusal ? tr("Не подходит. %1").arg(TPracticeWords::Cue(*refusal, move))
                                  : QString());
    Show();
    if (FDrill->Done())
        emit Finished();
}

void TSimplifyPractice::Hint() {
    if (!FDrill || FDrill->Done())
        return;
    const TRewriteCue cue = FDrill->Hint();
    FFeedback->SetMessage(tr("Подсказка: %1").arg(TPracticeWords::Cue(cue, cue.Move)));
}

void TSimplifyPractice::Show() {
    const int row = FNodes->currentRow();
    FNodes->clear();
    const TOutline& items = FDrill->Items();
    for (std::size_t node = 0; node < std::min(NodeRows, items.Count()); ++node) {
        const TOutline::Item item = items[node];
        FNodes->addItem(
            QStringLiteral("%1. %2%3")
                .arg(node + 1)
                .arg(QString(2 * (item.Level - 1), QChar(' ')), QString::fromLatin1(item.Text)));
    }
    if (items.Count() > NodeRows)
        FNodes->addItem(tr("… и ещё %1").arg(items.Count() - NodeRows));
    FNodes->setCurrentRow(std::clamp(row, 0, FNodes->count() - 1));
    FRewrite->setEnabled(!FDrill->Done());
    FNothingLeft->setEnabled(!FDrill->Done());
    FFeedback->SetMistakes(FDrill->Mistakes());
}
