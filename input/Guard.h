#pragma once

#include <string>
#include <string_view>

// The input guard's decisions, apart from the edit box that they watch. They look only at the
// end of the text and at its bracket count; they never parse it.

// The last character of the text that is not a blank; a blank when there is none.
char LastChar(std::string_view text) noexcept;

// True when no beginning of the text holds more ')' than '(' and the whole text holds as many
// of each.
bool BracketsBalanced(std::string_view text) noexcept;

// The enable rule of the convert command: the text holds a character other than blanks, the
// last such character is not an operator, and the brackets balance.
bool ConvertEnabled(std::string_view text) noexcept;

// The key filter: the typed key as it came when the text may take it at its end, the null
// character when it is swallowed. Backspace arrives as code 8.
char FilterKey(std::string_view text, char key) noexcept;

// The text that typing the keys one after another at the end of an empty box leaves: each key
// passes the filter, and an accepted backspace deletes the last character.
std::string TypeAtEnd(std::string_view keys);
