#pragma once

#include "practice/ConversionDrill.h"
#include "practicewindow/MoveTaker.h"

#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;
class TMarkedText;
class TStackColumn;

// The conversion drill on the screen: the text with its current character marked, the learner's
// stack as a column, the postfix text written so far in the read-only box «Записано», blanks
// included, and a button for every move, each also on a key of its own (1 to 5). «Показать ход
// решения» asks for the steps window at the drill's step.
class TConversionPractice final : public QWidget {
    Q_OBJECT
public:
    explicit TConversionPractice(QWidget* parent = nullptr);
    ~TConversionPractice() override;

    // Starts the drill on a well-formed text.
    void SetExercise(const std::string& infix);
    [[nodiscard]] const TConversionDrill* Drill() const noexcept { return FTaker.Drill(); }
    // Counted over the attempt, undone moves included.
    [[nodiscard]] int Mistakes() const noexcept { return FTaker.Mistakes(); }
    [[nodiscard]] int Hints() const noexcept { return FTaker.Hints(); }
    [[nodiscard]] int Undone() const noexcept { return FTaker.Undone(); }
    // Undoes the last move taken (Ctrl+Z).
    void Undo() { FTaker.Undo(); }

    [[nodiscard]] QPushButton& MoveButton(TConversionMove move) const;
    [[nodiscard]] QLineEdit& Written() const noexcept { return *FWritten; }
    [[nodiscard]] QPushButton& StepsButton() const noexcept { return *FSteps; }
    [[nodiscard]] TDrillFeedback& Feedback() const noexcept { return *FFeedback; }
    // Where the moves and «Записано» are on the screen: what a window opened from the drill
    // leaves uncovered.
    [[nodiscard]] QRect Controls() const;

signals:
    // The last move is made.
    void Finished();
    // «Показать ход решения» was pressed.
    void StepsWanted();

private:
    void Show();

    // Made first, so that Tab reaches the moves first and then what the drill shows.
    std::array<QPushButton*, std::size(ConversionMoves)> FMoves;
    TMarkedText* FText;
    TStackColumn* FStack;
    QLineEdit* FWritten;
    QPushButton* FSteps;
    TDrillFeedback* FFeedback;
    TMoveTaker<TConversionDrill, TConversionMove> FTaker;
};
