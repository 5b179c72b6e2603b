// velmora-batch: answers each line of its input with what the window's convert and simplify
// commands make of it, as one JSON object a line.
#include "cli/Batch.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr std::string_view Usage =
    "usage: velmora-batch [--typed] [--fields KEY,KEY,...] [FILE...]\n"
    "Reads expressions one per line from the files, or from standard input, and writes one\n"
    "JSON object per line with the keys input, enabled, postfix, outline, infix,\n"
    "simplified_outline and simplified_infix (or only those named with --fields).\n"
    "With --typed, each line is keys typed at the end of an empty input box through the\n"
    "window's key filter; the object also has the key typed, the text that they leave, and\n"
    "the other keys answer for that text.\n";

int Fail(std::string_view message) {
    std::cerr << "velmora-batch: " << message << '\n' << Usage;
    return 2;
}

std::vector<std::string> SplitFields(const std::string& list) {
    std::vector<std::string> fields;
    std::istringstream in(list);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> fields = batch::AllFields();
    std::vector<std::string> files;
    batch::Mode mode = batch::Mode::Text;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--typed") {
            mode = batch::Mode::Typed;
        } else if (arg == "--fields") {
            if (++i == argc)
                return Fail("--fields needs a list of keys");
            fields = SplitFields(argv[i]);
            for (const std::string& field : fields)
                if (std::ranges::find(batch::AllFields(), field) == batch::AllFields().end())
                    return Fail("unknown key '" + field + "'");
        } else if (arg.starts_with("--") && arg.size() > 2) {
            return Fail("unknown option '" + std::string(arg) + "'");
        } else {
            files.emplace_back(arg);
        }
    }

    if (files.empty()) {
        batch::AnswerLines(std::cin, std::cout, fields, mode);
        return std::cout ? 0 : 1;
    }
    int status = 0;
    for (const std::string& name : files) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            std::cerr << "velmora-batch: cannot read '" << name << "'\n";
            status = 1;
            continue;
        }
        batch::AnswerLines(in, std::cout, fields, mode);
    }
    std::cout.flush();
    return std::cout ? status : 1;
}
