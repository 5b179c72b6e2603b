#pragma once

#include <QObject>

class QHBoxLayout;
class QPushButton;
class QWidget;
class TStepsTable;
class TValueLabel;

// The stepping of a tab of the steps window through the rows of its table: «Назад» and «Вперёд»,
// the left and right arrow keys, Home and End, and the position, «Шаг 3 из 12». Every move selects
// the step's row and brings it into view; a row picked in the table is a step too, and a new
// model starts at its first step. The buttons and the label are the tab's own controls, made in
// the tab's reading order where the tab makes the stepper.
class TStepper final : public QObject {
    Q_OBJECT
public:
    explicit TStepper(QWidget& pane);

    // Steps through the table's rows from now on, showing its first step.
    void Follow(TStepsTable& table);
    // A row for the tab's layout: the buttons, then the position taking the rest.
    [[nodiscard]] QHBoxLayout* Row();

    [[nodiscard]] QPushButton& BackButton() const noexcept { return *FBack; }
    [[nodiscard]] QPushButton& ForwardButton() const noexcept { return *FForward; }
    [[nodiscard]] TValueLabel& Position() const noexcept { return *FPosition; }
    // The current step's row, -1 when there are no steps.
    [[nodiscard]] int Current() const;
    void GoTo(int row);
    void Back();
    void Forward();

signals:
    // The step shown is the row given, -1 for none; the buttons and the position say so already.
    void Stepped(int row);

private:
    void ShowStep(int row);
    [[nodiscard]] int Rows() const;

    QPushButton* FBack;
    QPushButton* FForward;
    TValueLabel* FPosition;
    TStepsTable* FTable = nullptr;
};
