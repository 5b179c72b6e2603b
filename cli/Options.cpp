#include "cli/Options.h"

#include <optional>

namespace batch {

const std::string_view Usage =
    "usage: velmora-batch [--typed] [--fields KEY,...] [--] [FILE...]\n"
    "       velmora-batch --help | --version\n"
    "Answers each line of the FILEs, or of standard input when none is named or for -, with\n"
    "one JSON object: what the window's convert and then its simplify command make of it.\n"
    "Keys: input, typed (with --typed), enabled, postfix, outline, infix, simplified_outline,\n"
    "simplified_infix.\n"
    "  --typed          read each line as keys typed at the end of an empty input box through\n"
    "                   the window's key filter; the key typed gives the text that they leave\n"
    "  --fields KEYS    give only the keys of this comma-separated list\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "Exit status: 0 when every line is answered, 1 when a line or a file fails, 2 for a usage\n"
    "error.\n";

namespace {

TOptions Wrong(std::string problem) {
    TOptions options;
    options.Action = TOptions::TAction::Usage;
    options.Problem = std::move(problem);
    return options;
}

} // namespace

TOptions ParseOptions(std::span<const char* const> args) {
    TOptions options;
    std::optional<std::string_view> fieldList;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            options.Files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Action = TOptions::TAction::Help;
            return options;
        } else if (arg == "--version") {
            options.Action = TOptions::TAction::Version;
            return options;
        } else if (arg == "--typed") {
            options.Mode = TMode::Typed;
        } else if (arg == "--fields") {
            if (++i == args.size())
                return Wrong("--fields needs a list of keys");
            fieldList = args[i];
        } else if (arg.starts_with("--fields=")) {
            fieldList = arg.substr(arg.find('=') + 1);
        } else {
            return Wrong("unknown option '" + std::string(arg) + "'");
        }
    }

    const bool typed = options.Mode == TMode::Typed;
    options.Fields = TFields::All(typed);
    if (fieldList) {
        std::string problem;
        const std::optional<TFields> fields = TFields::Parse(*fieldList, problem);
        if (!fields)
            return Wrong(problem);
        if (fields->Has(TKey::Typed) && !typed)
            return Wrong("the key typed needs --typed");
        options.Fields = *fields;
    }
    if (options.Files.empty())
        options.Files.emplace_back("-");
    return options;
}

} // namespace batch
