#pragma once

#include <QTableView>
#include <initializer_list>
#include <vector>

// A table of steps. Rows are picked whole: the arrows step to the row before and after, Home
// and End to the first and last, and every move selects the row it reaches. Tab and Shift+Tab
// leave the table. Ctrl+C or «Копировать» in its context menu copies the selected rows as they
// are shown, and Ctrl+A or «Выделить всё» selects every row. The current row is told to screen
// readers whole, with the column titles. Cells are elided at their end, except in the columns
// whose end matters (a written text, a stack), which are elided at their start; an elided cell
// gives its whole text as its tool tip. The columns share the width by what they hold, the
// columns of words first.
class TStepsTable final : public QTableView {
    Q_OBJECT
public:
    explicit TStepsTable(const QString& name, QWidget* parent = nullptr);

    // The selected rows as they are copied: the column titles, then one line per row in the
    // order of the table, a tab between cells, each cell as the table shows it.
    [[nodiscard]] QString SelectedText() const;
    void setModel(QAbstractItemModel* model) override;
    // A row as screen readers hear it: each column's title and cell.
    [[nodiscard]] QString RowText(int row) const;
    // Makes the row current and selects it alone; the table scrolls to it. A new content of the
    // model keeps the current row where it still exists.
    void GoTo(int row);
    // Columns elided at their start, keeping the end of what they hold.
    void SetElidedAtStart(std::initializer_list<int> columns);
    [[nodiscard]] bool ElidedAtStart(int column) const;
    // A cell as it is painted at its column's width, and its tool tip: its whole text when the
    // cell is elided, else nothing.
    [[nodiscard]] QString ShownText(const QModelIndex& index) const;
    [[nodiscard]] QString CellToolTip(const QModelIndex& index) const;
    // Shares the width of the table among its columns by what they hold: a column that needs
    // less than its share gets what it needs, the others split the rest; the columns elided at
    // their start give way to the others down to a few characters.
    void FitColumns();
    [[nodiscard]] QAction& CopyAction() const noexcept { return *FCopy; }
    [[nodiscard]] QAction& SelectAllAction() const noexcept { return *FSelectAll; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void EnableActions();
    // What each column needs to show its title and its cells whole, from a sample of rows.
    void MeasureColumns();

    std::vector<int> FElidedAtStart;
    std::vector<int> FNeeded;
    int FKeptRow = -1;
    QAction* FCopy;
    QAction* FSelectAll;
};
