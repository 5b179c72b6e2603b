#pragma once

#include "stepswindow/ConversionWork.h"

#include <QAbstractTableModel>
#include <memory>
#include <utility>

// The conversion's table: one row per character of the converted text and one for the end,
// with what the step did and why, the stack after it (bottom to top) and the postfix text written
// so far. Deep stacks and long written texts are elided at the start, keeping their newest part,
// for every use alike: a row costs the same whatever the length of the text.
class TConversionModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        StepColumn,
        CharColumn,
        ActionColumn,
        WhyColumn,
        StackColumn,
        WrittenColumn,
        ColumnCount
    };
    // Entries of the stack, and characters of the written text, shown at most.
    static constexpr std::size_t ShownStack = 24;
    static constexpr std::size_t ShownWritten = 60;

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
