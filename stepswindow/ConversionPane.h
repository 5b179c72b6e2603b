#pragma once

#include <QWidget>

class QPushButton;
class TConversionModel;
class TMarkedText;
class TStackColumn;
class TStepper;
class TStepsTable;
class TValueLabel;

// The conversion tab: the converted text with the current step's character marked, the stack
// after that step drawn as a column, and the table of steps. «Назад» and «Вперёд», the left and
// right arrow keys, Home and End move through the steps; a row of the table can be picked
// directly. Every move selects the step's row and brings it into view.
class TConversionPane final : public QWidget {
    Q_OBJECT
public:
    // Characters shown at least on either side of the marked one.
    static constexpr int LeastReach = 8;
    // A step number as wide as any that a table of a text in memory shows.
    static constexpr int LongestStepNumber = 99'999'999;

    TConversionPane(TConversionModel& model, QWidget* parent = nullptr);

    [[nodiscard]] TStepsTable& Table() const noexcept { return *FTable; }
    [[nodiscard]] TStackColumn& Stack() const noexcept { return *FStack; }
    [[nodiscard]] TMarkedText& Text() const noexcept { return *FText; }
    [[nodiscard]] TValueLabel& Position() const noexcept;
    // What the current step did and why, and the postfix text written by then.
    [[nodiscard]] TValueLabel& Action() const noexcept { return *FAction; }
    [[nodiscard]] TValueLabel& Why() const noexcept { return *FWhy; }
    [[nodiscard]] TValueLabel& Written() const noexcept { return *FWritten; }
    [[nodiscard]] QPushButton& BackButton() const noexcept;
    [[nodiscard]] QPushButton& ForwardButton() const noexcept;
    // The current step's row, -1 when there are no steps.
    [[nodiscard]] int Current() const;
    void GoTo(int row);
    void Back();
    void Forward();

private:
    void ShowStep(int row);

    TConversionModel& FModel;
    TMarkedText* FText;
    TStackColumn* FStack;
    TStepper* FStepper;
    TValueLabel* FAction;
    TValueLabel* FWhy;
    TValueLabel* FWritten;
    TStepsTable* FTable;
};
