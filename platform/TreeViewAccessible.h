#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QItemSelection;
class TTreeView;

// The outline as a screen reader meets it: a tree whose children are its rows, one tree item
// each, in the order shown, read as the item's text with its description. An item is made for a
// screen reader only when asked for, so that an outline of millions of rows costs nothing until
// it is read; a change of the rows shown lets go of every item made.
class TTreeViewAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TTreeViewAccessible(TTreeView* view);
    ~TTreeViewAccessible() override;

    // Makes the outline views known to the accessibility framework; called by every view.
    static void Register();
    // What the view tells screen readers of.
    static void RowsChanged(TTreeView& view);
    static void Focused(TTreeView& view, int row);
    static void SelectionChanged(TTreeView& view, const QItemSelection& selected,
                                 const QItemSelection& deselected);

    [[nodiscard]] TTreeView& View() const;
    // The row's item, made on first request.
    [[nodiscard]] QAccessibleInterface* Row(int row) const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QString columnDescription(int) const override { return {}; }
    [[nodiscard]] QString rowDescription(int) const override { return {}; }
    [[nodiscard]] int columnCount() const override { return 1; }
    [[nodiscard]] int rowCount() const override;
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override;
    [[nodiscard]] int selectedCellCount() const override;
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override;
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override;
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override;
    [[nodiscard]] bool isColumnSelected(int) const override { return false; }
    [[nodiscard]] bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    void Forget();

    mutable QHash<int, QAccessible::Id> FRows;
};
