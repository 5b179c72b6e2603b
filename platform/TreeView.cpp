#include "platform/TreeView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <utility>
#include <vector>

TTreeView::TTreeView(QWidget* parent) : QTreeView(parent), FItems(new TTreeItemModel(this)) {
    setModel(FItems);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // The column is as wide as the deepest item that the view measured, so that deep items can be
    // scrolled to instead of being cut off at the view's edge.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Runs after the view has taken in a new listing, which forgets every expanded item.
    connect(FItems, &QAbstractItemModel::modelReset, this, &TTreeView::ExpandPending);
}

TTreeItemModel& TTreeView::Items() {
    return *FItems;
}

void TTreeView::FullExpand() {
    // Inside a bracket the view has not seen the items yet: they are expanded once it has.
    FExpandPending = true;
    if (!FItems->Updating())
        ExpandPending();
}

void TTreeView::ExpandPending() {
    if (std::exchange(FExpandPending, false))
        ExpandBranch(QModelIndex(), 0);
}

void TTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Asterisk) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !itemsExpandable())
        return;
    int level = 0;
    for (QModelIndex item = current; item.isValid(); item = item.parent())
        ++level;
    ExpandBranch(current, level);
}

void TTreeView::ExpandBranch(const QModelIndex& item, int level) {
    // With a layout pending, expand() only marks an item, and the view lays out once.
    scheduleDelayedItemsLayout();
    std::vector<std::pair<QModelIndex, int>> pending{{item, level}};
    while (!pending.empty()) {
        const auto [parent, depth] = pending.back();
        pending.pop_back();
        if (parent.isValid())
            expand(parent);
        if (depth >= FullExpandDepth)
            continue;
        const int rows = FItems->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = FItems->index(row, 0, parent);
            if (FItems->rowCount(child) > 0)
                pending.emplace_back(child, depth + 1);
        }
    }
}
