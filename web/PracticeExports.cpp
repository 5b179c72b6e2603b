// The web module's practice: the three drills of the practice library on one exercise, their
// hints and undo, the session's summary and the worksheet's answers. The page shows what these
// say; every move is checked by the drills here, never by the page. States and summaries go out
// as JSON, words in the language that velmora_set_language chose.
#include "core/PlainInfix.h"
#include "core/SimplificationRules.h"
#include "core/UTree.h"
#include "explain/LevelWords.h"
#include "explain/PracticeWords.h"
#include "explain/Utf8.h"
#include "input/InfixToPostfix.h"
#include "practice/BuildDrill.h"
#include "practice/ConversionDrill.h"
#include "practice/DrillAttempt.h"
#include "practice/ExerciseGenerator.h"
#include "practice/ExerciseLevels.h"
#include "practice/PracticeSession.h"
#include "practice/SimplifyDrill.h"
#include "web/LayoutJson.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A worksheet of the site holds as many exercises as the desktop's.
constexpr int MaxSheetCount = 100;
// How many tree items the simplification's state lists; a learner does not simplify more by hand.
constexpr std::size_t ListedNodes = 500;

// The exercise and its three attempts, the generator of the level chosen, and the session. The
// page keeps each drill's time and gives it when a drill ends or is left.
struct TPractice {
    std::string Exercise;
    int Level = 0;
    std::optional<TExerciseGenerator> Generator;
    int GeneratorLevel = 0;
    TDrillAttempt<TConversionDrill, TConversionMove> Conversion;
    TDrillAttempt<TBuildDrill, TBuildMove> Build;
    TDrillAttempt<TSimplifyDrill, TRewriteMove> Simplification;
    // Whether each drill's attempt is already in the session, finished or left.
    std::array<bool, 3> Counted{};
    TPracticeSession Session;
    std::string Text;
};

TPractice& Practice() {
    static TPractice practice;
    return practice;
}

// A JSON string of UTF-8 words.
std::string Quoted(std::string_view words) {
    std::string quoted = "\"";
    for (const char c : words) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char Hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += Hex[(c >> 4) & 0xF];
            quoted += Hex[c & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// A JSON string of the text's bytes, which the drills keep as Latin-1.
std::string QuotedText(std::string_view text) {
    return Quoted(Utf8FromLatin1(text));
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

// What every drill's state says: where the attempt stands.
std::string Counts(bool done, int mistakes, int hints, int undone) {
    return "\"done\":" + Flag(done) + ",\"mistakes\":" + std::to_string(mistakes) +
           ",\"hints\":" + std::to_string(hints) + ",\"undone\":" + std::to_string(undone);
}

std::string ConversionState(const TPractice& practice) {
    const TConversionDrill& drill = *practice.Conversion.Drill();
    return "{\"infix\":" + QuotedText(drill.Infix()) +
           ",\"position\":" + std::to_string(drill.Position()) +
           ",\"stack\":" + QuotedText(drill.Stack()) +
           ",\"written\":" + QuotedText(drill.Written()) + ',' +
           Counts(drill.Done(), practice.Conversion.Mistakes(), practice.Conversion.Hints(),
                  practice.Conversion.Undone()) +
           ",\"result\":" + QuotedText(drill.Done() ? drill.Written() : std::string()) + '}';
}

std::string BuildState(const TPractice& practice) {
    const TBuildDrill& drill = *practice.Build.Drill();
    std::string tops = "[";
    for (std::size_t depth = 0; depth < drill.Depth() && depth < 2; ++depth)
        tops += (depth > 0 ? "," : "") + Quoted(TPracticeWords::Tree(drill.Tree(depth)));
    tops += ']';
    // Every tree of the stack laid out, the top first, for the page to draw.
    std::string trees = "[";
    for (std::size_t depth = 0; depth < drill.Depth(); ++depth) {
        TOutline outline;
        drill.Tree(depth).Display(outline);
        trees += (depth > 0 ? "," : "") + LayoutJson(outline);
    }
    trees += ']';
    return "{\"postfix\":" + QuotedText(drill.Postfix()) +
           ",\"position\":" + std::to_string(drill.Position()) +
           ",\"choosing\":" + Flag(drill.Choosing()) +
           ",\"depth\":" + std::to_string(drill.Depth()) + ",\"tops\":" + tops +
           ",\"trees\":" + trees + ',' +
           Counts(drill.Done(), practice.Build.Mistakes(), practice.Build.Hints(),
                  practice.Build.Undone()) +
           ",\"result\":" +
           Quoted(drill.Done() ? TPracticeWords::Tree(drill.Tree(0)) : std::string()) + '}';
}

std::string SimplificationState(const TPractice& practice) {
    const TSimplifyDrill& drill = *practice.Simplification.Drill();
    const TOutline& items = drill.Items();
    std::string nodes = "[";
    for (std::size_t node = 0; node < items.Count() && node < ListedNodes; ++node) {
        const TOutline::Item item = items[node];
        nodes += (node > 0 ? ",[" : "[") + std::to_string(item.Level) + ',' +
                 QuotedText(item.Text) + ']';
    }
    nodes += ']';
    std::string rules = "[";
    for (const TSimplificationRule& rule : SimplificationRules)
        rules += (rules.size() > 1 ? ",[" : "[") + std::to_string(rule.Number) + ',' +
                 Quoted(rule.Pattern) + ']';
    rules += ']';
    std::string result;
    if (drill.Done()) {
        TTree tree;
        tree.BuildFromPostfix(drill.Postfix());
        tree.Simplify();
        result = TPracticeWords::Tree(tree);
    }
    return "{\"postfix\":" + QuotedText(drill.Postfix()) + ",\"nodes\":" + nodes +
           ",\"count\":" + std::to_string(items.Count()) + ",\"layout\":" + LayoutJson(items) +
           ",\"rules\":" + rules + ",\"made\":" + std::to_string(drill.Made()) + ',' +
           Counts(drill.Done(), practice.Simplification.Mistakes(), practice.Simplification.Hints(),
                  practice.Simplification.Undone()) +
           ",\"result\":" + Quoted(result) + '}';
}

// Starts the three drills on a well-formed text.
void Start(TPractice& practice, const std::string& infix, int level) {
    practice.Exercise = infix;
    practice.Level = level;
    practice.Conversion.Start(infix);
    practice.Build.Start(infix);
    practice.Simplification.Start(infix);
    practice.Counted.fill(false);
}

bool Started(const TPractice& practice) {
    return practice.Conversion.Drill() != nullptr;
}

bool Done(const TPractice& practice, TDrillKind drill) {
    switch (drill) {
    case TDrillKind::Conversion:
        return practice.Conversion.Drill()->Done();
    case TDrillKind::Build:
        return practice.Build.Drill()->Done();
    case TDrillKind::Simplification:
        break;
    }
    return practice.Simplification.Drill()->Done();
}

// A drill's number from the page, or none for one that does not exist or before an exercise.
std::optional<TDrillKind> DrillOf(const TPractice& practice, int drill) {
    if (!Started(practice) || drill < 0 || drill > 2)
        return std::nullopt;
    return static_cast<TDrillKind>(drill);
}

// Counts a drill's attempt into the session once: as done, or as left unfinished.
void Count(TPractice& practice, TDrillKind drill, double milliseconds) {
    bool& counted = practice.Counted[static_cast<std::size_t>(drill)];
    if (counted)
        return;
    counted = true;
    const auto ms = static_cast<std::int64_t>(
        std::isfinite(milliseconds) && milliseconds > 0 ? milliseconds : 0);
    const auto add = [&](const auto& attempt) {
        if (attempt.Drill()->Done())
            practice.Session.Add(drill, practice.Level, attempt.Mistakes(), attempt.Hints(),
                                 attempt.Undone(), ms);
        else
            practice.Session.Leave(drill, practice.Level, attempt.Mistakes(), attempt.Hints(),
                                   attempt.Undone(), ms);
    };
    switch (drill) {
    case TDrillKind::Conversion:
        add(practice.Conversion);
        break;
    case TDrillKind::Build:
        add(practice.Build);
        break;
    case TDrillKind::Simplification:
        add(practice.Simplification);
        break;
    }
}

// A seed from the page: a whole number from 0 to 2^53, or a random one for any other.
std::uint64_t Seed(double seed) {
    if (std::isfinite(seed) && seed >= 0 && seed <= 9007199254740992.0 && seed == std::floor(seed))
        return static_cast<std::uint64_t>(seed);
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

bool LevelExists(int level) {
    return level >= 1 && level <= static_cast<int>(ExerciseLevels.size());
}

} // namespace

extern "C" {

// A new exercise of the level on the three drills; the text is the exercise. A seed from 0 to
// 2^53 starts a generator of its own; any other (-1) goes on with the level's generator, made
// from a random seed. Returns 0 and changes nothing for a level that does not exist.
EMSCRIPTEN_KEEPALIVE int velmora_practice_new(int level, double seed) {
    TPractice& practice = Practice();
    if (!LevelExists(level))
        return 0;
    const bool seeded = std::isfinite(seed) && seed >= 0;
    if (seeded || !practice.Generator || practice.GeneratorLevel != level) {
        practice.Generator.emplace(Seed(seed), level);
        practice.GeneratorLevel = level;
    }
    Start(practice, practice.Generator->Next(), level);
    practice.Text = Utf8FromLatin1(practice.Exercise);
    return 1;
}

// The state of a drill (0 conversion, 1 build, 2 simplification) as JSON; null before an
// exercise.
EMSCRIPTEN_KEEPALIVE void velmora_practice_state(int drill) {
    TPractice& practice = Practice();
    const std::optional<TDrillKind> kind = DrillOf(practice, drill);
    if (!kind) {
        practice.Text = "null";
        return;
    }
    switch (*kind) {
    case TDrillKind::Conversion:
        practice.Text = ConversionState(practice);
        break;
    case TDrillKind::Build:
        practice.Text = BuildState(practice);
        break;
    case TDrillKind::Simplification:
        practice.Text = SimplificationState(practice);
        break;
    }
}

// A move in a drill: for the conversion and the build, `move` is the TConversionMove or
// TBuildMove; for the simplification, -1 says nothing is left, else `node` (from 0) and `rule`.
// Returns 1 when the move is taken, 0 when it is refused, with the refusal in words as the text,
// and -1 when no drill is under way there.
EMSCRIPTEN_KEEPALIVE int velmora_practice_try(int drill, int move, int node, int rule) {
    TPractice& practice = Practice();
    practice.Text.clear();
    const std::optional<TDrillKind> kind = DrillOf(practice, drill);
    if (!kind || Done(practice, *kind))
        return -1;
    switch (*kind) {
    case TDrillKind::Conversion: {
        if (move < 0 || move >= static_cast<int>(std::size(ConversionMoves)))
            return -1;
        const TConversionMove tried = ConversionMoves[move];
        const std::optional<TConversionCue> refusal = practice.Conversion.Try(tried);
        if (refusal)
            practice.Text = TPracticeWords::Refusal(*refusal, tried);
        return refusal ? 0 : 1;
    }
    case TDrillKind::Build: {
        if (move < 0 || move >= static_cast<int>(std::size(BuildMoves)))
            return -1;
        const std::optional<TBuildCue> refusal = practice.Build.Try(BuildMoves[move]);
        if (refusal)
            practice.Text = TPracticeWords::Sentence(TPracticeWords::Cue(*refusal));
        return refusal ? 0 : 1;
    }
    case TDrillKind::Simplification:
        break;
    }
    // A node before the first is no node, as one past the last is.
    const std::size_t named = node < 0 ? SIZE_MAX : static_cast<std::size_t>(node);
    const TRewriteMove tried = move < 0 ? TRewriteMove{true} : TRewriteMove{false, named, rule};
    const std::optional<TRewriteCue> refusal = practice.Simplification.Try(tried);
    if (refusal)
        practice.Text = TPracticeWords::Sentence(TPracticeWords::Cue(*refusal, tried));
    return refusal ? 0 : 1;
}

// The hint of a drill under way: the text is why the right move is right, and the result is the
// move (for the simplification, -1 when nothing is left, else node * 16 + rule); -2 when no drill
// is under way there.
EMSCRIPTEN_KEEPALIVE int velmora_practice_hint(int drill) {
    TPractice& practice = Practice();
    practice.Text.clear();
    const std::optional<TDrillKind> kind = DrillOf(practice, drill);
    if (!kind || Done(practice, *kind))
        return -2;
    switch (*kind) {
    case TDrillKind::Conversion: {
        const TConversionCue cue = practice.Conversion.Hint();
        practice.Text = TPracticeWords::Sentence(TPracticeWords::Cue(cue));
        return static_cast<int>(cue.Move);
    }
    case TDrillKind::Build: {
        const TBuildCue cue = practice.Build.Hint();
        practice.Text = TPracticeWords::Sentence(TPracticeWords::Cue(cue));
        return static_cast<int>(cue.Move);
    }
    case TDrillKind::Simplification:
        break;
    }
    const TRewriteCue cue = practice.Simplification.Hint();
    practice.Text = TPracticeWords::AfterColon(TPracticeWords::Cue(cue, cue.Move));
    return cue.Move.NothingLeft ? -1 : static_cast<int>(cue.Move.Node) * 16 + cue.Move.Rule;
}

// Undoes a drill's last move taken; returns 0 when there is none or the drill is done. The text
// says so.
EMSCRIPTEN_KEEPALIVE int velmora_practice_undo(int drill) {
    TPractice& practice = Practice();
    practice.Text.clear();
    const std::optional<TDrillKind> kind = DrillOf(practice, drill);
    if (!kind)
        return 0;
    bool undone = false;
    switch (*kind) {
    case TDrillKind::Conversion:
        undone = practice.Conversion.Undo();
        break;
    case TDrillKind::Build:
        undone = practice.Build.Undo();
        break;
    case TDrillKind::Simplification:
        undone = practice.Simplification.Undo();
        break;
    }
    if (undone)
        practice.Text = TPracticeWords::Undone();
    return undone ? 1 : 0;
}

// Counts a drill's attempt into the session, once an exercise: done, or left unfinished when
// the learner turns to a new exercise; `milliseconds` is the time that the page counted on it.
EMSCRIPTEN_KEEPALIVE void velmora_practice_count(int drill, double milliseconds) {
    TPractice& practice = Practice();
    if (const std::optional<TDrillKind> kind = DrillOf(practice, drill))
        Count(practice, *kind, milliseconds);
}

// The session as JSON: a row per drill and level, by drill then level, level 0 for none.
EMSCRIPTEN_KEEPALIVE void velmora_practice_summary() {
    TPractice& practice = Practice();
    std::string rows = "[";
    for (const TPracticeSession::TTally& tally : practice.Session.Tallies()) {
        rows += (rows.size() > 1 ? ",{" : "{");
        rows += "\"drill\":" + std::to_string(static_cast<int>(tally.Kind)) +
                ",\"level\":" + std::to_string(tally.Level) +
                ",\"exercises\":" + std::to_string(tally.Exercises) +
                ",\"mistakes\":" + std::to_string(tally.Mistakes) +
                ",\"hints\":" + std::to_string(tally.Hints) +
                ",\"undone\":" + std::to_string(tally.Undone) +
                ",\"solutions\":" + std::to_string(tally.SolutionsShown) +
                ",\"milliseconds\":" + std::to_string(tally.Milliseconds) + '}';
    }
    practice.Text = rows + ']';
}

// The session as a text of its own (TPracticeSession::Saved), for the page to keep between
// visits.
EMSCRIPTEN_KEEPALIVE void velmora_practice_saved() {
    TPractice& practice = Practice();
    practice.Text = practice.Session.Saved();
}

// Takes up the session that velmora_practice_saved wrote; returns 0 and keeps the session for a
// text that it could not have written.
EMSCRIPTEN_KEEPALIVE int velmora_practice_restore(const char* text, std::size_t size) {
    std::optional<TPracticeSession> session = TPracticeSession::Read({text, size});
    if (!session)
        return 0;
    Practice().Session = std::move(*session);
    return 1;
}

// What a level asks, in words; nothing for a level that does not exist.
EMSCRIPTEN_KEEPALIVE void velmora_practice_level_words(int level) {
    Practice().Text = LevelExists(level) ? TLevelWords::Meaning(level) : std::string();
}

// A worksheet's exercises with their answers as JSON: each exercise, its postfix text, the
// simplified text in the fewest brackets, and whether no rule changes it. Nothing for a count or
// level out of range.
EMSCRIPTEN_KEEPALIVE int velmora_practice_sheet(int count, int level, double seed) {
    TPractice& practice = Practice();
    practice.Text.clear();
    if (count < 1 || count > MaxSheetCount || !LevelExists(level))
        return 0;
    TExerciseGenerator generator(Seed(seed), level);
    std::string sheet = "[";
    for (int exercise = 0; exercise < count; ++exercise) {
        const std::string infix = generator.Next();
        const std::string postfix = InfixToPostfix(infix);
        TTree tree;
        tree.BuildFromPostfix(postfix);
        const std::string before = tree.ToInfix();
        tree.Simplify();
        sheet += (exercise > 0 ? ",{" : "{");
        sheet += "\"exercise\":" + QuotedText(infix) + ",\"postfix\":" + QuotedText(postfix) +
                 ",\"simplified\":" + QuotedText(PlainInfix(tree)) +
                 ",\"unchanged\":" + Flag(tree.ToInfix() == before) + '}';
    }
    practice.Text = sheet + ']';
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* velmora_practice_text() {
    return Practice().Text.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t velmora_practice_text_size() {
    return Practice().Text.size();
}

} // extern "C"
