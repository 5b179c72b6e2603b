#pragma once

#include <array>

// What an exercise of each level asks of the learner. Level n is ExerciseLevels[n - 1]. An
// exercise's bracket depth is the deepest nesting of its bracket pairs; 0 without brackets.
struct TExerciseLevel {
    int MinOperands;
    int MaxOperands;
    int MinDepth;
    int MaxDepth;
    // Bracket pairs in the whole text; MaxPairs 0 leaves their number free.
    int MinPairs;
    int MaxPairs;
    // How many rewrites Simplify must make at least.
    int MinRewrites;
    // An exercise of the level, given when the random draws keep missing its limits.
    const char* Example;
};

inline constexpr std::array<TExerciseLevel, 5> ExerciseLevels{{
    {3, 5, 0, 0, 0, 0, 0, "a+b*c"},
    {4, 7, 1, 1, 1, 2, 0, "(a+b)*c-d"},
    {5, 9, 2, 3, 0, 0, 0, "((a+b)*c-d)/e"},
    {4, 9, 0, 3, 0, 0, 2, "(a*1+0)-b"},
    {10, 20, 0, 4, 0, 0, 0, "a+b*(c-d/(e+f*(g-h)))-i*j"},
}};
