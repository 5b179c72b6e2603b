#pragma once

#include "stepswindow/BuildWork.h"

#include <QAbstractTableModel>
#include <memory>

// The build's table: one row per character that the build read as a token of the postfix text
// and one for the end, with what the step did and how many trees the working stack held after
// it. A row's cells are worked out from its record when asked for, at a cost that does not grow
// with the text.
class TBuildModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { StepColumn, CharColumn, ActionColumn, TreesColumn, ColumnCount };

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
