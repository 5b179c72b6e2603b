// Any bytes as the input of the command-line companion, read as texts and read as typed keys,
// through the very reading and writing of the program: one answer a line, each valid JSON that
// gives back its line and renders its trees consistently, diagnoses its text as a reading by the
// grammar does, builds its tree as the working stack allows, and lists the keys that typing
// swallowed.
#include "cli/Batch.h"

#include "core/CharClasses.h"
#include "fuzz/InfixForm.h"
#include "fuzz/MemoryFile.h"
#include "fuzz/Require.h"
#include "input/Guard.h"
#include "input/InputProblem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// The steps of the conversion write the postfix text piece by piece, one step a character and
// one for the end; every rewrite names a rule and an item of the outline.
void CheckSteps(const nlohmann::json& json, const std::string& text) {
    const auto& steps = json.at("conversion_steps");
    Require(steps.size() == text.size() + 1, "a conversion step for every character and the end");
    std::string written;
    for (const auto& step : steps)
        written += step.at("wrote").get<std::string>();
    Require(written == json.at("postfix").get<std::string>(),
            "the steps write the postfix text exactly");
    for (const auto& rewrite : json.at("simplification_steps")) {
        const int rule = rewrite.at("rule").get<int>();
        Require(rule >= 1 && rule <= 8, "a rewrite names one of the eight rules");
        Require(rewrite.at("at").get<std::size_t>() < json.at("outline").size(),
                "a rewrite names an item of the outline");
    }
}

// The diagnosis says that the text is well formed exactly when the grammar reduces it to one
// expression; otherwise it names a code and a place in the text, never a blank.
void CheckDiagnosis(const nlohmann::json& diagnosis, const std::string& text) {
    const bool wellFormed = infix_form::ReducesToOneExpression(text);
    Require(diagnosis.at("well_formed").get<bool>() == wellFormed,
            "the diagnosis says well formed exactly when the text is");
    if (wellFormed) {
        Require(diagnosis.size() == 1, "a well-formed text has no place and no code");
        return;
    }
    const auto at = diagnosis.at("at").get<std::size_t>();
    Require(at <= text.size() && (at == text.size() || text[at] != ' '),
            "a diagnosis names a character that is not a blank, or the end");
    const auto code = diagnosis.at("code").get<std::string>();
    bool known = false;
    for (std::size_t problem = 1; problem < InputProblemCount; ++problem)
        known = known || code == ProblemName(static_cast<TInputProblem>(problem));
    Require(known, "a diagnosis names one of the codes");
}

// The build follows the working stack: a leaf adds a tree, a node takes two and adds one, an
// operator that finds fewer stops the build; the end keeps the top tree and counts the others.
// A well-formed text leaves exactly one tree.
void CheckBuild(const nlohmann::json& steps, bool wellFormed) {
    Require(!steps.empty(), "a build has an end");
    std::size_t trees = 0;
    std::size_t found = 0; // the trees that a short operator found
    bool stopped = false;
    for (std::size_t row = 0; row + 1 < steps.size(); ++row) {
        const auto& step = steps[row];
        Require(!stopped, "the build stops at an operator short of operands");
        const auto token = step.at("token").get<std::string>();
        Require(!token.empty() && token != " ", "a token is a character that is not a blank");
        const char c = token.front();
        if (step.contains("missing")) {
            const int missing = step.at("missing").get<int>();
            Require(chars::IsOperator(c) && trees < 2 && missing == static_cast<int>(2 - trees),
                    "an operator misses the operands that the working stack lacks");
            found = trees;
            trees = 0;
            stopped = true;
        } else if (chars::IsOperand(c)) {
            ++trees;
        } else if (chars::IsOperator(c)) {
            Require(trees >= 2, "an operator short of operands says what it misses");
            --trees;
        }
        Require(step.at("trees").get<std::size_t>() == trees,
                "a step gives the trees on the working stack after it");
    }
    const auto& end = steps.back();
    Require(end.at("token").get<std::string>().empty(), "the build ends with the end");
    const bool kept = !stopped && trees > 0;
    Require(end.at("kept").get<bool>() == kept, "a tree is kept when one is on top at the end");
    Require(end.at("dropped").get<std::size_t>() == (stopped ? found
                                                     : kept  ? trees - 1
                                                             : 0),
            "the end counts the trees that did not become the result");
    if (wellFormed)
        Require(kept && trees == 1, "a well-formed text builds one tree and drops none");
}

// The refused keys are keys of the line, in order; typing the line without them leaves the same
// text and refuses nothing.
void CheckRefused(const nlohmann::json& refused, const std::string& line, const std::string& text) {
    std::string kept;
    std::size_t next = 0;
    for (const auto& key : refused) {
        const auto at = key.at("at").get<std::size_t>();
        Require(at >= next && at < line.size(), "refused keys are keys of the line, in order");
        Require(key.at("key").get<std::string>() == Latin1ToUtf8(line.substr(at, 1)),
                "a refused key is the key at its index");
        kept += line.substr(next, at - next);
        next = at + 1;
    }
    kept += line.substr(std::min(next, line.size()));
    std::vector<TRefusedKey> again;
    Require(TypeAtEnd(kept, again) == text && again.empty(),
            "the keys that were not refused type the same text");
}

void CheckAnswer(const std::string& answer, const std::string& line, batch::TMode mode) {
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    Require(!json.is_discarded(), "every answer is valid JSON");
    Require(!json.contains("error"), "every line is answered");
    Require(json.value("input", "") == Latin1ToUtf8(line), "an answer gives back its line");
    const std::string text = mode == batch::TMode::Typed ? TypeAtEnd(line) : line;
    if (mode == batch::TMode::Typed)
        Require(json.value("typed", "") == Latin1ToUtf8(text),
                "an answer to keys gives the text that they type");
    Require(json.value("enabled", !ConvertEnabled(text)) == ConvertEnabled(text),
            "an answer tells whether its text enables the convert command");
    CheckSteps(json, text);
    CheckDiagnosis(json.at("diagnosis"), text);
    CheckBuild(json.at("build_steps"), infix_form::ReducesToOneExpression(text));
    if (mode == batch::TMode::Typed)
        CheckRefused(json.at("refused"), line, text);
    for (const auto& [outline, infix] :
         {std::pair{"outline", "infix"}, std::pair{"simplified_outline", "simplified_infix"}}) {
        const std::size_t items = json.at(outline).size();
        const std::size_t expected = items == 0 ? 0 : 3 * items - 2;
        Require(json.at(infix).get_ref<const std::string&>().size() == expected,
                "an answer's infix text has 3n-2 characters for its n outline items");
    }
}

void CheckAnswers(const std::string& input, batch::TMode mode) {
    const TMemoryFile in(input);
    const TMemoryFile out;
    batch::TOptions options;
    options.Mode = mode;
    options.Fields = batch::TFields::All(mode == batch::TMode::Typed);
    options.Fields.Add(batch::TKey::ConversionSteps);
    options.Fields.Add(batch::TKey::SimplificationSteps);
    options.Fields.Add(batch::TKey::Diagnosis);
    options.Fields.Add(batch::TKey::BuildSteps);
    if (mode == batch::TMode::Typed)
        options.Fields.Add(batch::TKey::Refused);
    batch::TOutput output(out.Fd());
    Require(batch::AnswerLines(in.Fd(), "input", options, output), "every line is answered");
    output.Flush();

    std::istringstream lines(input);
    std::istringstream answers(out.ReadAll());
    std::string line;
    std::string answer;
    while (std::getline(lines, line)) {
        // A '\r' goes with the newline after it; a last line without one keeps it.
        if (!lines.eof() && line.ends_with('\r'))
            line.pop_back();
        Require(static_cast<bool>(std::getline(answers, answer)), "every line is answered");
        CheckAnswer(answer, line, mode);
    }
    Require(!std::getline(answers, answer), "no answer without a line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckAnswers(input, batch::TMode::Text);
    CheckAnswers(input, batch::TMode::Typed);
    return 0;
}
