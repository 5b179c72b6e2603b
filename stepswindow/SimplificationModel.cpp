#include "stepswindow/SimplificationModel.h"

#include "explain/RewriteWords.h"
#include "widgets/PlaceText.h"

namespace {

// A tree's texts hold only operands, operators and brackets, and "…" where they are cut short.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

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
    const TSimplificationSteps& steps = FWork->Steps;
    const auto row = std::size_t(index.row());
    switch (index.column()) {
    case NumberColumn:
        return index.row() + 1;
    case RuleColumn:
        return QString::fromStdString(TSimplificationSteps::Label(steps.Rule(row)));
    case WhyColumn:
        return QString::fromStdString(TRewriteWords::Why(steps.Match(row)));
    case WhereColumn: {
        const QString item = TPlaceText::Item(steps.At(row));
        return row < FWork->Places.Count()
                   ? tr("%1, %2").arg(TPlaceText::Path(FWork->Places.Path(row)), item)
                   : item;
    }
    case BeforeColumn:
        return Utf8(steps.Before(row));
    case AfterColumn:
        return Utf8(steps.After(row));
    default:
        return {};
    }
}

QVariant TSimplificationModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return tr("№");
    case RuleColumn:
        return tr("Правило");
    case WhyColumn:
        return tr("Почему");
    case WhereColumn:
        return tr("Где");
    case BeforeColumn:
        return tr("Было");
    case AfterColumn:
        return tr("Стало");
    default:
        return {};
    }
}
