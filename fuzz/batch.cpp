// Any bytes as the input of the command-line companion, read as texts and read as typed keys:
// one answer a line, each valid JSON that gives back its line and renders its trees
// consistently.
#include "cli/Batch.h"

#include "fuzz/Require.h"
#include "input/Guard.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

void CheckAnswer(const std::string& answer, const std::string& line, batch::Mode mode) {
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    Require(!json.is_discarded(), "every answer is valid JSON");
    Require(json.value("input", "") == batch::Latin1ToUtf8(line), "an answer gives back its line");
    const std::string text = mode == batch::Mode::Typed ? TypeAtEnd(line) : line;
    if (mode == batch::Mode::Typed)
        Require(json.value("typed", "") == batch::Latin1ToUtf8(text),
                "an answer to keys gives the text that they type");
    Require(json.value("enabled", !ConvertEnabled(text)) == ConvertEnabled(text),
            "an answer tells whether its text enables the convert command");
    for (const auto& [outline, infix] :
         {std::pair{"outline", "infix"}, std::pair{"simplified_outline", "simplified_infix"}}) {
        const std::size_t items = json.at(outline).size();
        const std::size_t expected = items == 0 ? 0 : 3 * items - 2;
        Require(json.at(infix).get_ref<const std::string&>().size() == expected,
                "an answer's infix text has 3n-2 characters for its n outline items");
    }
}

void CheckAnswers(const std::string& input, batch::Mode mode) {
    std::istringstream in(input);
    std::ostringstream out;
    batch::AnswerLines(in, out, batch::AllFields(), mode);

    std::istringstream lines(input);
    std::istringstream answers(out.str());
    std::string line;
    std::string answer;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Require(static_cast<bool>(std::getline(answers, answer)), "every line is answered");
        CheckAnswer(answer, line, mode);
    }
    Require(!std::getline(answers, answer), "no answer without a line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckAnswers(input, batch::Mode::Text);
    CheckAnswers(input, batch::Mode::Typed);
    return 0;
}
