#pragma once

#include <array>

// What an exercise of each level asks of the learner. Level n is ExerciseLevels[n - 1]. An
// exercise's bracket depth is the deepest nesting of its bracket pairs; 0 without brackets.
struct TExerciseLevel {
    int MinOperators;
    int MaxOperators;
    int MinDepth;
    int MaxDepth;
    // Whether one bracket pair that changes nothing may stand in an exercise, for the learner to
    // see that the tree drops it; every other pair changes how the text is grouped.
    bool RedundantPair;
    // How many rewrites Simplify must make at least.
    int MinRewrites;
    // An exercise of the level, given when the random draws keep missing its limits.
    const char* Example;
};

inline constexpr std::array<TExerciseLevel, 5> ExerciseLevels{{
    {3, 5, 0, 0, false, 0, "a+b*c-d"},
    {4, 7, 1, 1, false, 0, "(a+b)*c-d/e"},
    {5, 9, 2, 3, true, 0, "((a+b)*c-d)/e+f"},
    {4, 9, 0, 3, true, 2, "(a*1+0)-b/c"},
    {10, 20, 0, 4, true, 0, "a+b*(c-d/(e+f*(g-h)))-i*j/k"},
}};
