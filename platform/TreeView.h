#pragma once

#include "platform/TreeItemModel.h"

#include <QTreeView>

// A tree view that owns its item list.
class TTreeView final : public QTreeView {
    Q_OBJECT
public:
    // Items deeper than this stay collapsed after FullExpand: laying out expanded items recurses
    // in Qt and grows quadratically with depth. At this depth a random expression of 100,000
    // operands, some 19,000 levels deep, still lists and paints in well under 0.2 s.
    static constexpr int FullExpandDepth = 3000;

    explicit TTreeView(QWidget* parent = nullptr);

    TTreeItemModel& Items();
    // Expands every item down to FullExpandDepth levels.
    void FullExpand();

private:
    // The asterisk key expands the current item's branch, also no deeper than FullExpandDepth.
    void keyPressEvent(QKeyEvent* event) override;
    void ExpandPending();
    // Expands the item, which stands at the level given, and its branch down to FullExpandDepth.
    void ExpandBranch(const QModelIndex& item, int level);

    TTreeItemModel* FItems;
    bool FExpandPending = false;
};
