#pragma once

#include "practice/BuildDrill.h"

#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QListWidget;
class QPushButton;
class TDrillFeedback;
class TMarkedText;

// The build drill on the screen: the postfix text with its current token marked, the working
// stack as a list of its trees' texts, top first, and the moves: «Лист в стек» (1), «Узел из двух
// верхних» (2), and then the choice of the right operand among the two top trees, each a button
// that shows its tree (3 for the top tree, 4 for the one below it).
class TBuildPractice final : public QWidget {
    Q_OBJECT
public:
    explicit TBuildPractice(QWidget* parent = nullptr);
    ~TBuildPractice() override;

    void SetExercise(const std::string& infix);
    [[nodiscard]] const TBuildDrill* Drill() const noexcept { return FDrill.get(); }

    [[nodiscard]] QPushButton& MoveButton(TBuildMove move) const;
    [[nodiscard]] QListWidget& Trees() const noexcept { return *FTrees; }
    [[nodiscard]] TDrillFeedback& Feedback() const noexcept { return *FFeedback; }

signals:
    void Finished();

private:
    void Try(TBuildMove move);
    void Hint();
    void Show();

    std::unique_ptr<TBuildDrill> FDrill;
    // Made first, so that Tab reaches the moves first and then what the drill shows.
    std::array<QPushButton*, std::size(BuildMoves)> FMoves;
    TMarkedText* FText;
    QListWidget* FTrees;
    TDrillFeedback* FFeedback;
};
