#pragma once

#include "cli/Fields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

// How an input line is read: as the text of the input box, or as keys typed one after another
// at the end of an empty input box, through the window's key filter.
enum class TMode { Text, Typed };

// Generated exercises to answer instead of lines: Count of them, of the Level, from the Seed;
// without a seed one is chosen at the start.
struct TExercises {
    std::uint64_t Count = 0;
    int Level = 0;
    std::optional<std::uint64_t> Seed;
};

// What the command line asks for.
struct TOptions {
    enum class TAction { Answer, Help, Version, Usage };

    TAction Action = TAction::Answer;
    TMode Mode = TMode::Text;
    TFields Fields = TFields::All(false);
    // The files to answer in order; "-" stands for standard input, which is also read when no
    // file is named.
    std::vector<std::string> Files;
    // Exercises to answer; the files are empty then.
    std::optional<TExercises> Exercises;
    // Why the command line is wrong, with the action Usage.
    std::string Problem;
};

// The options of the arguments that follow the program's name, as Unix filters take them:
// options first or among the files, "--" ends the options, "-" is standard input.
TOptions ParseOptions(std::span<const char* const> args);

// The usage text of --help.
extern const std::string_view Usage;

} // namespace batch
