#pragma once

#include "stepswindow/SimplificationWork.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>

// The simplification's table: one row per rewrite, in the order in which they happened, with
// the rule, why it held, where the rewritten node stands in the tree, and its subtree before and
// after the rewrite as bracketed text.
class TSimplificationModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        RuleColumn,
        WhyColumn,
        WhereColumn,
        BeforeColumn,
        AfterColumn,
        ColumnCount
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
