#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The sentence with its placeholders filled in one pass, as QString::arg fills several at once:
// %1 to %9 (one digit) take the first to the ninth of `args`, each wherever and however often it
// stands. What an argument brings in is not read again, so a character or a tree that reads "%2"
// stays as it is; a placeholder without its argument stays as written. A sentence that names only
// its second thing (%2) is still given the first.
[[nodiscard]] std::string Filled(std::string_view sentence,
                                 std::initializer_list<std::string_view> args);
