#pragma once

#include <QTableView>

// A table of steps. Rows are picked whole: the arrows step to the row before and after, Home
// and End to the first and last, and every move selects the row it reaches. Tab and Shift+Tab
// leave the table. Ctrl+C or «Копировать» in its context menu copies the selected rows as they
// are shown, and Ctrl+A or «Выделить всё» selects every row. The current row is told to screen
// readers whole, with the column titles.
class TStepsTable final : public QTableView {
    Q_OBJECT
public:
    explicit TStepsTable(const QString& name, QWidget* parent = nullptr);

    // The selected rows as they are copied: the column titles, then one line per row in the
    // order of the table, a tab between cells, each cell as the table shows it.
    [[nodiscard]] QString SelectedText() const;
    // A row as screen readers hear it: each column's title and cell.
    [[nodiscard]] QString RowText(int row) const;
    // Makes the row current and selects it alone; the table scrolls to it.
    void GoTo(int row);
    [[nodiscard]] QAction& CopyAction() const noexcept { return *FCopy; }
    [[nodiscard]] QAction& SelectAllAction() const noexcept { return *FSelectAll; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    QAction* FCopy;
    QAction* FSelectAll;
};
