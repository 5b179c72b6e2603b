#include "practicewindow/BuildPractice.h"

#include "practicewindow/DrillFeedback.h"
#include "practicewindow/PracticeWords.h"
#include "widgets/KeyHint.h"
#include "widgets/MarkedText.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// How much of a tree's text a list row or a button shows; the rest is elided.
constexpr qsizetype TreeTextLimit = 60;

QString TreeText(const TTree& tree) {
    const std::string text = tree.ToInfix();
    if (qsizetype(text.size()) <= TreeTextLimit)
        return QString::fromLatin1(text);
    return QString::fromLatin1(text.substr(0, TreeTextLimit)) + QChar(0x2026);
}

QString Caption(TBuildMove move) {
    switch (move) {
    case TBuildMove::LeafPush:
        return TBuildPractice::tr("Лист в стек");
    case TBuildMove::NodeFromTwo:
        return TBuildPractice::tr("Узел из двух верхних");
    case TBuildMove::RightIsTop:
        return TBuildPractice::tr("Правый операнд — верхнее дерево");
    case TBuildMove::RightIsSecond:
        break;
    }
    return TBuildPractice::tr("Правый операнд — второе сверху");
}

std::array<QPushButton*, std::size(BuildMoves)> MoveButtons(QWidget* parent) {
    std::array<QPushButton*, std::size(BuildMoves)> buttons{};
    for (std::size_t move = 0; move < buttons.size(); ++move)
        buttons[move] = new QPushButton(Caption(BuildMoves[move]), parent);
    return buttons;
}

} // namespace

TBuildPractice::TBuildPractice(QWidget* parent)
    : QWidget(parent), FMoves(MoveButtons(this)),
      FText(new TMarkedText(tr("Обратная запись"), this)), FTrees(new QListWidget(this)),
      FFeedback(new TDrillFeedback(this)) {
    FTrees->setAccessibleName(tr("Стек деревьев, верхнее первым"));
    auto* values = new QFormLayout;
    values->addRow(tr("Обратная запись:"), FText);
    values->addRow(tr("Стек деревьев:"), FTrees);
    auto* buttons = new QGridLayout;
    int key = 0;
    for (const TBuildMove move : BuildMoves) {
        QPushButton* button = FMoves[std::size_t(key)];
        button->setAccessibleName(Caption(move));
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        button->setToolTip(KeyHint(Caption(move), shortcut->keys()));
        connect(button, &QPushButton::clicked, this, [this, move] { Try(move); });
        connect(shortcut, &QShortcut::activated, this, [this, move] { Try(move); });
        buttons->addWidget(button, key / 2, key % 2);
        ++key;
    }
    auto* column = new QVBoxLayout(this);
    column->addLayout(values);
    column->addLayout(buttons);
    column->addWidget(FFeedback);
    // The tab passes the focus to its first move, where the move keys work.
    setFocusProxy(FMoves[0]);
    connect(&FFeedback->HintButton(), &QPushButton::clicked, this, &TBuildPractice::Hint);
}

TBuildPractice::~TBuildPractice() = default;

QPushButton& TBuildPractice::MoveButton(TBuildMove move) const {
    return *FMoves[static_cast<std::size_t>(move)];
}

void TBuildPractice::SetExercise(const std::string& infix) {
    FDrill = std::make_unique<TBuildDrill>(infix);
    FFeedback->SetMessage(tr("Читайте обратную запись слева направо."));
    Show();
}

void TBuildPractice::Try(TBuildMove move) {
    if (!FDrill || FDrill->Done())
        return;
    const auto refusal = FDrill->Try(move);
    FFeedback->SetMessage(
        refusal ? tr("«%1» не подходит. %2")
                      .arg(Caption(move), TPracticeWords::Sentence(TPracticeWords::Cue(*refusal)))
                : QString());
    Show();
    if (FDrill->Done())
        emit Finished();
}

void TBuildPractice::Hint() {
    if (!FDrill || FDrill->Done())
        return;
    const TBuildCue cue = FDrill->Hint();
    FFeedback->SetMessage(
        tr("Подсказка: «%1». %2")
            .arg(Caption(cue.Move), TPracticeWords::Sentence(TPracticeWords::Cue(cue))));
}

void TBuildPractice::Show() {
    FText->SetText(QString::fromLatin1(FDrill->Postfix()), qsizetype(FDrill->Position()));
    FTrees->clear();
    // The rows a learner can read; a deeper stack ends in a row that says how many are left off.
    constexpr std::size_t Rows = 50;
    for (std::size_t depth = 0; depth < std::min(Rows, FDrill->Depth()); ++depth)
        FTrees->addItem(TreeText(FDrill->Tree(depth)));
    if (FDrill->Depth() > Rows)
        FTrees->addItem(tr("… и ещё %1").arg(FDrill->Depth() - Rows));
    const bool choosing = FDrill->Choosing();
    MoveButton(TBuildMove::RightIsTop)
        .setText(choosing ? tr("Правый операнд: %1").arg(TreeText(FDrill->Tree(0)))
                          : Caption(TBuildMove::RightIsTop));
    MoveButton(TBuildMove::RightIsSecond)
        .setText(choosing ? tr("Правый операнд: %1").arg(TreeText(FDrill->Tree(1)))
                          : Caption(TBuildMove::RightIsSecond));
    FFeedback->SetMistakes(FDrill->Mistakes());
    // Before the moves are disabled, so that the focus stays in the drill.
    FFeedback->SetDone(FDrill->Done());
    for (const TBuildMove move : BuildMoves) {
        const bool choice = move == TBuildMove::RightIsTop || move == TBuildMove::RightIsSecond;
        MoveButton(move).setEnabled(!FDrill->Done() && (!choice || choosing));
    }
}
