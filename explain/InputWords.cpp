/*
 * Explains problems with typed input as sentences. Template maps a problem to its raw sentence,
 * and Cause fills in the characters that the sentence names. Block and Diagnosis build on Cause
 * and add positions where they help, while ForeignKey handles characters that do not fit in a
 * char. Nothing is stored: each answer depends on the arguments and the installed catalogue.
 */
#include "explain/InputWords.h"

#include "explain/Filled.h"
#include "explain/Utf8.h"

#include <cstdint>

namespace {

// Takes an index from 0 and gives the number a reader counts, so index 2 is shown as 3.
std::string Position(std::size_t at) {
    return std::to_string(at + 1);
}

} // namespace

std::string TInputWords::Char(char c) {
    // char may be signed, and then a byte such as 0xE9 would be negative and pass for a control
    // code below 32; as unsigned it is 233.
    const auto code = static_cast<unsigned char>(c);
    if (c == ' ')
        return Tr("пробел");
    if (code < 32 || code == 127)
        return Filled(Tr("символ с кодом %1"), {std::to_string(code)});
    return Utf8FromLatin1(std::string_view(&c, 1));
}

std::string TInputWords::Template(TInputProblem why) {
    switch (why) {
    case TInputProblem::OperatorAtStart:
        return Tr("%1 в начале: нужен операнд или (");
    case TInputProblem::OperatorWithoutOperand:
        return Tr("%1 после %2: нужен операнд или (");
    case TInputProblem::OperandWithoutOperator:
        return Tr("%1 после %2: нужен оператор или )");
    case TInputProblem::OpenWithoutOperator:
        return Tr("( после %2: нужен оператор");
    case TInputProblem::CloseUnopened:
        return Tr("): нет открытой скобки");
    case TInputProblem::EmptyBrackets:
        return Tr("(): пустые скобки, нужен операнд");
    case TInputProblem::OperatorBeforeClose:
        return Tr(") после %2: нужен операнд");
    case TInputProblem::ForeignChar:
        return Tr("%1: символ вне языка");
    case TInputProblem::EmptyText:
        return Tr("пусто");
    case TInputProblem::BlanksOnly:
        return Tr("только пробелы");
    case TInputProblem::EndsInOperator:
        return Tr("в конце оператор %2");
    case TInputProblem::UnclosedBracket:
        return Tr("скобка не закрыта");
    // None shares the empty text with values outside the enum.
    case TInputProblem::None:
        break;
    }
    return {};
}

std::string TInputWords::Cause(TInputProblem why, char c, char before) {
    const std::string cause = Template(why);
    switch (why) {
    case TInputProblem::OperatorAtStart:
    case TInputProblem::ForeignChar:
        // The string made inside the braces lives until the call ends, which is long enough
        // because Filled copies it into its result.
        return Filled(cause, {Char(c)});
    case TInputProblem::OperatorWithoutOperand:
    case TInputProblem::OperandWithoutOperator:
        return Filled(cause, {Char(c), Char(before)});
    // A sentence that names only the character before has it as %2 all the same.
    case TInputProblem::OpenWithoutOperator:
    case TInputProblem::OperatorBeforeClose:
    case TInputProblem::EndsInOperator:
        return Filled(cause, {{}, Char(before)});
    // The sentences left have no placeholders, so both characters are ignored, and None gives the
    // empty text.
    default:
        return cause;
    }
}

std::string TInputWords::ForeignKey(char32_t typed, TTypedKind kind) {
    const std::string shown = Utf8FromCodePoint(typed);
    switch (kind) {
    case TTypedKind::Unprintable:
        // Filled twice: the inner call makes the code's words, which the outer one uses as the
        // character. U+200B is shown as code 8203, in decimal.
        return Filled(Template(TInputProblem::ForeignChar),
                      {Filled(Tr("символ с кодом %1"), {std::to_string(std::uint32_t(typed))})});
    case TTypedKind::CyrillicLetter:
        return Filled(Tr("%1: русская буква вне языка: операнды — только латинские буквы и цифры; "
                         "похоже, включена русская раскладка клавиатуры"),
                      {shown});
    case TTypedKind::OtherLetter:
        return Filled(Tr("%1: буква вне языка: операнды — только латинские буквы и цифры"),
                      {shown});
    case TTypedKind::NotLetter:
        break;
    }
    // The same sentence that Cause gives for a foreign character, filled here because Cause takes
    // a char, too narrow for this code point.
    return Filled(Template(TInputProblem::ForeignChar), {shown});
}

std::string TInputWords::Block(const TConvertBlock& block, std::string_view text) {
    switch (block.Why) {
    case TInputProblem::EndsInOperator:
        // The operator at At goes in as the character before, since the sentence names it as %2.
        // At must lie inside the text, as the index is not checked.
        return Cause(block.Why, '\0', text[block.At]);
    // This problem and the next have sentences of their own here, because those in Template name
    // no position.
    case TInputProblem::CloseUnopened:
        return Filled(Tr(") в позиции %1 не закрывает ни одной скобки"), {Position(block.At)});
    case TInputProblem::UnclosedBracket:
        return Filled(Tr("скобка, открытая в позиции %1, не закрыта"), {Position(block.At)});
    default:
        // Suits problems whose sentences have no placeholders, such as EmptyText and BlanksOnly;
        // the '\0' arguments are then not shown.
        return Cause(block.Why, '\0', '\0');
    }
}

std::string TInputWords::Diagnosis(const TDiagnosis& diagnosis) {
    if (diagnosis.WellFormed)
        return Tr("выражение записано верно");
    const std::string cause = Cause(diagnosis.Code, diagnosis.Char, diagnosis.Before);
    // A '\0' character means that the text ended too soon, so there is no character at fault and
    // no position to name.
    return diagnosis.Char == '\0' ? Filled(Tr("запись не закончена: %1"), {cause})
                                  : Filled(Tr("позиция %1: %2"), {Position(diagnosis.At), cause});
}
