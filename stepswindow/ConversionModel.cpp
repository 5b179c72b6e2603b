#include "stepswindow/ConversionModel.h"

#include "explain/ConversionWords.h"

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Only the part shown is made into a string: the written text of a late step is as long as
// the whole postfix text.
QString ElidedAtStart(std::string_view text, std::size_t shown) {
    return text.size() <= shown ? Latin1(text)
                                : QStringLiteral("…") + Latin1(text.substr(text.size() - shown));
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
    return std::min<qsizetype>(row, Text().size());
}

std::pair<QString, bool> TConversionModel::Stack(int row) const {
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
    const TConversionSteps& steps = FWork->Steps;
    const auto row = std::size_t(index.row());
    switch (index.column()) {
    case StepColumn:
        return index.row() + 1;
    case CharColumn:
        if (steps.IsEnd(row))
            return tr("конец");
        if (steps.Char(row) == ' ')
            return tr("пробел");
        return QString(QChar::fromLatin1(steps.Char(row)));
    case ActionColumn:
        return QString::fromStdString(TConversionWords::Did(steps, row));
    case WhyColumn:
        return QString::fromStdString(TConversionWords::Why(steps, row));
    case StackColumn: {
        const auto [stack, elided] = Stack(index.row());
        return elided ? QStringLiteral("…") + stack : stack;
    }
    case WrittenColumn:
        return ElidedAtStart(steps.Written(row), ShownWritten);
    default:
        return {};
    }
}

QVariant TConversionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case StepColumn:
        return tr("Шаг");
    case CharColumn:
        return tr("Символ");
    case ActionColumn:
        return tr("Что сделано");
    case WhyColumn:
        return tr("Почему");
    case StackColumn:
        return tr("Стек (снизу вверх)");
    case WrittenColumn:
        return tr("Записано");
    default:
        return {};
    }
}
