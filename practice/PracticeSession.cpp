/*
 * Keeps running practice totals by drill and level and turns them into text and back. The totals
 * sit in one vector sorted by drill, then level, with at most one entry for a pair. Both the
 * counting methods and Read reach entries through At, which finds or inserts them in place and so
 * keeps that order. Read rebuilds a session line by line and gives up the whole text at the first
 * line that does not fit.
 */
#include "practice/PracticeSession.h"

#include "practice/ExerciseLevels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <tuple>

namespace {

// The next number of the line, from `at` on, after a single blank unless it is the first.
template <class Number>
bool ReadNumber(std::string_view line, std::size_t& at, Number& number, Number highest) {
    if (at > 0) {
        if (at >= line.size() || line[at] != ' ')
            return false;
        ++at;
    }
    const char* first = line.data() + at;
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars skips no blanks, takes no plus sign and reports overflow as an error, but it does
    // accept a minus, so the sign is tested apart, which also refuses -0. The error test must come
    // first: with no characters left, *first may not be read.
    if (error != std::errc() || end == first || *first == '-' || number > highest)
        return false;
    at = std::size_t(end - line.data());
    return true;
}

} // namespace

// The reference points into the vector, so it holds only until a later call inserts another entry.
TPracticeSession::TTally& TPracticeSession::At(TDrillKind kind, int level) {
    const auto key = std::tuple(kind, level);
    auto at = std::lower_bound(FTallies.begin(), FTallies.end(), key,
                               [](const TTally& tally, const auto& wanted) {
                                   return std::tuple(tally.Kind, tally.Level) < wanted;
                               });
    if (at == FTallies.end() || std::tuple(at->Kind, at->Level) != key)
        at = FTallies.insert(at, TTally{kind, level});
    return *at;
}

void TPracticeSession::Add(TDrillKind kind, int level, int mistakes, int hints, int undone,
                           std::int64_t milliseconds) {
    // Leave creates the entry if it is new, so the lookup after it only finds it again.
    Leave(kind, level, mistakes, hints, undone, milliseconds);
    ++At(kind, level).Exercises;
}

void TPracticeSession::Leave(TDrillKind kind, int level, int mistakes, int hints, int undone,
                             std::int64_t milliseconds) {
    TTally& tally = At(kind, level);
    tally.Mistakes += mistakes;
    tally.Hints += hints;
    tally.Undone += undone;
    tally.Milliseconds += milliseconds;
}

void TPracticeSession::ShowSolution(TDrillKind kind, int level) {
    ++At(kind, level).SolutionsShown;
}

std::string TPracticeSession::Saved() const {
    std::string text;
    for (const TTally& tally : FTallies) {
        for (const std::int64_t number :
             {std::int64_t(tally.Kind), std::int64_t(tally.Level), std::int64_t(tally.Exercises),
              std::int64_t(tally.Mistakes), std::int64_t(tally.Hints),
              std::int64_t(tally.SolutionsShown)})
            text += std::to_string(number) + ' ';
        // The undone count stands last so that a line may lack it. A full line reads 1 2 3 4 0 1
        // 5000 2: drill 1, level 2, three exercises, four mistakes, no hints, one solution, 5000
        // ms, two undone.
        text += std::to_string(tally.Milliseconds) + ' ' + std::to_string(tally.Undone) + '\n';
    }
    return text;
}

std::optional<TPracticeSession> TPracticeSession::Read(std::string_view text) {
    TPracticeSession session;
    constexpr int Most = std::numeric_limits<int>::max();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Even the last line needs its line break, so a text cut off inside a line is refused.
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::size_t at = 0;
        int kind = 0;
        int level = 0;
        std::array<int, 4> counts{};
        std::int64_t milliseconds = 0;
        int undone = 0;
        if (!ReadNumber(line, at, kind, int(TDrillKind::Simplification)) ||
            !ReadNumber(line, at, level, int(ExerciseLevels.size())))
            return std::nullopt;
        for (int& count : counts)
            if (!ReadNumber(line, at, count, Most))
                return std::nullopt;
        // A line may stop after the milliseconds, but a trailing blank fails: ReadNumber steps
        // over it and finds no digits.
        if (!ReadNumber(line, at, milliseconds, std::numeric_limits<std::int64_t>::max()) ||
            (at != line.size() && !ReadNumber(line, at, undone, Most)) || at != line.size())
            return std::nullopt;
        // A new entry starts with zero counts, so a count other than zero shows that an earlier
        // line had this key.
        TTally& tally = session.At(TDrillKind(kind), level);
        // Each drill and level is saved once.
        if (tally.Exercises || tally.Mistakes || tally.Hints || tally.Undone ||
            tally.SolutionsShown || tally.Milliseconds)
            return std::nullopt;
        tally = {.Kind = TDrillKind(kind),
                 .Level = level,
                 .Exercises = counts[0],
                 .Mistakes = counts[1],
                 .Hints = counts[2],
                 .Undone = undone,
                 .SolutionsShown = counts[3],
                 .Milliseconds = milliseconds};
    }
    return session;
}
