#pragma once

#include "explain/BuildTable.h"
#include "stepswindow/BuildWork.h"

#include <QAbstractTableModel>
#include <memory>

// The build's table, its cells as TBuildTable makes them from a row's record when asked for, at
// a cost that does not grow with the text; its numbers stay numbers.
class TBuildModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        StepColumn = TBuildTable::StepColumn,
        CharColumn = TBuildTable::CharColumn,
        ActionColumn = TBuildTable::ActionColumn,
        TreesColumn = TBuildTable::TreesColumn,
        ColumnCount = TBuildTable::ColumnCount
    };

    explicit TBuildModel(QObject* parent = nullptr);

    void SetWork(std::shared_ptr<const TBuildWork> work);
    // The work shown; null before the first conversion.
    [[nodiscard]] const TBuildWork* Work() const noexcept { return FWork.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const TBuildWork> FWork;
};
