#pragma once

#include "practice/SimplifyDrill.h"
#include "practicewindow/MoveTaker.h"

#include <QWidget>
#include <memory>
#include <string>

class QListWidget;
class QPushButton;
class TTreePicture;

// The simplification drill on the screen: the tree as it now stands, listed a node a row with
// its number, an operator before its operands, and drawn with the same numbers, the node picked
// in the list ringed; the rules of the table to choose from; and
// «Переписать» (Enter), which rewrites the chosen node by the chosen rule, or «Больше нечего
// упрощать».
class TSimplifyPractice final : public QWidget {
    Q_OBJECT
public:
    explicit TSimplifyPractice(QWidget* parent = nullptr);
    ~TSimplifyPractice() override;

    void SetExercise(const std::string& infix);
    [[nodiscard]] const TSimplifyDrill* Drill() const noexcept { return FTaker.Drill(); }
    // Counted over the attempt, undone moves included.
    [[nodiscard]] int Mistakes() const noexcept { return FTaker.Mistakes(); }
    [[nodiscard]] int Hints() const noexcept { return FTaker.Hints(); }
    [[nodiscard]] int Undone() const noexcept { return FTaker.Undone(); }
    // Undoes the last move taken (Ctrl+Z).
    void Undo() { FTaker.Undo(); }

    [[nodiscard]] QListWidget& Nodes() const noexcept { return *FNodes; }
    [[nodiscard]] QListWidget& Rules() const noexcept { return *FRules; }
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FPicture; }
    [[nodiscard]] QPushButton& RewriteButton() const noexcept { return *FRewrite; }
    [[nodiscard]] QPushButton& NothingLeftButton() const noexcept { return *FNothingLeft; }
    [[nodiscard]] TDrillFeedback& Feedback() const noexcept { return *FFeedback; }

signals:
    void Finished();

private:
    void Show();

    QListWidget* FNodes;
    TTreePicture* FPicture;
    QListWidget* FRules;
    QPushButton* FRewrite;
    QPushButton* FNothingLeft;
    TDrillFeedback* FFeedback;
    TMoveTaker<TSimplifyDrill, TRewriteMove> FTaker;
};
