#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three drills.
enum class TDrillKind : std::uint8_t { Conversion, Build, Simplification };

// What the exercises practised came to, by drill and level: how many were done, with how many
// mistakes, hints and moves undone, how often the whole solution was shown, in how much time. Level
// 0 stands for the learner's own texts. It is kept between sittings as a text of its own (Saved,
// Read).
class TPracticeSession {
public:
    struct TTally {
        TDrillKind Kind;
        int Level;
        int Exercises = 0;
        int Mistakes = 0;
        int Hints = 0;
        int Undone = 0;
        int SolutionsShown = 0;
        std::int64_t Milliseconds = 0;
    };

    // A finished exercise.
    void Add(TDrillKind kind, int level, int mistakes, int hints, int undone,
             std::int64_t milliseconds);
    // An exercise left before it was finished: its mistakes, hints, moves undone and time count,
    // but it is not done.
    void Leave(TDrillKind kind, int level, int mistakes, int hints, int undone,
               std::int64_t milliseconds);
    void ShowSolution(TDrillKind kind, int level);
    // By drill, then by level.
    [[nodiscard]] const std::vector<TTally>& Tallies() const noexcept { return FTallies; }

    // A line per tally: drill (0 to 2), level, exercises, mistakes, hints, solutions shown,
    // milliseconds and moves undone, as decimal numbers apart by blanks.
    [[nodiscard]] std::string Saved() const;
    // The session that Saved wrote; none for a text that it could not have written. Lines
    // without the moves undone, as sessions were kept before they were counted, read as none
    // undone.
    [[nodiscard]] static std::optional<TPracticeSession> Read(std::string_view text);

private:
    TTally& At(TDrillKind kind, int level);

    std::vector<TTally> FTallies;
};
