#include "platform/TreeItemModel.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// Model indexes carry the item's id multiplied by an odd constant, which scatters the ids over the
// whole word and back again without loss. The views hash an index by adding its row, shifted a
// few bits, to its id, so that with plain ids an item and one a few places further on in another
// row would share a hash.
constexpr quintptr Scatter = quintptr(0x9E3779B97F4A7C15ULL);

constexpr quintptr Inverse(quintptr odd) {
    // Newton's iteration doubles the number of correct low bits on every step.
    quintptr inverse = odd;
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

constexpr quintptr Gather = Inverse(Scatter);
static_assert(Scatter * Gather == 1);

} // namespace

TTreeItemModel::TTreeItemModel(QObject* parent) : QAbstractItemModel(parent) {}

void TTreeItemModel::Clear() {
    BeginUpdate();
    FParents.clear();
    FRows.clear();
    FLevels.clear();
    FChildCounts.assign(1, 0);
    FTextEnds.clear();
    FTexts.clear();
    FChildIndexStale = true;
    FInListingOrder = true;
    EndUpdate();
}

TTreeNode TTreeItemModel::AddChild(TTreeNode parent, std::string_view text) {
    if (FParents.size() >= std::size_t(std::numeric_limits<int>::max()))
        throw std::length_error("too many items in a tree view");
    // An item that the list does not hold stands for the top level, like the default item.
    const ItemId under = parent.Id <= FParents.size() ? ItemId(parent.Id) : 0;
    // In listing order the parent is the last item added or one of its ancestors. The walk up
    // from the last item goes as many levels up as the new item stands below it, so that a
    // whole listing takes time linear in its items.
    if (FInListingOrder) {
        ItemId above = ItemId(FParents.size());
        while (above != 0 && above != under)
            above = FParents[above - 1];
        FInListingOrder = above == under;
    }
    BeginUpdate();
    FParents.push_back(under);
    FRows.push_back(FChildCounts[under]++);
    FLevels.push_back(under == 0 ? 1 : FLevels[under - 1] + 1);
    FChildCounts.push_back(0);
    FTexts += text;
    FTextEnds.push_back(FTexts.size());
    FChildIndexStale = true;
    EndUpdate();
    return TTreeNode{FParents.size()};
}

void TTreeItemModel::BeginUpdate() {
    // The views are warned while the list still answers with the old items.
    if (FUpdateCount == 0)
        beginResetModel();
    ++FUpdateCount;
}

void TTreeItemModel::EndUpdate() {
    // An EndUpdate without its BeginUpdate is ignored.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    endResetModel();
}

TTreeItemModel::ItemId TTreeItemModel::Child(ItemId parent, ItemId row) const {
    if (std::exchange(FChildIndexStale, false)) {
        const std::size_t count = FParents.size();
        FChildStarts.resize(count + 1);
        ItemId start = 0;
        for (std::size_t id = 0; id <= count; ++id) {
            FChildStarts[id] = start;
            start += FChildCounts[id];
        }
        FChildren.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            FChildren[FChildStarts[FParents[i]] + FRows[i]] = ItemId(i + 1);
    }
    return FChildren[FChildStarts[parent] + row];
}

QModelIndex TTreeItemModel::IndexOf(ItemId id) const {
    return id == 0 ? QModelIndex() : createIndex(int(FRows[id - 1]), 0, quintptr(id) * Scatter);
}

TTreeItemModel::ItemId TTreeItemModel::IdOf(const QModelIndex& index) const noexcept {
    if (!index.isValid() || index.model() != this)
        return 0;
    const quintptr id = index.internalId() * Gather;
    return id <= FParents.size() ? ItemId(id) : 0;
}

QModelIndex TTreeItemModel::index(int row, int column, const QModelIndex& parent) const {
    const ItemId under = IdOf(parent);
    if (Updating() || column != 0 || row < 0 || (parent.isValid() && under == 0) ||
        ItemId(row) >= FChildCounts[under])
        return {};
    return IndexOf(Child(under, ItemId(row)));
}

QModelIndex TTreeItemModel::parent(const QModelIndex& child) const {
    const ItemId id = IdOf(child);
    return Updating() || id == 0 ? QModelIndex() : IndexOf(FParents[id - 1]);
}

int TTreeItemModel::rowCount(const QModelIndex& parent) const {
    const ItemId under = IdOf(parent);
    if (Updating() || parent.column() > 0 || (parent.isValid() && under == 0))
        return 0;
    return int(FChildCounts[under]);
}

int TTreeItemModel::columnCount(const QModelIndex&) const {
    return 1;
}

Qt::ItemFlags TTreeItemModel::flags(const QModelIndex& index) const {
    // A view looks no further for the children or the expanded state of an item marked so.
    const ItemId id = IdOf(index);
    if (Updating() || id == 0 || FChildCounts[id] > 0)
        return QAbstractItemModel::flags(index);
    return QAbstractItemModel::flags(index) | Qt::ItemNeverHasChildren;
}

QString TTreeItemModel::Description(ItemId id) const {
    QString place;
    if (FParents[id - 1] == 0)
        place = tr("корень");
    else if (FRows[id - 1] == 0)
        place = tr("левый операнд");
    else if (FRows[id - 1] == 1)
        place = tr("правый операнд");
    else
        place = tr("операнд %1").arg(FRows[id - 1] + 1);
    return tr("уровень %1, %2").arg(FLevels[id - 1]).arg(place);
}

QVariant TTreeItemModel::data(const QModelIndex& index, int role) const {
    const ItemId id = IdOf(index);
    if (Updating() || id == 0)
        return {};
    if (role == Qt::AccessibleDescriptionRole)
        return Description(id);
    if (role != Qt::DisplayRole)
        return {};
    const std::size_t begin = id == 1 ? 0 : FTextEnds[id - 2];
    // Every byte of a text is one character, as everywhere in the program.
    return QString::fromLatin1(FTexts.data() + begin, qsizetype(FTextEnds[id - 1] - begin));
}
