#pragma once

#include <string>
#include <string_view>

// The steps' records keep the typed text's characters as bytes, which the windows show as
// Latin-1; the words are UTF-8.
[[nodiscard]] std::string Utf8FromLatin1(std::string_view text);

// One Unicode character in UTF-8; a code beyond Unicode or a surrogate is not a character, and
// gives U+FFFD.
[[nodiscard]] std::string Utf8FromCodePoint(char32_t code);
