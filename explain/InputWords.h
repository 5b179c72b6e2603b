#pragma once

#include "input/Diagnosis.h"
#include "input/Guard.h"

#include <QCoreApplication>
#include <QString>
#include <string_view>

// The words for the input as it is typed: why the convert command is disabled, why a key was
// swallowed, and where and why a text is not well formed. Positions are counted from 1.
class TInputWords final {
    Q_DECLARE_TR_FUNCTIONS(TInputWords)

public:
    // A character as a person reads it: «b», «пробел», «символ с кодом 9».
    [[nodiscard]] static QString Char(char c);
    // Why a character cannot stand after the one before it: «* после +: нужен операнд или (».
    [[nodiscard]] static QString Cause(TInputProblem why, char c, char before);
    // Why a key typed as a character beyond ASCII was swallowed, the character shown as typed:
    // a letter is not an operand, for only Latin letters and digits are, and a Russian letter
    // likely comes from the keyboard's Russian layout.
    [[nodiscard]] static QString ForeignKey(char32_t typed);
    // The sentence of a cause before the characters go in: %1 is the character at issue, %2
    // the last one before it that is not a blank.
    [[nodiscard]] static QString Template(TInputProblem why);
    // Why the convert command is disabled for the text: «в конце оператор +».
    [[nodiscard]] static QString Block(const TConvertBlock& block, std::string_view text);
    // Where and why a text first goes wrong: «позиция 3: b после a: нужен оператор или )».
    [[nodiscard]] static QString Diagnosis(const TDiagnosis& diagnosis);
};
