/*
 * Presents one outline row as a tree item, a table cell and an object with an action at once. The
 * tree is flat to a screen reader: an item names the view's interface as its parent and reports no
 * children, whatever its level. The view is watched, not owned.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class TTreeView;
class TTreeViewAccessible;

// One row of the outline as a screen reader meets it: a tree item read as its text, with the
// description that the item list gives it («уровень 2, левый операнд»), expandable and expanded
// as the row is, selected by its toggle action.
class TTreeItemAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface,
                                  public QAccessibleActionInterface {
public:
    TTreeItemAccessible(TTreeView& view, int row);

    // QAccessibleInterface
    [[nodiscard]] bool isValid() const override;
    // An item has no QObject of its own behind it.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    // Items below this one in the outline are not counted; the expandable and expanded states tell
    // of them.
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::TreeItem; }
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    [[nodiscard]] bool isSelected() const override;
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    [[nodiscard]] int columnIndex() const override { return 0; }
    // The number given at construction, which does not follow later changes of the rows.
    [[nodiscard]] int rowIndex() const override { return FRow; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the view is destroyed, after which isValid returns false.
    QPointer<TTreeView> FView;
    int FRow;
    // Follows the item when the model moves it, and turns invalid once a removal or a model reset
    // drops it.
    QPersistentModelIndex FIndex;
};
