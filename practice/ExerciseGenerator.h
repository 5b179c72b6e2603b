#pragma once

#include "practice/ExerciseLevels.h"

#include <cstdint>
#include <string>

// Exercises of one level, one after another, the same for the same seed and level on every
// machine: the generator draws from a random source of its own and never from the standard
// library's distributions, whose results differ between libraries. Every exercise is a
// well-formed infix text without blanks over letters and digits that meets its level's limits;
// none divides by an operand that is 0 or that the simplification rules turn into 0, and every
// bracket pair changes how the text is grouped, but for the one pair that a level may allow.
class TExerciseGenerator {
public:
    // Throws std::invalid_argument for a level outside 1 to ExerciseLevels.size().
    TExerciseGenerator(std::uint64_t seed, int level);

    [[nodiscard]] std::string Next();

private:
    [[nodiscard]] std::uint64_t Draw() noexcept;
    // A whole number from `low` to `high`, both included.
    [[nodiscard]] int Between(int low, int high) noexcept;
    [[nodiscard]] char Operand() noexcept;
    [[nodiscard]] char Operator() noexcept;
    [[nodiscard]] std::string Expression(int operands, int depth);
    // A text within the level's operators, or an empty one when the draw divides by zero.
    [[nodiscard]] std::string Candidate();
    [[nodiscard]] bool MeetsLevel(const std::string& text) const;

    std::uint64_t FState;
    const TExerciseLevel& FLevel;
};
