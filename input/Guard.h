#pragma once

#include "input/InputProblem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The input guard's decisions, apart from the edit box that they watch. They look only at the
// end of the text and at its bracket count; they never parse it.

// The last character of the text that is not a blank; a blank when there is none.
char LastChar(std::string_view text) noexcept;

// True when no beginning of the text holds more ')' than '(' and the whole text holds as many
// of each.
bool BracketsBalanced(std::string_view text) noexcept;

// Why the enable rule disables the convert command for a text, and where.
struct TConvertBlock {
    // None when the command is enabled; otherwise EmptyText, BlanksOnly, EndsInOperator,
    // CloseUnopened or UnclosedBracket, the first of the rule's conditions that fails, in this
    // order.
    TInputProblem Why = TInputProblem::None;
    // The index of the operator at the end, of the first ')' that closes no bracket, or of the
    // innermost '(' left open; the text's length for an empty text or blanks only.
    std::size_t At = 0;
    friend bool operator==(const TConvertBlock&, const TConvertBlock&) = default;
};

// The enable rule of the convert command, with its reason: the text holds a character other
// than blanks, the last such character is not an operator, and the brackets balance.
TConvertBlock ConvertBlocker(std::string_view text) noexcept;
bool ConvertEnabled(std::string_view text) noexcept;

// The key filter's decision on one typed key.
struct TKeyDecision {
    // The key as it came when the text may take it at its end, the null character when it is
    // swallowed.
    char Key = '\0';
    // Why it was swallowed: OperatorAtStart, OperatorWithoutOperand, OperandWithoutOperator,
    // OpenWithoutOperator, CloseUnopened or ForeignChar; None when it was accepted.
    TInputProblem Why = TInputProblem::None;
    // The character that the rule compared the key with: the text's last non-blank character,
    // a blank when there is none. The null character where no character decides: a ')' asks
    // only whether the brackets balance, and a character outside the language goes whatever
    // stands before it.
    char Compared = '\0';
    friend bool operator==(const TKeyDecision&, const TKeyDecision&) = default;
};

// The key filter: what becomes of a key typed at the end of the text. Backspace arrives as
// code 8.
TKeyDecision DecideKey(std::string_view text, char key) noexcept;
// The key as DecideKey lets it through: the key, or the null character when it is swallowed.
char FilterKey(std::string_view text, char key) noexcept;

// A key that the filter swallowed while keys were typed one after another.
struct TRefusedKey {
    // The key's index among the keys typed.
    std::size_t At = 0;
    char Key = '\0';
    TInputProblem Why = TInputProblem::None;
    char Compared = '\0';
    friend bool operator==(const TRefusedKey&, const TRefusedKey&) = default;
};

// The text that typing the keys one after another at the end of an empty box leaves: each key
// passes the filter, and an accepted backspace deletes the last character.
std::string TypeAtEnd(std::string_view keys);
// The same, adding every key that the filter swallowed to `refused`, in order.
std::string TypeAtEnd(std::string_view keys, std::vector<TRefusedKey>& refused);
