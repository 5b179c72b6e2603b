#pragma once

#include "explain/SimplificationTable.h"
#include "stepswindow/SimplificationWork.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>

// The simplification's table, its cells as TSimplificationTable makes them.
class TSimplificationModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn = TSimplificationTable::NumberColumn,
        RuleColumn = TSimplificationTable::RuleColumn,
        WhyColumn = TSimplificationTable::WhyColumn,
        WhereColumn = TSimplificationTable::WhereColumn,
        BeforeColumn = TSimplificationTable::BeforeColumn,
        AfterColumn = TSimplificationTable::AfterColumn,
        ColumnCount = TSimplificationTable::ColumnCount
    };

    explicit TSimplificationModel(QObject* parent = nullptr);

    void SetWork(std::shared_ptr<const TSimplificationWork> work);
    // How many simplifications followed the last conversion; -1 before the first conversion.
    [[nodiscard]] int Simplifications() const noexcept;
    // The preorder index, in the tree as it was converted, of the node that the row rewrote.
    [[nodiscard]] std::int64_t At(int row) const;
    // The work shown; null before the first conversion.
    [[nodiscard]] const TSimplificationWork* Work() const noexcept { return FWork.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const TSimplificationWork> FWork;
};
