/*
 * Keeps the items of an outline laid out so far in one flat array in listing order, and derives
 * from it the list of rows a view shows. Lay fills the array, either through AppendBranch, which
 * asks the model item by item, or through LayListed, which reads a whole listing off a
 * TTreeItemModel. Row numbers lead through FShown to positions in FItems, where End tells where an
 * item's branch stops. A change to the items or to an Expanded flag has to be followed by Show,
 * which builds FShown anew.
 */
#include "platform/OutlineRows.h"

#include "platform/TreeItemModel.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <utility>

void TOutlineRows::Reset(const QAbstractItemModel* model) {
    Lay(model, false);
}

void TOutlineRows::Clear() {
    Reset(nullptr);
}

void TOutlineRows::ExpandAll(const QAbstractItemModel* model) {
    Lay(model, true);
}

void TOutlineRows::Lay(const QAbstractItemModel* model, bool all) {
    FModel = model;
    // The memory of the last listing is taken again: the next one is likely as large.
    FItems.clear();
    FIndexes.clear();
    // While FListed is set, IndexAt asks that model and passes FIndexes by, so it is dropped
    // before AppendBranch fills FIndexes.
    FListed = nullptr;
    const auto* listed = qobject_cast<const TTreeItemModel*>(model);
    // LayListed expands everything and reads the list's arrays by position, so it serves only a
    // full expansion of a list in listing order.
    if (all && listed && !listed->Updating() && listed->InListingOrder())
        LayListed(*listed);
    else if (model)
        AppendBranch(FItems, FIndexes, -1, 0, all);
    Show();
}

QModelIndex TOutlineRows::IndexAt(int position) const {
    return FListed ? FListed->IndexAt(position) : FIndexes[std::size_t(position)];
}

void TOutlineRows::Unlist() {
    if (!FListed)
        return;
    FIndexes.resize(FItems.size());
    for (std::size_t position = 0; position < FIndexes.size(); ++position)
        FIndexes[position] = FListed->IndexAt(int(position));
    // Dropped only after the copying, because IndexAt reads from it until then.
    FListed = nullptr;
}

void TOutlineRows::LayListed(const TTreeItemModel& model) {
    FListed = &model;
    const int count = model.Count();
    FItems.reserve(std::size_t(count));
    for (int position = 0; position < count; ++position) {
        const int parent = model.ParentPosition(position);
        const int siblings = parent < 0 ? model.TopCount() : model.ChildCount(parent);
        const bool children = model.ChildCount(position) > 0;
        // End starts as if nothing stood below the item; the pass below adds the branches.
        FItems.push_back({parent, position + 1, model.Level(position), children, children,
                          model.Row(position) + 1 < siblings});
    }
    // Every item comes after its branch's items, so that backwards each branch is complete
    // when its size is added to its parent's.
    for (int position = count - 1; position >= 0; --position) {
        // With A at 0, its children B at 1 and D at 3, and C at 2 under B, End starts as 1, 2, 3,
        // 4. D makes A's End 2, C makes B's End 3, and B then adds its 2 items to give A 4.
        const TItem& item = FItems[std::size_t(position)];
        if (item.Parent >= 0)
            FItems[std::size_t(item.Parent)].End += item.End - position;
    }
}

int TOutlineRows::ParentRow(int row) const {
    const int parent = Item(row).Parent;
    if (parent < 0)
        return -1;
    // A row is shown only while its parent is.
    return int(std::lower_bound(FShown.begin(), FShown.end(), parent) - FShown.begin());
}

void TOutlineRows::Continuations(int row, int lowest, std::vector<bool>& continued) const {
    const TItem& item = Item(row);
    continued.assign(std::size_t(item.Level), false);
    for (int position = item.Parent; position >= 0;) {
        // For an item at level 5 and lowest 3, entries 4 and 3 are set and 0 to 2 stay false.
        const TItem& ancestor = FItems[std::size_t(position)];
        if (ancestor.Level < lowest)
            break;
        continued[std::size_t(ancestor.Level)] = ancestor.MoreSiblings;
        position = ancestor.Parent;
    }
}

int TOutlineRows::PositionOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != FModel || index.column() != 0)
        return -1;
    // A walk over the items in listing order finds each one a few places after the last.
    const int count = int(FItems.size());
    // With FHint at 40 the places tried are 39 to 55. A hint left from an earlier layout costs
    // only time, as each candidate is compared with the index.
    for (int near = std::max(FHint - 1, 0); near < std::min(FHint + NearItems, count); ++near)
        if (IndexAt(near) == index)
            return FHint = near;
    // Otherwise down from the top along the item's ancestors, passing over the branches of the
    // siblings before each: the time grows with the depth, not with the outline.
    std::vector<int> rows;
    for (QModelIndex item = index; item.isValid(); item = item.parent())
        rows.push_back(item.row());
    int position = 0;
    int end = count;
    // The item's own row stands first in rows and the top-level one last, hence the walk from the
    // back. For the second child of the first top-level item rows is {1, 0}: the walk enters
    // position 0, goes on to 1 and passes one sibling.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (int sibling = 0; sibling < *row && position < end; ++sibling)
            position = FItems[std::size_t(position)].End;
        // The branch ended before the row was reached, as it does under an item whose children are
        // not laid out.
        if (position >= end)
            return -1;
        if (row + 1 != rows.rend()) {
            end = FItems[std::size_t(position)].End;
            ++position;
        }
    }
    return position < end && IndexAt(position) == index ? FHint = position : -1;
}

int TOutlineRows::RowOf(const QModelIndex& index) const {
    const int position = PositionOf(index);
    if (position < 0)
        return -1;
    // This finds the first shown position not before the item's, which is the item itself only if
    // no collapsed ancestor hides it.
    const auto shown = std::lower_bound(FShown.begin(), FShown.end(), position);
    return shown != FShown.end() && *shown == position ? int(shown - FShown.begin()) : -1;
}

bool TOutlineRows::IsExpanded(const QModelIndex& index) const {
    const int position = PositionOf(index);
    return position >= 0 && FItems[std::size_t(position)].Expanded;
}

bool TOutlineRows::Expand(int row) {
    const int position = FShown[std::size_t(row)];
    TItem& item = FItems[std::size_t(position)];
    if (item.Expanded || !item.HasChildren)
        return false;
    item.Expanded = true;
    // The item has children, so an empty branch means that they are not laid out yet. Otherwise
    // the items kept from before reappear with their own Expanded flags.
    if (item.End == position + 1) {
        std::vector<TItem> items;
        std::vector<QModelIndex> indexes;
        Branch(position, false, items, indexes);
        Replace(position + 1, position + 1, std::move(items), std::move(indexes));
    }
    Show();
    return true;
}

bool TOutlineRows::Collapse(int row) {
    TItem& item = FItems[std::size_t(FShown[std::size_t(row)])];
    if (!item.Expanded)
        return false;
    // The items below and End stay as they are; Show uses End to pass over them.
    item.Expanded = false;
    Show();
    return true;
}

bool TOutlineRows::ExpandBranch(int row) {
    const int position = FShown[std::size_t(row)];
    TItem& item = FItems[std::size_t(position)];
    if (!item.HasChildren)
        return false;
    item.Expanded = true;
    std::vector<TItem> items;
    std::vector<QModelIndex> indexes;
    // The branch is read anew, so items collapsed inside it come back expanded. Replace may move
    // FItems to other memory, so item must not be used after it.
    Branch(position, true, items, indexes);
    Replace(position + 1, item.End, std::move(items), std::move(indexes));
    Show();
    return true;
}

void TOutlineRows::AppendBranch(std::vector<TItem>& items, std::vector<QModelIndex>& indexes,
                                int parent, int first, bool all) {
    // The item at a position: the branch's own items start at first, and its parent stands
    // before it among the items laid out already.
    const auto at = [&](int position) -> TItem& {
        return position < first ? FItems[std::size_t(position)]
                                : items[std::size_t(position - first)];
    };
    const auto indexOf = [&](int position) {
        return position < 0       ? QModelIndex()
               : position < first ? IndexAt(position)
                                  : indexes[std::size_t(position - first)];
    };
    // Depth first without recursion: each frame is an item whose children are being listed.
    FPending.clear();
    FPending.push_back({parent, 0, FModel->rowCount(indexOf(parent))});
    while (!FPending.empty()) {
        TFrame& frame = FPending.back();
        if (frame.Next == frame.Count) {
            // The starting frame is left out: its item, if there is one, stands in FItems and gets
            // its End from Replace. For the others, everything appended since belongs to their
            // branch.
            if (frame.Position >= first)
                at(frame.Position).End = first + int(items.size());
            FPending.pop_back();
            continue;
        }
        // The frame is read before the push_back on FPending, which may move the frames. Next
        // already counts this row, so of 3 children rows 0 and 1 have more after them and row 2
        // has not.
        const int row = frame.Next++;
        const bool more = frame.Next < frame.Count;
        const int under = frame.Position;
        const int level = under < 0 ? 0 : at(under).Level + 1;
        const QModelIndex child = FModel->index(row, 0, indexOf(under));
        const int children = FModel->rowCount(child);
        // Counted from the start of the outline, not of items, so that the entries fit unchanged
        // once they stand at first.
        const int position = first + int(items.size());
        items.push_back({under, position + 1, level, all && children > 0, children > 0, more});
        indexes.push_back(child);
        // Below a collapsed child nothing is laid out yet.
        if (all && children > 0)
            FPending.push_back({position, 0, children});
    }
}

void TOutlineRows::Branch(int position, bool all, std::vector<TItem>& items,
                          std::vector<QModelIndex>& indexes) {
    AppendBranch(items, indexes, position, position + 1, all);
}

void TOutlineRows::Replace(int begin, int end, std::vector<TItem> items,
                           std::vector<QModelIndex> indexes) {
    // FIndexes needs one entry per item before the erasing below, paired with the positions as
    // they are before the change.
    Unlist();
    const int moved = int(items.size()) - (end - begin);
    // With begin and end both 3 and 2 items put in, an End of 3 becomes 5, while a later item's
    // Parent of 1 stays. Before begin, only the item whose branch changes and its ancestors have
    // an End that far.
    const auto move = [begin, end, moved](TItem& item) {
        if (item.Parent >= end)
            item.Parent += moved;
        if (item.End >= end)
            item.End += moved;
    };
    std::for_each(FItems.begin(), FItems.begin() + begin, move);
    std::for_each(FItems.begin() + end, FItems.end(), move);
    FItems.erase(FItems.begin() + begin, FItems.begin() + end);
    FItems.insert(FItems.begin() + begin, std::make_move_iterator(items.begin()),
                  std::make_move_iterator(items.end()));
    FIndexes.erase(FIndexes.begin() + begin, FIndexes.begin() + end);
    FIndexes.insert(FIndexes.begin() + begin, std::make_move_iterator(indexes.begin()),
                    std::make_move_iterator(indexes.end()));
}

void TOutlineRows::Show() {
    FShown.clear();
    FShown.reserve(FItems.size());
    FMaxLevel = 0;
    const int count = int(FItems.size());
    for (int position = 0; position < count;) {
        const TItem& item = FItems[std::size_t(position)];
        FShown.push_back(position);
        FMaxLevel = std::max(FMaxLevel, item.Level);
        // A collapsed item at 4 with End 9 leads straight to 9, an expanded one to its first child
        // at 5.
        position = item.Expanded ? position + 1 : item.End;
    }
}
