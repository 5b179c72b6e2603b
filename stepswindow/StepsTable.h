#pragma once

#include <QTableView>

// A table of steps: rows are picked whole, the left and right arrows step to the row before and
// after, and Ctrl+C copies the selected rows as text, one line per row and a tab between cells,
// with the header's titles on the first line.
class TStepsTable final : public QTableView {
    Q_OBJECT
public:
    explicit TStepsTable(const QString& name, QWidget* parent = nullptr);

    // The selected rows as Ctrl+C copies them.
    [[nodiscard]] QString SelectedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
