#pragma once

#include "platform/OutlineRows.h"
#include "platform/TreeItemModel.h"

#include <QAbstractItemView>
#include <QElapsedTimer>

// The outline view. It owns its item list and shows it as a tree view does: items indented by
// level under branch lines, each branch with its indicator, expanded and collapsed by the user,
// selected and walked with the keys; but it lays out only the rows that it shows, in a flat list
// kept in step with the expansion, and paints only those in sight. A tree of a million levels is
// listed, expanded and painted in time linear in its items; scrolling and selecting take time
// that does not grow with the outline. The column is as wide as the deepest item shown, so that
// deep items can be scrolled to instead of being cut off.
class TTreeView final : public QAbstractItemView {
    Q_OBJECT
    Q_PROPERTY(int indentation READ indentation WRITE setIndentation)
public:
    explicit TTreeView(QWidget* parent = nullptr);

    TTreeItemModel& Items();
    // Expands every item.
    void FullExpand();
    [[nodiscard]] const TOutlineRows& Rows() const noexcept { return FRows; }
    // How wide the outline is, from its left edge to the right end of its widest item.
    [[nodiscard]] int ContentWidth() const noexcept { return FContentWidth; }

    [[nodiscard]] int indentation() const noexcept { return FIndentation; }
    void setIndentation(int indentation);
    [[nodiscard]] bool isExpanded(const QModelIndex& index) const;
    void expand(const QModelIndex& index);
    void collapse(const QModelIndex& index);
    // Expands the item and every item below it.
    void expandRecursively(const QModelIndex& index);

    // QAbstractItemView
    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
    void keyboardSearch(const QString& search) override;
    void reset() override;
    void doItemsLayout() override;
    void setModel(QAbstractItemModel* model) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Row geometry, in the viewport's coordinates.
    [[nodiscard]] int RowHeight() const noexcept { return FRowHeight; }
    [[nodiscard]] int RowAt(int y) const;
    [[nodiscard]] int RowTop(int row) const;
    // Where an item of the row's level starts, after its branch lines.
    [[nodiscard]] int Indentation(int row) const;
    [[nodiscard]] int RowsPerPage() const;
    // The row that shows the item, -1 if none does.
    [[nodiscard]] int RowOf(const QModelIndex& index) const;
    // The branch indicator of the row, if it has one, where a click expands or collapses it.
    [[nodiscard]] QRect IndicatorRect(int row) const;
    [[nodiscard]] int IndicatorAt(const QPoint& point) const;
    // Expands or collapses the row's item when the click is on its indicator.
    bool ToggleAt(const QPoint& point);
    void Toggle(int row);

    void DrawRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                 std::vector<bool>& continued) const;
    void DrawBranches(QPainter& painter, const QStyleOptionViewItem& base, int row, int y,
                      const std::vector<bool>& continued) const;

    // Takes in a change of the rows shown: the geometry, the picture and the screen readers.
    void RowsChanged();
    // Measures the rows from first on, up to count of them, for the width of the column.
    void Measure(int first, int count);
    void UpdateContentWidth();
    void ExpandPending();
    void Relayout();
    // Lays the outline out again, collapsed, once the model's change is complete.
    void LayOutAgain();

    TTreeItemModel* FItems;
    TOutlineRows FRows;
    int FIndentation;
    int FRowHeight = 0;
    int FContentWidth = 0;
    // What the rows measured so far need: the widest item, and the widest at the deepest level.
    int FWidestRow = 0;
    int FWidestItem = 0;
    int FWidestDeepest = -1;
    bool FExpandPending = false;
    bool FLayoutStale = false;
    // Where a mouse press landed, so that a double click toggles only the item it began on.
    QPersistentModelIndex FPressed;
    QString FSearch;
    QElapsedTimer FSearchTyped;
};
