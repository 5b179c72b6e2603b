#include "explain/InputWords.h"

namespace {

QString Position(std::size_t at) {
    return QString::number(qulonglong(at) + 1);
}

} // namespace

QString TInputWords::Char(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (c == ' ')
        return tr("пробел");
    if (code < 32 || code == 127)
        return tr("символ с кодом %1").arg(code);
    return QString(QChar::fromLatin1(c));
}

QString TInputWords::Cause(TInputProblem why, char c, char before) {
    switch (why) {
    case TInputProblem::OperatorAtStart:
        return tr("%1 в начале: нужен операнд или (").arg(Char(c));
    case TInputProblem::OperatorWithoutOperand:
        return tr("%1 после %2: нужен операнд или (").arg(Char(c), Char(before));
    case TInputProblem::OperandWithoutOperator:
        return tr("%1 после %2: нужен оператор или )").arg(Char(c), Char(before));
    case TInputProblem::OpenWithoutOperator:
        return tr("( после %1: нужен оператор").arg(Char(before));
    case TInputProblem::CloseUnopened:
        return tr("): нет открытой скобки");
    case TInputProblem::EmptyBrackets:
        return tr("(): пустые скобки, нужен операнд");
    case TInputProblem::OperatorBeforeClose:
        return tr(") после %1: нужен операнд").arg(Char(before));
    case TInputProblem::ForeignChar:
        return tr("%1: символ вне языка").arg(Char(c));
    case TInputProblem::EmptyText:
        return tr("пусто");
    case TInputProblem::BlanksOnly:
        return tr("только пробелы");
    case TInputProblem::EndsInOperator:
        return tr("в конце оператор %1").arg(Char(before));
    case TInputProblem::UnclosedBracket:
        return tr("скобка не закрыта");
    case TInputProblem::None:
        break;
    }
    return {};
}

QString TInputWords::Block(const TConvertBlock& block, std::string_view text) {
    switch (block.Why) {
    case TInputProblem::EndsInOperator:
        return tr("в конце оператор %1").arg(Char(text[block.At]));
    case TInputProblem::CloseUnopened:
        return tr(") в позиции %1 не закрывает ни одной скобки").arg(Position(block.At));
    case TInputProblem::UnclosedBracket:
        return tr("скобка, открытая в позиции %1, не закрыта").arg(Position(block.At));
    default:
        return Cause(block.Why, '\0', '\0');
    }
}

QString TInputWords::Diagnosis(const TDiagnosis& diagnosis) {
    if (diagnosis.WellFormed)
        return tr("выражение записано верно");
    const QString cause = Cause(diagnosis.Code, diagnosis.Char, diagnosis.Before);
    return diagnosis.Char == '\0' ? tr("запись не закончена: %1").arg(cause)
                                  : tr("позиция %1: %2").arg(Position(diagnosis.At), cause);
}
