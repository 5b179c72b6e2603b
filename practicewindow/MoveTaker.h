#pragma once

#include "explain/PracticeWords.h"
#include "practice/DrillAttempt.h"
#include "practicewindow/DrillFeedback.h"

#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

// How a practice tab takes the learner's moves, the same in every drill. A move or a hint counts
// only while the drill is under way. A move refused is said in words, a move taken clears what
// was said, and either way the tab shows its drill again, the mistakes counted; a hint
// («Подсказка», F1) is said; Ctrl+Z anywhere in the tab undoes the last move taken and says so.
// The tab words its drill's refusals and cues, shows its drill (ending with ShowProgress), and
// hears when the last move is made.
template <class TDrill, class TMove> class TMoveTaker {
public:
    // What the drill says about a move: why it refuses one, or the hint.
    using TCue = decltype(std::declval<TDrill&>().Hint());
    struct TWords {
        std::function<QString(const TCue& refusal, const TMove& move)> Refused;
        std::function<QString(const TCue& hint)> Hinted;
    };

    TMoveTaker(QWidget& tab, TDrillFeedback& feedback, TWords words, std::function<void()> show,
               std::function<void()> finished)
        : FFeedback(feedback), FWords(std::move(words)), FShow(std::move(show)),
          FFinished(std::move(finished)) {
        auto* undo = new QShortcut(QKeySequence::Undo, &tab);
        undo->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(undo, &QShortcut::activated, &tab, [this] { Undo(); });
        QObject::connect(&FFeedback.HintButton(), &QPushButton::clicked, &tab, [this] { Hint(); });
    }
    TMoveTaker(const TMoveTaker&) = delete;
    TMoveTaker& operator=(const TMoveTaker&) = delete;

    // Starts the drill on a well-formed text, with the words that set the learner going.
    void Start(const std::string& infix, const QString& opening) {
        FAttempt.Start(infix);
        FFeedback.SetMessage(opening);
        FShow();
    }

    void Try(const TMove& move) {
        if (!Drill() || Drill()->Done())
            return;
        const auto refusal = FAttempt.Try(move);
        FFeedback.SetMessage(refusal ? FWords.Refused(*refusal, move) : QString());
        FShow();
        if (Drill()->Done())
            FFinished();
    }

    void Hint() {
        if (!Drill() || Drill()->Done())
            return;
        FFeedback.SetMessage(FWords.Hinted(FAttempt.Hint()));
    }

    void Undo() {
        if (!FAttempt.Undo())
            return;
        FFeedback.SetMessage(QString::fromStdString(TPracticeWords::Undone()));
        FShow();
    }

    // The mistakes counted, and «Дальше» once the drill is done: before the tab disables its
    // moves, so that the focus stays in the drill.
    void ShowProgress() {
        FFeedback.SetMistakes(FAttempt.Mistakes());
        FFeedback.SetDone(Drill()->Done());
    }

    // Null before the first exercise.
    [[nodiscard]] const TDrill* Drill() const noexcept { return FAttempt.Drill(); }
    // Counted over the attempt, undone moves included.
    [[nodiscard]] int Mistakes() const noexcept { return FAttempt.Mistakes(); }
    [[nodiscard]] int Hints() const noexcept { return FAttempt.Hints(); }
    [[nodiscard]] int Undone() const noexcept { return FAttempt.Undone(); }

private:
    TDrillAttempt<TDrill, TMove> FAttempt;
    TDrillFeedback& FFeedback;
    TWords FWords;
    std::function<void()> FShow;
    std::function<void()> FFinished;
};
