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

QString TInputWords::Template(TInputProblem why) {
    switch (why) {
    case TInputProblem::OperatorAtStart:
        return tr("%1 в начале: нужен операнд или (");
    case TInputProblem::OperatorWithoutOperand:
        return tr("%1 после %2: нужен операнд или (");
    case TInputProblem::OperandWithoutOperator:
        return tr("%1 после %2: нужен оператор или )");
    case TInputProblem::OpenWithoutOperator:
        return tr("( после %2: нужен оператор");
    case TInputProblem::CloseUnopened:
        return tr("): нет открытой скобки");
    case TInputProblem::EmptyBrackets:
        return tr("(): пустые скобки, нужен операнд");
    case TInputProblem::OperatorBeforeClose:
        return tr(") после %2: нужен операнд");
    case TInputProblem::ForeignChar:
        return tr("%1: символ вне языка");
    case TInputProblem::EmptyText:
        return tr("пусто");
    case TInputProblem::BlanksOnly:
        return tr("только пробелы");
    case TInputProblem::EndsInOperator:
        return tr("в конце оператор %2");
    case TInputProblem::UnclosedBracket:
        return tr("скобка не закрыта");
    case TInputProblem::None:
        break;
    }
    return {};
}

QString TInputWords::Cause(TInputProblem why, char c, char before) {
    const QString cause = Template(why);
    switch (why) {
    case TInputProblem::OperatorAtStart:
    case TInputProblem::ForeignChar:
        return cause.arg(Char(c));
    case TInputProblem::OperatorWithoutOperand:
    case TInputProblem::OperandWithoutOperator:
        return cause.arg(Char(c), Char(before));
    // A sentence that names only the character before has %2 as its lowest placeholder.
    case TInputProblem::OpenWithoutOperator:
    case TInputProblem::OperatorBeforeClose:
    case TInputProblem::EndsInOperator:
        return cause.arg(Char(before));
    default:
        return cause;
    }
}

QString TInputWords::ForeignKey(char32_t typed) {
    if (!QChar::isPrint(typed))
        return Template(TInputProblem::ForeignChar).arg(tr("символ с кодом %1").arg(typed));
    const QString shown = QString::fromUcs4(&typed, 1);
    if (!QChar::isLetter(typed))
        return Template(TInputProblem::ForeignChar).arg(shown);
    if (QChar::script(typed) == QChar::Script_Cyrillic)
        return tr("%1: русская буква вне языка: операнды — только латинские буквы и цифры; "
                  "похоже, включена русская раскладка клавиатуры")
            .arg(shown);
    return tr("%1: буква вне языка: операнды — только латинские буквы и цифры").arg(shown);
}

QString TInputWords::Block(const TConvertBlock& block, std::string_view text) {
    switch (block.Why) {
    case TInputProblem::EndsInOperator:
        return Cause(block.Why, '\0', text[block.At]);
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
