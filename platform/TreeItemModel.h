#pragma once

#include "core/TreeNodes.h"

#include <QAbstractItemModel>
#include <cstdint>
#include <string>
#include <vector>

// The item list of a TTreeView: an outline model over a flat array of items. Listing is bracketed
// by BeginUpdate/EndUpdate, which nest; the view sees the new items once the outermost bracket
// closes.
//
// A screen reader hears an item's text and, as its description, where it stands in the
// expression: its level and whether it is the root or the left or right operand of the item
// above it, as in "уровень 2, левый операнд".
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

    // Whether every item was added after its parent and after the whole branch of each sibling
    // before it, as a depth-first listing adds them: then the items stand in listing order, and
    // an outline expanded whole can be read off the arrays below, position by position, with no
    // call through the model per item.
    [[nodiscard]] bool InListingOrder() const noexcept { return FInListingOrder; }
    [[nodiscard]] int Count() const noexcept { return int(FParents.size()); }
    // Of the item at a position, counted from 0 in the order the items were added: the position
    // of its parent (-1 for a top-level item), its level (0 at the top), its row among its
    // siblings, how many children it has, and its model index.
    [[nodiscard]] int ParentPosition(int position) const {
        return int(FParents[std::size_t(position)]) - 1;
    }
    [[nodiscard]] int Level(int position) const { return int(FLevels[std::size_t(position)]) - 1; }
    [[nodiscard]] int Row(int position) const { return int(FRows[std::size_t(position)]); }
    [[nodiscard]] int ChildCount(int position) const {
        return int(FChildCounts[std::size_t(position) + 1]);
    }
    [[nodiscard]] int TopCount() const noexcept { return int(FChildCounts[0]); }
    // An invalid index for a position past the items, as when a view asks while the list is
    // being replaced.
    [[nodiscard]] QModelIndex IndexAt(int position) const {
        return position < Count() ? IndexOf(ItemId(position + 1)) : QModelIndex();
    }

private:
    // An item's id is its position plus one; 0 stands for the top level in every array indexed
    // by id.
    using ItemId = std::uint32_t;

    [[nodiscard]] QModelIndex IndexOf(ItemId id) const;
    [[nodiscard]] ItemId IdOf(const QModelIndex& index) const noexcept;
    [[nodiscard]] ItemId Child(ItemId parent, ItemId row) const;
    [[nodiscard]] QString Description(ItemId id) const;

    int FUpdateCount = 0;
    bool FInListingOrder = true;
    std::vector<ItemId> FParents;
    std::vector<ItemId> FRows;
    // Kept, as an outline can be a million levels deep: counting them up the parents would make
    // a screen reader's walk over the items quadratic.
    std::vector<ItemId> FLevels;
    // Indexed by id, the top level first.
    std::vector<ItemId> FChildCounts{0};
    // Where each item's children begin in FChildren, which lists every item grouped by parent,
    // each group in row order. Built when a view first asks for a child after a change, so that
    // items added one by one outside a bracket cost no rebuild each.
    mutable bool FChildIndexStale = false;
    mutable std::vector<ItemId> FChildStarts{0};
    mutable std::vector<ItemId> FChildren;
    // The texts stand end to end.
    std::vector<std::size_t> FTextEnds;
    std::string FTexts;
};
