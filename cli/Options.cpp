/*
 * Turns the command-line arguments into one TOptions value, or into one with the action Usage and
 * a problem text when they are wrong. A single pass over the arguments collects files and raw
 * option values; what depends on several options at once, such as the keys with --typed or the
 * level with --exercises, is settled after that pass, so options may come in any order. Errors
 * come back as values, and the first one found ends the parsing.
 */
#include "cli/Options.h"

#include "cli/Messages.h"
#include "practice/ExerciseLevels.h"

#include <charconv>

namespace batch {

const std::string_view Usage =
    "usage: velmora-batch [--typed] [--fields KEY,...]... [--] [FILE...]\n"
    "       velmora-batch [--typed] [--fields KEY,...]... --exercises N --level L [--seed S]\n"
    "       velmora-batch -h | --help | --version\n"
    "Answers each line of the FILEs, or of standard input when none is named or for -, with\n"
    "one JSON object: what the window's convert and then its simplify command make of it.\n"
    "Keys: input, typed (with --typed), enabled, postfix, outline, infix, simplified_outline,\n"
    "simplified_infix; refused (with --typed), diagnosis, conversion_steps, build_steps and\n"
    "simplification_steps when named in --fields.\n"
    "  --typed          read each line as keys typed at the end of an empty input box through\n"
    "                   the window's key filter; the key typed gives the text that they leave\n"
    "  --fields KEYS    give only the keys of this comma-separated list; given more than\n"
    "                   once, the keys of every list\n"
    "  --exercises N    answer N generated exercises (1 or more) instead of files, each as a\n"
    "                   line; needs --level\n"
    "  --level L        the level of the exercises, 1 to 5\n"
    "  --seed S         the seed of the exercises, 0 to 18446744073709551615; without it a\n"
    "                   seed is chosen and reported on standard error\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "Exit status: 0 when every line is answered, 1 when a line or a file fails, 2 for a usage\n"
    "error.\n";

namespace {

// Starts from fresh options, so nothing gathered before the error reaches the caller beside the
// problem.
TOptions Wrong(std::string problem) {
    TOptions options;
    options.Action = TOptions::TAction::Usage;
    options.Problem = std::move(problem);
    return options;
}

// Whether the argument at `i` is the option `name`, given as "NAME VALUE" or "NAME=VALUE". Its
// value goes into `value`, which stays empty when the arguments end before it.
bool IsOption(std::string_view name, std::span<const char* const> args, std::size_t& i,
              std::optional<std::string_view>& value) {
    const std::string_view arg = args[i];
    if (arg == name) {
        // Whatever follows is taken as the value, even if it looks like an option: "--level
        // --help" reads "--help" as the level. Moving `i` on keeps the caller's loop from reading
        // the value again as an argument.
        value.reset();
        if (i + 1 < args.size())
            value = args[++i];
        return true;
    }
    // The '=' must come right after the name, so "--levels=3" is not --level. "--level=" gives an
    // empty value, which differs from a missing one.
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

// A number written in decimal digits alone, without a sign or blanks, that fits in 64 bits.
std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t number = 0;
    // For an unsigned type from_chars takes no sign and skips no blanks, and it reports a number
    // too large instead of wrapping it. It stops quietly at the first other character, so "12x" is
    // caught only by comparing the end pointer.
    const std::from_chars_result end = std::from_chars(text.begin(), text.end(), number);
    if (end.ec != std::errc() || end.ptr != text.end())
        return std::nullopt;
    return number;
}

// The number that an option gives, from `low` to `high`, or the problem with it.
std::optional<std::uint64_t> OptionNumber(std::string_view name,
                                          const std::optional<std::string_view>& value,
                                          std::uint64_t low, std::uint64_t high,
                                          std::string& problem) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    if (!value) {
        problem = std::string(name) + " needs a number from " + range;
        return std::nullopt;
    }
    const std::optional<std::uint64_t> number = Number(*value);
    // The missing number is tested first, as the comparisons after it read the value.
    if (!number || *number < low || *number > high) {
        problem = std::string(name) + " needs a number from " + range + ", not " +
                  Quoted(*value, TQuoting::Always);
        return std::nullopt;
    }
    return number;
}

// The conversion wraps -1 to the largest 64-bit value, 18446744073709551615, which the usage text
// names as the highest seed.
constexpr std::uint64_t Most = static_cast<std::uint64_t>(-1);

} // namespace

TOptions ParseOptions(std::span<const char* const> args) {
    TOptions options;
    // Every --fields list; several lists name the keys of them all.
    std::vector<std::string_view> fieldLists;
    // The values of --exercises, --level and --seed, the last one of each counting.
    std::optional<std::uint64_t> count;
    std::optional<std::uint64_t> level;
    std::optional<std::uint64_t> seed;
    std::string problem;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<std::string_view> value;
        // An empty argument also counts as a file name, and after "--" even "--typed" does.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            options.Files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns at once, so later arguments go unchecked: "--help --bogus" shows the help,
            // while "--bogus --help" is an error.
            options.Action = TOptions::TAction::Help;
            return options;
        } else if (arg == "--version") {
            options.Action = TOptions::TAction::Version;
            return options;
        } else if (arg == "--typed") {
            options.Mode = TMode::Typed;
        } else if (IsOption("--fields", args, i, value)) {
            if (!value)
                return Wrong("--fields needs a list of keys");
            fieldLists.push_back(*value);
        } else if (IsOption("--exercises", args, i, value)) {
            if (!(count = OptionNumber("--exercises", value, 1, Most, problem)))
                return Wrong(problem);
        } else if (IsOption("--level", args, i, value)) {
            // The upper limit follows the table of levels, but the usage text spells out 1 to 5,
            // so the two must change together.
            if (!(level = OptionNumber("--level", value, 1, ExerciseLevels.size(), problem)))
                return Wrong(problem);
        } else if (IsOption("--seed", args, i, value)) {
            // The condition tests whether there is a number, not its value, so a seed of 0 is
            // accepted.
            if (!(seed = OptionNumber("--seed", value, 0, Most, problem)))
                return Wrong(problem);
        } else {
            return Wrong("unknown option " + Quoted(arg, TQuoting::Always));
        }
    }

    const bool typed = options.Mode == TMode::Typed;
    // Decided only now because --typed may follow --fields and changes the default set.
    options.Fields = fieldLists.empty() ? TFields::All(typed) : TFields();
    for (const std::string_view list : fieldLists) {
        const std::optional<TFields> fields = TFields::Parse(list, problem);
        if (!fields)
            return Wrong(problem);
        // Merges the list into the result by trying each number below KeyCount as a key, so the
        // values of TKey must run from 0 without gaps.
        for (std::size_t key = 0; key < KeyCount; ++key)
            if (fields->Has(static_cast<TKey>(key)))
                options.Fields.Add(static_cast<TKey>(key));
    }
    // This also checks the default set: if TFields::All(false) held either key, a plain run
    // without --typed would be refused here.
    for (const TKey key : {TKey::Typed, TKey::Refused})
        if (options.Fields.Has(key) && !typed)
            return Wrong("the key " + std::string(KeyName(key)) + " needs --typed");

    if (count) {
        if (!level)
            return Wrong("--exercises needs --level");
        // A "-" was stored as a file too, so naming standard input beside --exercises is refused
        // as well.
        if (!options.Files.empty())
            return Wrong("--exercises answers no files: " +
                         Quoted(options.Files.front(), TQuoting::Always));
        // The level was checked against its range above, so the narrowing to int loses nothing. A
        // seed not given stays empty here.
        options.Exercises = TExercises{*count, static_cast<int>(*level), seed};
    } else if (level || seed) {
        // When both were given without --exercises, the message names --level.
        return Wrong(std::string(level ? "--level" : "--seed") + " needs --exercises");
    } else if (options.Files.empty()) {
        options.Files.emplace_back("-");
    }
    return options;
}

} // namespace batch
