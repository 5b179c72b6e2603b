/*
 * Serves the recorded build steps to a Qt view, one row per step, formatting a cell only when the
 * view asks for it. SetWork swaps the whole record at once. Until there is a record the table has
 * no rows, so the index check in data also keeps it from a null record.
 */
#include "stepswindow/BuildModel.h"

#include "explain/BuildTable.h"

TBuildModel::TBuildModel(QObject* parent) : QAbstractTableModel(parent) {}

void TBuildModel::SetWork(std::shared_ptr<const TBuildWork> work) {
    // The reset makes attached views drop indexes and row counts that belong to the old record.
    beginResetModel();
    FWork = std::move(work);
    endResetModel();
}

int TBuildModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return FWork && !parent.isValid() ? int(FWork->Steps.Count()) : 0;
}

int TBuildModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TBuildModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const auto row = std::size_t(index.row());
    switch (index.column()) {
    case StepColumn:
        return index.row() + 1;
    case TreesColumn:
        return qulonglong(FWork->Steps.Depth(row));
    default:
        return QString::fromStdString(TBuildTable::Cell(FWork->Steps, row, index.column()));
    }
}

QVariant TBuildModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string title = TBuildTable::Title(section);
    return title.empty() ? QVariant() : QString::fromStdString(title);
}
