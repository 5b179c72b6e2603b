#pragma once

#include <QWidget>

class QPushButton;
class TBuildModel;
class TStepper;
class TStepsTable;
class TTreePicture;
class TValueLabel;

// The tab of the tree's build from the postfix text: the table of steps and beside it the trees
// on the working stack after the current step, the node that it made marked. «Назад» and
// «Вперёд», the left and right arrow keys, Home and End move through the steps; a row of the
// table can be picked directly. Every move selects the step's row and brings it into view.
class TBuildPane final : public QWidget {
    Q_OBJECT
public:
    TBuildPane(TBuildModel& model, QWidget* parent = nullptr);

    [[nodiscard]] TStepsTable& Table() const noexcept { return *FTable; }
    [[nodiscard]] TTreePicture& Picture() const noexcept { return *FPicture; }
    [[nodiscard]] TValueLabel& Position() const noexcept;
    // What the current step did, and what the picture shows of the working stack.
    [[nodiscard]] TValueLabel& Action() const noexcept { return *FAction; }
    [[nodiscard]] TValueLabel& Stack() const noexcept { return *FStack; }
    [[nodiscard]] QPushButton& BackButton() const noexcept;
    [[nodiscard]] QPushButton& ForwardButton() const noexcept;
    // The current step's row, -1 when there are no steps.
    [[nodiscard]] int Current() const;
    void GoTo(int row);
    void Back();
    void Forward();

private:
    void ShowStep(int row);

    TBuildModel& FModel;
    TStepper* FStepper;
    TValueLabel* FAction;
    TValueLabel* FStack;
    TStepsTable* FTable;
    TTreePicture* FPicture;
};
