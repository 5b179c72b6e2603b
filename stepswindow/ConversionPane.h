#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TConversionModel;
class TStackColumn;
class TStepsTable;

// The conversion tab: the converted text with the current step's character marked, the stack
// after that step drawn as a column, and the table of steps. «Назад» and «Вперёд», or the left
// and right arrow keys, move one step; a row of the table can be picked directly.
class TConversionPane final : public QWidget {
    Q_OBJECT
public:
    // Characters of the text shown on either side of the current one; longer texts are elided.
    static constexpr int TextReach = 40;

    TConversionPane(TConversionModel& model, QWidget* parent = nullptr);

    [[nodiscard]] TStepsTable& Table() const noexcept { return *FTable; }
    [[nodiscard]] TStackColumn& Stack() const noexcept { return *FStack; }
    [[nodiscard]] QLabel& Text() const noexcept { return *FText; }
    [[nodiscard]] QLabel& Position() const noexcept { return *FPosition; }
    // The current step's row, -1 when there are no steps.
    [[nodiscard]] int Current() const;
    void GoTo(int row);
    void Back();
    void Forward();

private:
    void ShowStep(int row);

    TConversionModel& FModel;
    QLabel* FText;
    TStackColumn* FStack;
    QPushButton* FBack;
    QPushButton* FForward;
    QLabel* FPosition;
    // What the current step did, and the postfix text written by then.
    QLabel* FAction;
    QLabel* FWritten;
    TStepsTable* FTable;
};
