/*
 * Presents the tree view to Qt's accessibility framework as a one-column table whose cells are the
 * rows shown. The static functions carry news from the view to the framework, while the overrides
 * answer its questions from the view's row list and selection model. Row numbers tie both
 * directions together: an index is turned into a row number, and Row turns that into an item,
 * making it on first request. FRows remembers the ids of the items made, and since a row number
 * holds only until the rows change, Forget must empty it on each change.
 */
#include "platform/TreeViewAccessible.h"

#include "platform/TreeItemAccessible.h"
#include "platform/TreeView.h"

#include <QItemSelectionModel>

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt asks with the class name of the object and then with those of its base classes, so a
    // class derived from TTreeView gets this interface too. The null and widget checks come before
    // the static_cast; nullptr leaves the object to other factories.
    if (className == QLatin1String(TTreeView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TTreeViewAccessible(static_cast<TTreeView*>(object));
    return nullptr;
}

// The interface of the view, made if there is none yet.
TTreeViewAccessible* Existing(TTreeView& view) {
    // The cast holds only if Factory made the interface, so Register must have run before the view
    // is first queried.
    return static_cast<TTreeViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
}

} // namespace

TTreeViewAccessible::TTreeViewAccessible(TTreeView* view)
    : QAccessibleWidget(view, QAccessible::Tree) {}

TTreeViewAccessible::~TTreeViewAccessible() {
    // The items are registered with the framework, not owned by this object, so they would outlive
    // the tree if their ids were just dropped.
    Forget();
}

void TTreeViewAccessible::Register() {
    // The initializer runs on the first call only, so a later view's call installs nothing.
    static const bool registered = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)registered;
}

TTreeView& TTreeViewAccessible::View() const {
    return *static_cast<TTreeView*>(widget());
}

void TTreeViewAccessible::RowsChanged(TTreeView& view) {
    // This comes before the test for an active framework: items made while it was active are keyed
    // by the old row numbers and must go even if nobody is listening now.
    if (TTreeViewAccessible* tree = Existing(view))
        tree->Forget();
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent event(&view, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void TTreeViewAccessible::Focused(TTreeView& view, int row) {
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent event(&view, QAccessible::Focus);
    // The child number makes the framework resolve the event through child(row), so the focus is
    // reported on the row's item and not on the whole tree.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void TTreeViewAccessible::SelectionChanged(TTreeView& view, const QItemSelection& selected,
                                           const QItemSelection& deselected) {
    if (!QAccessible::isActive())
        return;
    // Sends at most one event for the rows added and one for those removed, naming the first row
    // of the first range. Selecting rows 3 to 7 as one range is announced for row 3 alone.
    for (const auto& [indexes, change] : {std::pair{&selected, QAccessible::SelectionAdd},
                                          std::pair{&deselected, QAccessible::SelectionRemove}}) {
        // front() needs a range to exist, and a change often has only one of the two sides.
        if (indexes->isEmpty())
            continue;
        const int row = view.Rows().RowOf(indexes->front().topLeft());
        if (row < 0)
            continue;
        QAccessibleEvent event(&view, change);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* TTreeViewAccessible::Row(int row) const {
    if (row < 0 || row >= View().Rows().Count())
        return nullptr;
    // FRows keeps ids rather than pointers, and the framework's own table turns an id back into
    // its interface.
    const auto made = FRows.constFind(row);
    if (made != FRows.constEnd())
        return QAccessible::accessibleInterface(*made);
    auto* item = new TTreeItemAccessible(View(), row);
    // Registering hands ownership of the item to the framework; from here on it is released
    // through its id, in Forget.
    FRows.insert(row, QAccessible::registerAccessibleInterface(item));
    return item;
}

void TTreeViewAccessible::Forget() {
    for (const QAccessible::Id id : std::as_const(FRows))
        QAccessible::deleteAccessibleInterface(id);
    // Without this, Row would find an id whose item is deleted and would not make a new one.
    FRows.clear();
}

void* TTreeViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TTreeViewAccessible::childCount() const {
    return View().Rows().Count();
}

QAccessibleInterface* TTreeViewAccessible::child(int index) const {
    return Row(index);
}

int TTreeViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->role() != QAccessible::TreeItem)
        return -1;
    const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // An item belonging to another view has a different table and gives -1.
    return cell && cell->table() == this ? cell->rowIndex() : -1;
}

QAccessibleInterface* TTreeViewAccessible::childAt(int x, int y) const {
    // The framework passes screen coordinates, while indexAt expects those of the viewport.
    const QPoint point = View().viewport()->mapFromGlobal(QPoint(x, y));
    return Row(View().Rows().RowOf(View().indexAt(point)));
}

QAccessibleInterface* TTreeViewAccessible::focusChild() const {
    // The current index stays set when the view loses the focus, so it alone does not prove that a
    // row has it.
    if (!View().hasFocus())
        return nullptr;
    return Row(View().Rows().RowOf(View().currentIndex()));
}

int TTreeViewAccessible::rowCount() const {
    return View().Rows().Count();
}

QAccessibleInterface* TTreeViewAccessible::cellAt(int row, int column) const {
    // With a single column, cellAt(2, 0) is the same item as child(2), and cellAt(2, 1) is null.
    return column == 0 ? Row(row) : nullptr;
}

int TTreeViewAccessible::selectedCellCount() const {
    return int(selectedRows().size());
}

QList<QAccessibleInterface*> TTreeViewAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows())
        cells << Row(row);
    return cells;
}

int TTreeViewAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

QList<int> TTreeViewAccessible::selectedRows() const {
    QList<int> rows;
    // A view has no selection model until it is given a model.
    if (!View().selectionModel())
        return rows;
    for (const QModelIndex& index : View().selectionModel()->selectedIndexes()) {
        // A selected index that has no row in the list shown gives a negative number and is left
        // out.
        const int row = View().Rows().RowOf(index);
        if (row >= 0)
            rows << row;
    }
    // The selection lists its ranges in no fixed row order: 7, 2, 3 becomes 2, 3, 7, and
    // selectedCells follows the same order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool TTreeViewAccessible::isRowSelected(int row) const {
    return row >= 0 && row < rowCount() && View().selectionModel() &&
           View().selectionModel()->isSelected(View().Rows().Index(row));
}

bool TTreeViewAccessible::selectRow(int row) {
    if (row < 0 || row >= rowCount() || !View().selectionModel())
        return false;
    // The row replaces whatever was selected before, whereas unselectRow leaves the other rows as
    // they are.
    View().selectionModel()->select(View().Rows().Index(row), QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
    return true;
}

bool TTreeViewAccessible::unselectRow(int row) {
    if (row < 0 || row >= rowCount() || !View().selectionModel())
        return false;
    View().selectionModel()->select(View().Rows().Index(row),
                                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

// Forget does nothing on an empty FRows, so it does no harm that RowsChanged has already called it
// before sending its event.
void TTreeViewAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Every change renumbers the rows after it: the items made are let go of.
    Forget();
}
