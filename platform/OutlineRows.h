#pragma once

#include <QModelIndex>
#include <vector>

class QAbstractItemModel;
class TTreeItemModel;

// The rows of an outline view: every item of a one-column item model that the view has laid out,
// in listing order, with its level and whether it is expanded, and the rows shown, those whose
// ancestors are all expanded. Expanding an item lays out its children the first time; collapsing
// it keeps them laid out, so that expanding it again shows its branch as it was left.
//
// Outlines can be a million levels deep: nothing here recurses, and every change takes time
// linear in the items laid out, however deep they are.
class TOutlineRows {
public:
    // Forgets every row and lays out the model's top-level items, collapsed.
    void Reset(const QAbstractItemModel* model);
    // Forgets every row.
    void Clear();

    // The rows shown, counted from 0 at the top.
    [[nodiscard]] int Count() const noexcept { return int(FShown.size()); }
    [[nodiscard]] QModelIndex Index(int row) const { return IndexAt(FShown[std::size_t(row)]); }
    // 0 for a top-level item.
    [[nodiscard]] int Level(int row) const { return Item(row).Level; }
    [[nodiscard]] bool Expanded(int row) const { return Item(row).Expanded; }
    [[nodiscard]] bool HasChildren(int row) const { return Item(row).HasChildren; }
    // Whether the item has siblings after it.
    [[nodiscard]] bool MoreSiblings(int row) const { return Item(row).MoreSiblings; }
    // The row of the item's parent, -1 for a top-level item.
    [[nodiscard]] int ParentRow(int row) const;
    // Whether the line of each ancestor of the row, from the given level down to its parent's,
    // goes on past it, because that ancestor has siblings after it; indexed by level.
    void Continuations(int row, int lowest, std::vector<bool>& continued) const;
    // The deepest level shown.
    [[nodiscard]] int MaxLevel() const noexcept { return FMaxLevel; }
    // The row that shows the item, -1 if none does.
    [[nodiscard]] int RowOf(const QModelIndex& index) const;
    // Whether the item is expanded, also when a collapsed ancestor hides it.
    [[nodiscard]] bool IsExpanded(const QModelIndex& index) const;

    // Each returns whether the rows shown changed.
    bool Expand(int row);
    bool Collapse(int row);
    // Expands the item and every item below it.
    bool ExpandBranch(int row);
    // Lays out every item of the model, expanded.
    void ExpandAll(const QAbstractItemModel* model);

private:
    struct TItem {
        int Parent; // position of the parent item, -1 for the top level
        int End;    // position after the items laid out below this one
        int Level;
        bool Expanded;
        bool HasChildren;
        bool MoreSiblings;
    };

    [[nodiscard]] const TItem& Item(int row) const {
        return FItems[std::size_t(FShown[std::size_t(row)])];
    }
    [[nodiscard]] QModelIndex IndexAt(int position) const;
    // Makes the model index of every item laid out from a listing in order its own, before the
    // items are laid out otherwise.
    void Unlist();
    // The position of the item among the items laid out, -1 if it is not laid out.
    [[nodiscard]] int PositionOf(const QModelIndex& index) const;
    // Lays out the model's items afresh: the top level, or with all, every item, expanded.
    void Lay(const QAbstractItemModel* model, bool all);
    // Appends the items of the branch under the item at the parent position (-1 for the top) in
    // listing order, the first of them at the given position: with all, every item of the
    // branch, expanded; otherwise the parent's children, collapsed.
    void AppendBranch(std::vector<TItem>& items, std::vector<QModelIndex>& indexes, int parent,
                      int first, bool all);
    // Lays out every item of an item list that stands in listing order, expanded.
    void LayListed(const TTreeItemModel& model);
    void Branch(int position, bool all, std::vector<TItem>& items,
                std::vector<QModelIndex>& indexes);
    // Puts the items in place of those from begin to end, and moves every position after them.
    void Replace(int begin, int end, std::vector<TItem> items, std::vector<QModelIndex> indexes);
    void Show();

    // An item whose children are being laid out.
    struct TFrame {
        int Position;
        int Next;
        int Count;
    };

    const QAbstractItemModel* FModel = nullptr;
    std::vector<TFrame> FPending;
    std::vector<TItem> FItems;
    // The model index of each item laid out; empty while the items are those of an item list in
    // listing order, position for position, which gives the indexes itself.
    std::vector<QModelIndex> FIndexes;
    const TTreeItemModel* FListed = nullptr;
    // The positions of the items shown, in order.
    std::vector<int> FShown;
    int FMaxLevel = 0;
    // Where the last item looked for was found: a view asks for neighbours in turn.
    mutable int FHint = 0;
    static constexpr int NearItems = 16;
};
