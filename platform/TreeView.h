#pragma once

#include "TreeNodes.h"

#include <QAbstractItemModel>
#include <QTreeView>
#include <cstdint>
#include <string>
#include <vector>

// The item list of a TTreeView: an outline model over a flat array of items. Listing is bracketed
// by BeginUpdate/EndUpdate, which nest; the view sees the new items once the outermost bracket
// closes.
class TTreeItemModel final : public QAbstractItemModel, public TTreeNodes {
    Q_OBJECT
public:
    explicit TTreeItemModel(QObject* parent = nullptr);

    void Clear() override;
    TTreeNode AddChild(TTreeNode parent, std::string_view text) override;
    void BeginUpdate();
    void EndUpdate();

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // True inside a bracket, while the views have not been told of the changes yet.
    [[nodiscard]] bool Updating() const noexcept { return FUpdateCount > 0; }

private:
    using Number = std::uint32_t;

    // An item's id is its position plus one; 0 stands for the top level in every array indexed
    // by id.
    [[nodiscard]] QModelIndex IndexOf(Number id) const;
    [[nodiscard]] Number IdOf(const QModelIndex& index) const noexcept;
    [[nodiscard]] Number Child(Number parent, Number row) const;

    int FUpdateCount = 0;
    std::vector<Number> FParents;
    std::vector<Number> FRows;
    // Indexed by id, the top level first.
    std::vector<Number> FChildCounts{0};
    // Where each item's children begin in FChildren, which lists every item grouped by parent,
    // each group in row order. Built when a view first asks for a child after a change, so that
    // items added one by one outside a bracket cost no rebuild each.
    mutable bool FChildIndexStale = false;
    mutable std::vector<Number> FChildStarts{0};
    mutable std::vector<Number> FChildren;
    // The texts stand end to end.
    std::vector<std::size_t> FTextEnds;
    std::string FTexts;
};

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
