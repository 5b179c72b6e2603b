#include "cli/Options.h"

#include "cli/Messages.h"

#include <optional>

namespace batch {

const std::string_view Usage =
    "usage: velmora-batch [--typed] [--fields KEY,...]... [--] [FILE...]\n"
    "       velmora-batch -h | --help | --version\n"
    "Answers each line of the FILEs, or of standard input when none is named or for -, with\n"
    "one JSON object: what the window's convert and then its simplify command make of it.\n"
    "Keys: input, typed (with --typed), enabled, postfix, outline, infix, simplified_outline,\n"
    "simplified_infix; conversion_steps and simplification_steps when named in --fields.\n"
    "  --typed          read each line as keys typed at the end of an empty input box through\n"
    "                   the window's key filter; the key typed gives the text that they leave\n"
    "  --fields KEYS    give only the keys of this comma-separated list; given more than\n"
    "                   once, the keys of every list\n"
    "  -h, --help       show this help and exit\n"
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
    // Every --fields list; several lists name the keys of them all.
    std::vector<std::string_view> fieldLists;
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
            fieldLists.push_back(args[i]);
        } else if (arg.starts_with("--fields=")) {
            fieldLists.push_back(arg.substr(arg.find('=') + 1));
        } else {
            return Wrong("unknown option " + Quoted(arg, TQuoting::Always));
        }
    }

    const bool typed = options.Mode == TMode::Typed;
    options.Fields = fieldLists.empty() ? TFields::All(typed) : TFields();
    for (const std::string_view list : fieldLists) {
        std::string problem;
        const std::optional<TFields> fields = TFields::Parse(list, problem);
        if (!fields)
            return Wrong(problem);
        for (std::size_t key = 0; key < KeyCount; ++key)
            if (fields->Has(static_cast<TKey>(key)))
                options.Fields.Add(static_cast<TKey>(key));
    }
    if (options.Fields.Has(TKey::Typed) && !typed)
        return Wrong("the key typed needs --typed");
    if (options.Files.empty())
        options.Files.emplace_back("-");
    return options;
}

} // namespace batch
