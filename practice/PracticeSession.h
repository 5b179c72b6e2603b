#pragma once

#include <cstdint>
#include <vector>

// The three drills.
enum class TDrillKind : std::uint8_t { Conversion, Build, Simplification };

// What the exercises done in one sitting came to, by drill and level: how many were done, with
// how many mistakes and hints, in how much time. Level 0 stands for the learner's own texts.
class TPracticeSession {
public:
    struct TTally {
        TDrillKind Kind;
        int Level;
        int Exercises = 0;
        int Mistakes = 0;
        int Hints = 0;
        std::int64_t Milliseconds = 0;
    };

    void Add(TDrillKind kind, int level, int mistakes, int hints, std::int64_t milliseconds);
    // By drill, then by level.
    [[nodiscard]] const std::vector<TTally>& Tallies() const noexcept { return FTallies; }

private:
    std::vector<TTally> FTallies;
};
