#pragma once

#include "platform/TreeView.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <utility>
#include <vector>

// The outline as a view walks it, item by item in listing order, written level:text as in
// "1:+ 2:a 2:b". Given the view that shows it, an item with children that the view shows
// collapsed is marked with a trailing '>'. Checks on the way that every item names its row and
// its parent as the walk reached it, and answers what is wrong where it does not.
inline QString OutlineText(const QAbstractItemModel& model, const TTreeView* view = nullptr) {
    QStringList items;
    std::vector<std::pair<QModelIndex, int>> pending{{QModelIndex(), 0}};
    while (!pending.empty()) {
        const auto [parent, level] = pending.back();
        pending.pop_back();
        const int rows = model.rowCount(parent);
        if (parent.isValid()) {
            const bool collapsed = view && rows > 0 && !view->isExpanded(parent);
            items << QStringLiteral("%1:%2%3").arg(level).arg(parent.data().toString(),
                                                              collapsed ? ">" : "");
            if (model.parent(parent) != parent.parent())
                return "wrong parent of " + items.back();
        }
        for (int row = rows - 1; row >= 0; --row) {
            const QModelIndex child = model.index(row, 0, parent);
            if (child.row() != row || child.parent() != parent)
                return "wrong index below " + parent.data().toString();
            pending.emplace_back(child, level + 1);
        }
    }
    return items.join(' ');
}

// The outline that the view shows, collapsed items marked.
inline QString OutlineText(const TTreeView& view) {
    return OutlineText(*view.model(), &view);
}
