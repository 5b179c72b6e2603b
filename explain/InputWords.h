#pragma once

#include "explain/Catalogue.h"
#include "input/Diagnosis.h"
#include "input/Guard.h"

#include <string>
#include <string_view>

// What a character typed beyond ASCII is: one that no font shows (a control or format character,
// a private or unassigned code), shown by its code; a Cyrillic letter; another letter; or any
// other printable character.
enum class TTypedKind { Unprintable, CyrillicLetter, OtherLetter, NotLetter };

// The words for the input as it is typed: why the convert command is disabled, why a key was
// swallowed, and where and why a text is not well formed. Positions are counted from 1.
class TInputWords final {
    VELMORA_DECLARE_TR_FUNCTIONS(TInputWords)

public:
    // A character as a person reads it: «b», «пробел», «символ с кодом 9».
    [[nodiscard]] static std::string Char(char c);
    // Why a character cannot stand after the one before it: «* после +: нужен операнд или (».
    [[nodiscard]] static std::string Cause(TInputProblem why, char c, char before);
    // Why a key typed as a character beyond ASCII was swallowed, the character shown as typed:
    // a letter is not an operand, for only Latin letters and digits are, and a Russian letter
    // likely comes from the keyboard's Russian layout. `kind` is what Unicode says the character
    // is, which the caller asks of its own Unicode tables.
    [[nodiscard]] static std::string ForeignKey(char32_t typed, TTypedKind kind);
    // The sentence of a cause before the characters go in: %1 is the character at issue, %2
    // the last one before it that is not a blank.
    [[nodiscard]] static std::string Template(TInputProblem why);
    // Why the convert command is disabled for the text: «в конце оператор +».
    [[nodiscard]] static std::string Block(const TConvertBlock& block, std::string_view text);
    // Where and why a text first goes wrong: «позиция 3: b после a: нужен оператор или )».
    [[nodiscard]] static std::string Diagnosis(const TDiagnosis& diagnosis);
};
