/*
 * Answers a screen reader's questions about one outline row by asking the view and the model at
 * each call; only the row number is a copy. FView and FIndex let go by themselves when the view is
 * destroyed or the item leaves the model, and isValid tests both before text, place, state or
 * selection is read.
 */
#include "platform/TreeItemAccessible.h"

#include "platform/TreeView.h"

#include <QItemSelectionModel>

// The row must be one of those shown, as Index looks it up unchecked.
TTreeItemAccessible::TTreeItemAccessible(TTreeView& view, int row)
    : FView(&view), FRow(row), FIndex(view.Rows().Index(row)) {}

bool TTreeItemAccessible::isValid() const {
    return FView && FIndex.isValid();
}

QWindow* TTreeItemAccessible::window() const {
    const QAccessibleInterface* tree = parent();
    return tree ? tree->window() : nullptr;
}

QAccessibleInterface* TTreeItemAccessible::parent() const {
    return FView ? QAccessible::queryAccessibleInterface(FView.data()) : nullptr;
}

QString TTreeItemAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: {
        // TTreeItemModel gives no text for this role, so its items are read by their display text.
        const QString name = FIndex.data(Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? FIndex.data(Qt::DisplayRole).toString() : name;
    }
    case QAccessible::Description:
        return FIndex.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

QRect TTreeItemAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect shown = FView->visualRect(FIndex);
    // visualRect counts from the viewport's corner, while accessibility rectangles are in screen
    // coordinates.
    return shown.isValid() ? QRect(FView->viewport()->mapToGlobal(shown.topLeft()), shown.size())
                           : QRect();
}

QAccessible::State TTreeItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const TOutlineRows& rows = FView->Rows();
    const QRect shown = FView->visualRect(FIndex);
    // A null rectangle intersects nothing, so an item without a place counts as offscreen.
    state.offscreen = !FView->viewport()->rect().intersects(shown);
    state.invisible = state.offscreen;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = FView->hasFocus() && FView->currentIndex() == QModelIndex(FIndex);
    state.active = state.focused;
    // The row is the item's own until the rows change, which lets go of the item.
    if (FRow < rows.Count() && rows.HasChildren(FRow)) {
        // An item without children gets none of these three flags.
        state.expandable = true;
        state.expanded = rows.Expanded(FRow);
        state.collapsed = !rows.Expanded(FRow);
    }
    return state;
}

void* TTreeItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each base lies at its own address inside the object, so the pointer must be cast before its
    // type is lost in void*.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool TTreeItemAccessible::isSelected() const {
    return isValid() && FView->selectionModel() && FView->selectionModel()->isSelected(FIndex);
}

QStringList TTreeItemAccessible::actionNames() const {
    return {toggleAction()};
}

void TTreeItemAccessible::doAction(const QString& actionName) {
    if (actionName != toggleAction() || !isValid() || !FView->selectionModel())
        return;
    // Toggling on replaces the whole selection; toggling off takes out only this row.
    FView->selectionModel()->select(FIndex, (isSelected() ? QItemSelectionModel::Deselect
                                                          : QItemSelectionModel::ClearAndSelect) |
                                                QItemSelectionModel::Rows);
}
