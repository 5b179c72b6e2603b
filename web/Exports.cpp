// The web module's entry points: the companion's command line and its answers, over bytes in the
// module's memory. Velmora.mjs hands the texts in and reads the answers out; every answer is
// made by the companion's own code, so the web and the companion answer alike to the byte.
#include "cli/AnswerWriter.h"
#include "cli/Batch.h"
#include "cli/CompactOutline.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "explain/Catalogue.h"
#include "explain/EnglishCatalogue.h"
#include "explain/InputWords.h"
#include "input/Guard.h"
#include "practice/ExerciseGenerator.h"

#include <charconv>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the module keeps between calls: the options of the command line, the generator of the
// exercises it asks for, and the last text made, which JavaScript reads out of the memory.
struct TModule {
    batch::TOptions Options;
    std::optional<TExerciseGenerator> Exercises;
    std::string Text;
    batch::TOutput Output{Text};
    batch::TAnswerWriter Writer{Output};
    batch::TCompactOutline Outline;
};

TModule& Module() {
    static TModule module;
    return module;
}

// The arguments, each ended by a NUL.
std::vector<const char*> Arguments(const char* args, std::size_t size) {
    std::vector<const char*> list;
    for (std::size_t at = 0; at < size; at += std::char_traits<char>::length(args + at) + 1)
        list.push_back(args + at);
    return list;
}

std::string Decimal(std::uint64_t value) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), value);
    return {digits, end.ptr};
}

int Answer(std::string_view line) {
    TModule& module = Module();
    module.Text.clear();
    const bool answered =
        batch::WriteWholeAnswer(line, module.Options, module.Outline, module.Writer);
    module.Output.Flush();
    return answered ? 1 : 0;
}

} // namespace

extern "C" {

// Reads the companion's arguments and returns the action that they ask for, as
// TOptions::TAction counts: 0 answer, 1 help, 2 version, 3 a usage error. The text is then the
// usage, the version line, or the problem and the usage after it; to answer, the names of the
// files, each ended by a NUL, or for exercises without a seed the seed chosen.
EMSCRIPTEN_KEEPALIVE int velmora_configure(const char* args, std::size_t size) {
    TModule& module = Module();
    const std::vector<const char*> list = Arguments(args, size);
    module.Options = batch::ParseOptions(std::span<const char* const>(list));
    module.Exercises.reset();
    module.Text.clear();
    using TAction = batch::TOptions::TAction;
    switch (module.Options.Action) {
    case TAction::Help:
        module.Text = batch::Usage;
        break;
    case TAction::Version:
        module.Text = "velmora-batch " VELMORA_VERSION "\n";
        break;
    case TAction::Usage:
        module.Text.append(module.Options.Problem).append("\n").append(batch::Usage);
        break;
    case TAction::Answer:
        if (const std::optional<batch::TExercises>& exercises = module.Options.Exercises) {
            std::uint64_t seed = 0;
            if (exercises->Seed) {
                seed = *exercises->Seed;
            } else {
                std::random_device device;
                seed = (std::uint64_t{device()} << 32) ^ device();
                module.Text = Decimal(seed);
            }
            module.Exercises.emplace(seed, exercises->Level);
        }
        for (const std::string& file : module.Options.Files)
            module.Text.append(file).push_back('\0');
        break;
    }
    return static_cast<int>(module.Options.Action);
}

// The number of exercises that the arguments ask for (0 when they ask for lines), as a double,
// which JavaScript reads whole up to 2^53.
EMSCRIPTEN_KEEPALIVE double velmora_exercise_count() {
    const std::optional<batch::TExercises>& exercises = Module().Options.Exercises;
    return exercises ? static_cast<double>(exercises->Count) : 0;
}

// Answers the line of `size` bytes; returns 1 when it was answered, 0 when it ran out of memory
// and its answer ends with the key error.
EMSCRIPTEN_KEEPALIVE int velmora_answer(const char* line, std::size_t size) {
    return Answer({line, size});
}

// Answers the next generated exercise, as velmora_answer answers a line.
EMSCRIPTEN_KEEPALIVE int velmora_answer_exercise() {
    TModule& module = Module();
    return Answer(module.Exercises ? module.Exercises->Next() : std::string());
}

// The key filter's decision on a key typed at the end of the text: the key as let through (0 when
// swallowed), why it was swallowed (a TInputProblem) and the character compared with, a byte
// each from the lowest.
EMSCRIPTEN_KEEPALIVE int velmora_decide_key(const char* text, std::size_t size, int key) {
    const TKeyDecision decision = DecideKey({text, size}, static_cast<char>(key));
    return static_cast<unsigned char>(decision.Key) | static_cast<int>(decision.Why) << 8 |
           static_cast<unsigned char>(decision.Compared) << 16;
}

// Why the convert command is disabled for the text (a TInputProblem), 0 when it is enabled.
EMSCRIPTEN_KEEPALIVE int velmora_convert_blocker(const char* text, std::size_t size) {
    return static_cast<int>(ConvertBlocker({text, size}).Why);
}

// The language of the words: English (1) or Russian (0), the sentences' own.
EMSCRIPTEN_KEEPALIVE void velmora_set_language(int english) {
    InstallCatalogue(english != 0 ? &EnglishCatalogue() : nullptr);
}

// Why the key filter swallows the key typed at the end of the text, in words. `typed` is the
// character as typed, `kind` what Unicode says of it (a TTypedKind), for a key beyond ASCII.
EMSCRIPTEN_KEEPALIVE void velmora_refusal_words(const char* text, std::size_t size, int key,
                                                int typed, int kind) {
    const TKeyDecision decision = DecideKey({text, size}, static_cast<char>(key));
    Module().Text =
        typed > 0x7F && decision.Why == TInputProblem::ForeignChar
            ? TInputWords::ForeignKey(static_cast<char32_t>(typed), static_cast<TTypedKind>(kind))
            : TInputWords::Cause(decision.Why, static_cast<char>(key), decision.Compared);
}

// Why the convert command is disabled for the text, in words; nothing when it is enabled.
EMSCRIPTEN_KEEPALIVE void velmora_blocker_words(const char* text, std::size_t size) {
    const std::string_view view(text, size);
    const TConvertBlock block = ConvertBlocker(view);
    Module().Text =
        block.Why == TInputProblem::None ? std::string() : TInputWords::Block(block, view);
}

EMSCRIPTEN_KEEPALIVE const char* velmora_text() {
    return Module().Text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t velmora_text_size() {
    return Module().Text.size();
}

} // extern "C"
