#include "cli/Batch.h"

#include "core/Outline.h"
#include "core/UTree.h"
#include "input/Guard.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace batch {

namespace {

nlohmann::ordered_json OutlineJson(const TOutline& outline) {
    auto items = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < outline.Count(); ++i) {
        const TOutline::Item item = outline[i];
        items.push_back({item.Level, Latin1ToUtf8(item.Text)});
    }
    return items;
}

bool Wanted(const std::vector<std::string>& fields, std::string_view field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

} // namespace

const std::vector<std::string>& AllFields() {
    static const std::vector<std::string> fields{
        "input",
        "typed",
        "enabled",
        "postfix",
        "outline",
        "infix",
        "simplified_outline",
        "simplified_infix",
    };
    return fields;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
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

nlohmann::ordered_json Answer(std::string_view input, const std::vector<std::string>& fields,
                              Mode mode) {
    nlohmann::ordered_json answer = {{"input", Latin1ToUtf8(input)}};
    const std::string typed = mode == Mode::Typed ? TypeAtEnd(input) : std::string(input);
    if (mode == Mode::Typed)
        answer["typed"] = Latin1ToUtf8(typed);
    answer["enabled"] = ConvertEnabled(typed);

    // The same chain of operations as the window's convert command, then its simplify command.
    TTree tree;
    TOutline outline;
    const std::string postfix = InfixToPostfix(typed);
    tree.BuildFromPostfix(postfix);
    tree.Display(outline);
    answer["postfix"] = Latin1ToUtf8(postfix);
    answer["outline"] = OutlineJson(outline);
    answer["infix"] = Latin1ToUtf8(tree.ToInfix());
    tree.Simplify();
    tree.Display(outline);
    answer["simplified_outline"] = OutlineJson(outline);
    answer["simplified_infix"] = Latin1ToUtf8(tree.ToInfix());

    nlohmann::ordered_json limited = nlohmann::ordered_json::object();
    for (const std::string& field : AllFields())
        if (Wanted(fields, field) && answer.contains(field))
            limited[field] = std::move(answer[field]);
    return limited;
}

void AnswerLines(std::istream& in, std::ostream& out, const std::vector<std::string>& fields,
                 Mode mode) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out << Answer(line, fields, mode).dump() << '\n';
    }
}

} // namespace batch
