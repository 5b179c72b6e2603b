/*
 * Presents one shared, constant work to Qt views as a read-only table. SetWork swaps the whole
 * work inside a model reset, and the other methods read it on demand, so nothing is kept in step
 * by hand. Cell and title texts come from TSimplificationTable; only the row number is made here.
 */
#include "stepswindow/SimplificationModel.h"

#include "explain/SimplificationTable.h"

TSimplificationModel::TSimplificationModel(QObject* parent) : QAbstractTableModel(parent) {}

void TSimplificationModel::SetWork(std::shared_ptr<const TSimplificationWork> work) {
    beginResetModel();
    FWork = std::move(work);
    endResetModel();
}

int TSimplificationModel::Simplifications() const noexcept {
    return FWork ? FWork->Simplifications : -1;
}

std::int64_t TSimplificationModel::At(int row) const {
    // rowCount is 0 without a work, so this test also keeps the null FWork from being read.
    if (row < 0 || row >= rowCount())
        return -1;
    return std::int64_t(FWork->Steps.At(std::size_t(row)));
}

int TSimplificationModel::rowCount(const QModelIndex& parent) const {
    return FWork && !parent.isValid() ? int(FWork->Steps.Count()) : 0;
}

int TSimplificationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSimplificationModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Rows count from 0 and their numbers from 1, so row 0 shows 1.
    if (index.column() == NumberColumn)
        return index.row() + 1;
    return QString::fromStdString(TSimplificationTable::Cell(
        FWork->Steps, FWork->Places, std::size_t(index.row()), index.column()));
}

QVariant TSimplificationModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string title = TSimplificationTable::Title(section);
    return title.empty() ? QVariant() : QString::fromStdString(title);
}
