#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

// How an input line is read: as the text of the input box, or as keys typed one after another
// at the end of an empty input box, through the window's key filter.
enum class Mode { Text, Typed };

// The keys of an answer, in the order in which an answer gives them. Only an answer to typed
// keys has the key "typed".
const std::vector<std::string>& AllFields();

// A byte string as text: each byte stands for the character of that code, U+0000 to U+00FF.
std::string Latin1ToUtf8(std::string_view bytes);

// The answer for one input line: the text that it gives (typed), whether that text enables the
// convert command, and what the convert command and then the simplify command make of it,
// limited to the given keys.
nlohmann::ordered_json Answer(std::string_view input, const std::vector<std::string>& fields,
                              Mode mode = Mode::Text);

// Answers every line of the stream, one JSON object a line. A line ends at '\n'; a '\r' before
// it is dropped.
void AnswerLines(std::istream& in, std::ostream& out, const std::vector<std::string>& fields,
                 Mode mode = Mode::Text);

} // namespace batch
