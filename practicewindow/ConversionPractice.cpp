/*
 * Shows the conversion drill: the expression, the text written so far, the stack and the moves.
 * Buttons and digit keys both lead to FTaker.Try, and the taker is given callbacks for wording its
 * answers, for Show and for the Finished signal. Show copies the drill's present state into the
 * widgets. The button for the worked solution only emits StepsWanted, so opening the steps is left
 * to whoever is connected to that signal.
 */
#include "practicewindow/ConversionPractice.h"

#include "explain/PracticeWords.h"
#include "practicewindow/DrillFeedback.h"
#include "widgets/KeyHint.h"
#include "widgets/MarkedText.h"
#include "widgets/MessageLabel.h"
#include "widgets/Placement.h"
#include "widgets/StackColumn.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QString Caption(TConversionMove move) {
    switch (move) {
    case TConversionMove::Write:
        return TConversionPractice::tr("В запись");
    case TConversionMove::Push:
        return TConversionPractice::tr("В стек");
    case TConversionMove::PopWrite:
        return TConversionPractice::tr("Снять в запись");
    case TConversionMove::DropOpen:
        return TConversionPractice::tr("Убрать (");
    case TConversionMove::Skip:
        // Skip leaves the switch and takes the last return, so the function returns on every path
        // without a default label.
        break;
    }
    return TConversionPractice::tr("Пропустить");
}

std::array<QPushButton*, std::size(ConversionMoves)> MoveButtons(QWidget* parent) {
    std::array<QPushButton*, std::size(ConversionMoves)> buttons{};
    for (std::size_t move = 0; move < buttons.size(); ++move)
        buttons[move] = new QPushButton(Caption(ConversionMoves[move]), parent);
    return buttons;
}

} // namespace

// FFeedback is declared before FTaker and so exists when the taker gets its reference; FMoves
// comes first, which puts the moves first in the Tab order.
TConversionPractice::TConversionPractice(QWidget* parent)
    : QWidget(parent), FMoves(MoveButtons(this)), FText(new TMarkedText(tr("Выражение"), this)),
      FStack(new TStackColumn(this)), FWritten(new QLineEdit(this)),
      FSteps(new QPushButton(tr("Показать ход &решения"), this)),
      FFeedback(new TDrillFeedback(this)),
      FTaker(
          *this, *FFeedback,
          {[](const TConversionCue& refusal, TConversionMove move) {
               // A refusal is worded from the cue and the move tried, while a hint needs the cue
               // alone.
               return tr("«%1» не подходит. %2")
                   .arg(Caption(move),
                        QString::fromStdString(TPracticeWords::Refusal(refusal, move)));
           },
           [](const TConversionCue& cue) {
               return tr("Подсказка: «%1». %2")
                   .arg(Caption(cue.Move),
                        QString::fromStdString(TPracticeWords::Sentence(TPracticeWords::Cue(cue))));
           }},
          [this] { Show(); }, [this] { emit Finished(); }) {
    FStack->setAccessibleName(tr("Стек"));
    // The field only mirrors what the drill has written; the learner changes it through moves, not
    // by typing.
    FWritten->setReadOnly(true);
    FWritten->setAccessibleName(tr("Записано"));
    auto* values = new QFormLayout;
    values->addRow(tr("Выражение:"), FText);
    values->addRow(tr("Записано:"), FWritten);
    auto* buttons = new QGridLayout;
    int key = 0;
    for (const TConversionMove move : ConversionMoves) {
        // The counter picks the button, its digit and its place, three to a row: key 3 is the
        // fourth button, the digit 4, and row 1, column 0. ConversionMoves and FMoves share one
        // order, so each caption matches the move that its button makes.
        QPushButton* button = FMoves[std::size_t(key)];
        button->setAccessibleName(Caption(move));
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + key), this);
        // Limits the digits to times when the focus is in this widget or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        button->setToolTip(KeyHint(Caption(move), shortcut->keys()));
        connect(button, &QPushButton::clicked, this, [this, move] { FTaker.Try(move); });
        connect(shortcut, &QShortcut::activated, this, [this, move] { FTaker.Try(move); });
        buttons->addWidget(button, key / 3, key % 3);
        ++key;
    }
    // Given separately because the button's text holds an ampersand that marks its mnemonic.
    FSteps->setAccessibleName(tr("Показать ход решения"));
    // The key is taken from the button's own text, so the tool tip stays right when a translation
    // moves the ampersand.
    FSteps->setToolTip(KeyHint(tr("Открыть «Ход решения» на этом шаге"),
                               {QKeySequence::mnemonic(FSteps->text())}));
    connect(FSteps, &QPushButton::clicked, this, &TConversionPractice::StepsWanted);
    auto* stepsRow = new QHBoxLayout;
    stepsRow->addWidget(FSteps);
    // The stretch takes up the spare width, so the button keeps its natural size.
    stepsRow->addStretch();
    auto* stackColumn = new QVBoxLayout;
    stackColumn->addWidget(new QLabel(tr("Стек:"), this));
    stackColumn->addWidget(FStack, 1);
    auto* work = new QVBoxLayout;
    work->addLayout(values);
    work->addLayout(buttons);
    work->addLayout(stepsRow);
    work->addWidget(FFeedback);
    work->addStretch();
    auto* row = new QHBoxLayout(this);
    // The work column takes the spare width, and the stack column stays as narrow as its content
    // allows.
    row->addLayout(work, 1);
    row->addLayout(stackColumn);
    // The tab passes the focus to its first move, where the move keys work.
    setFocusProxy(FMoves[0]);
}

TConversionPractice::~TConversionPractice() = default;

QPushButton& TConversionPractice::MoveButton(TConversionMove move) const {
    // Indexing by the enumerator's value holds only while ConversionMoves lists the moves in the
    // order of their values.
    return *FMoves[static_cast<std::size_t>(move)];
}

QRect TConversionPractice::Controls() const {
    // Grows from the written line to the smallest rectangle that also holds every move button. The
    // stack, the solution button and the feedback add nothing to it.
    QRect controls = OnScreen(*FWritten);
    for (const QPushButton* move : FMoves)
        controls |= OnScreen(*move);
    return controls;
}

void TConversionPractice::SetExercise(const std::string& infix) {
    FTaker.Start(infix, tr("Начните с первого знака."));
}

void TConversionPractice::Show() {
    // Needs a started drill, since the pointer is not tested. One byte becomes one QChar here, so
    // the drill's position marks the same character in the QString.
    FText->SetText(QString::fromLatin1(Drill()->Infix()), qsizetype(Drill()->Position()));
    FStack->SetStack(QString::fromLatin1(Drill()->Stack()), false);
    FWritten->setText(QString::fromLatin1(Drill()->Written()));
    FTaker.ShowProgress();
    // All moves stay enabled until the drill is done, so the buttons do not give away which move
    // is right.
    for (QPushButton* button : FMoves)
        button->setEnabled(!Drill()->Done());
}
