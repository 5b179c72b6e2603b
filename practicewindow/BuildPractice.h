#pragma once

#include "practice/BuildDrill.h"
#include "practicewindow/MoveTaker.h"

#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QPushButton;
class TMarkedText;
class TMessageLabel;
class TTreePicture;

// The build drill on the screen: the postfix text with its current token marked, the working
// stack drawn as the steps window draws it, its top trees side by side with the top on the right,
// the two top trees also in words, and the moves: «Лист в стек» (1), «Узел из двух верхних» (2),
// and then the choice of the right operand among the two top trees, which the picture marks (3
// for the top tree, 4 for the one below it).
class TBuildPractice final : public QWidget {
    Q_OBJECT
public:
    explicit TBuildPractice(QWidget* parent = nullptr);
    ~TBuildPractice() override;

    void SetExercise(const std::string& infix);
    [[nodiscard]] const TBuildDrill* Drill() const noexcept { return FTaker.Drill(); }
    // Counted over the attempt, undone moves included.
    [[nodiscard]] int Mistakes() const noexcept { return FTaker.Mistakes(); }
    [[nodiscard]] int Hints() const noexcept { return FTaker.Hints(); }
    [[nodiscard]] int Undone() const noexcept { return FTaker.Undone(); }
    // Undoes the last move taken (Ctrl+Z).
    void Undo() { FTaker.Undo(); }

    [[nodiscard]] QPushButton& MoveButton(TBuildMove move) const;
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FPicture; }
    // The top trees in words, in the fewest brackets and fully bracketed.
    [[nodiscard]] TMessageLabel& Tops() const noexcept { return *FTops; }
    [[nodiscard]] TDrillFeedback& Feedback() const noexcept { return *FFeedback; }

signals:
    void Finished();

private:
    void Show();

    // Made first, so that Tab reaches the moves first and then what the drill shows.
    std::array<QPushButton*, std::size(BuildMoves)> FMoves;
    TMarkedText* FText;
    TTreePicture* FPicture;
    TMessageLabel* FTops;
    TDrillFeedback* FFeedback;
    TMoveTaker<TBuildDrill, TBuildMove> FTaker;
};
