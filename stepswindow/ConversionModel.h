#pragma once

#include "explain/ConversionTable.h"
#include "stepswindow/ConversionWork.h"

#include <QAbstractTableModel>
#include <memory>
#include <utility>

// The conversion's table, its cells as TConversionTable makes them.
class TConversionModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        StepColumn = TConversionTable::StepColumn,
        CharColumn = TConversionTable::CharColumn,
        ActionColumn = TConversionTable::ActionColumn,
        WhyColumn = TConversionTable::WhyColumn,
        StackColumn = TConversionTable::StackColumn,
        WrittenColumn = TConversionTable::WrittenColumn,
        ColumnCount = TConversionTable::ColumnCount
    };
    static constexpr std::size_t ShownStack = TConversionTable::ShownStack;
    static constexpr std::size_t ShownWritten = TConversionTable::ShownWritten;

    explicit TConversionModel(QObject* parent = nullptr);

    void SetWork(std::shared_ptr<const TConversionWork> work);
    // The converted text; empty before the first conversion.
    [[nodiscard]] QString Text() const;
    // The position in the converted text of the row's character; the text's length for the end.
    [[nodiscard]] qsizetype Position(int row) const;
    // The stack after the row's step, bottom to top, and whether its bottom was left off.
    [[nodiscard]] std::pair<QString, bool> Stack(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const TConversionWork> FWork;
};
