/*
 * Presents the recorded steps of a conversion as a read-only table and answers, for a given row,
 * where its character stands in the text and what the stack held. The table, the text and the
 * stack all come from one shared record, replaced as a whole by SetWork; without it they are
 * empty.
 */
#include "stepswindow/ConversionModel.h"

#include "explain/ConversionTable.h"

namespace {

// Latin-1 maps each byte to one character, so lengths and positions carry over unchanged.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

TConversionModel::TConversionModel(QObject* parent) : QAbstractTableModel(parent) {}

void TConversionModel::SetWork(std::shared_ptr<const TConversionWork> work) {
    beginResetModel();
    FWork = std::move(work);
    endResetModel();
}

QString TConversionModel::Text() const {
    return FWork ? FWork->Text : QString();
}

qsizetype TConversionModel::Position(int row) const {
    // Rows past the last character are clamped: for a text of 5 characters, row 5 and any later
    // one give 5.
    return std::min<qsizetype>(row, Text().size());
}

std::pair<QString, bool> TConversionModel::Stack(int row) const {
    // Also keeps a negative row from turning into a huge index in the cast below.
    if (!FWork || row < 0 || row >= rowCount())
        return {};
    const TConversionSteps::TStackTop top = FWork->Steps.Stack(std::size_t(row), ShownStack);
    return {Latin1(top.Entries), top.Omitted > 0};
}

int TConversionModel::rowCount(const QModelIndex& parent) const {
    return FWork && !parent.isValid() ? int(FWork->Steps.Count()) : 0;
}

int TConversionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TConversionModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Returned as a number rather than text, unlike the other columns.
    if (index.column() == StepColumn)
        return index.row() + 1;
    return QString::fromStdString(
        TConversionTable::Cell(FWork->Steps, std::size_t(index.row()), index.column()));
}

QVariant TConversionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::string title = TConversionTable::Title(section);
    return title.empty() ? QVariant() : QString::fromStdString(title);
}
