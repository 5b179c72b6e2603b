#include "stepswindow/BuildModel.h"

#include "explain/BuildWords.h"

TBuildModel::TBuildModel(QObject* parent) : QAbstractTableModel(parent) {}

void TBuildModel::SetWork(std::shared_ptr<const TBuildWork> work) {
    beginResetModel();
    FWork = std::move(work);
    endResetModel();
}

int TBuildModel::rowCount(const QModelIndex& parent) const {
    return FWork && !parent.isValid() ? int(FWork->Steps.Count()) : 0;
}

int TBuildModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TBuildModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const TBuildSteps& steps = FWork->Steps;
    const auto row = std::size_t(index.row());
    switch (index.column()) {
    case StepColumn:
        return index.row() + 1;
    case CharColumn:
        return QString::fromStdString(TBuildWords::Token(steps, row));
    case ActionColumn:
        return QString::fromStdString(TBuildWords::Action(steps, row));
    case TreesColumn:
        return qulonglong(steps.Depth(row));
    default:
        return {};
    }
}

QVariant TBuildModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case StepColumn:
        return tr("Шаг");
    case CharColumn:
        return tr("Символ");
    case ActionColumn:
        return tr("Что сделано");
    case TreesColumn:
        return tr("Деревьев в стеке");
    default:
        return {};
    }
}
