#include "core/SimplifyObserver.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "practice/ExerciseGenerator.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The text read on its own terms: whether operands and operators alternate inside balanced
// brackets, and what the level's limits count.
struct Reading {
    bool wellFormed = true;
    bool everyPairHoldsAnOperator = true;
    int operands = 0;
    int depth = 0;
    int pairs = 0;
};

bool IsOperand(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

Reading Read(const std::string& text) {
    Reading reading;
    bool operandDue = true;
    // Per open pair: whether an operator stood at its own level.
    std::vector<bool> open;
    for (const char c : text) {
        if (operandDue && IsOperand(c)) {
            ++reading.operands;
            operandDue = false;
        } else if (operandDue && c == '(') {
            open.push_back(false);
            ++reading.pairs;
            reading.depth = std::max(reading.depth, int(open.size()));
        } else if (!operandDue && IsOperator(c)) {
            if (!open.empty())
                open.back() = true;
            operandDue = true;
        } else if (!operandDue && c == ')' && !open.empty()) {
            reading.everyPairHoldsAnOperator = reading.everyPairHoldsAnOperator && open.back();
            open.pop_back();
        } else {
            reading.wellFormed = false;
        }
    }
    reading.wellFormed = reading.wellFormed && !operandDue && open.empty();
    return reading;
}

class RewriteCount final : public TSimplifyObserver {
public:
    void Rewriting(const TRuleMatch&, std::size_t, const TTree&) override { ++count; }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree&) override {}
    int count = 0;
};

int Rewrites(const std::string& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text));
    RewriteCount count;
    tree.Simplify(count);
    return count.count;
}

void ExpectWithinLevel(const std::string& text, int level) {
    const TExerciseLevel& limits = ExerciseLevels[std::size_t(level - 1)];
    const Reading reading = Read(text);
    ASSERT_TRUE(reading.wellFormed) << text;
    EXPECT_TRUE(reading.everyPairHoldsAnOperator) << text;
    EXPECT_GE(reading.operands, limits.MinOperands) << text;
    EXPECT_LE(reading.operands, limits.MaxOperands) << text;
    EXPECT_GE(reading.depth, limits.MinDepth) << text;
    EXPECT_LE(reading.depth, limits.MaxDepth) << text;
    EXPECT_GE(reading.pairs, limits.MinPairs) << text;
    if (limits.MaxPairs > 0) {
        EXPECT_LE(reading.pairs, limits.MaxPairs) << text;
    }
    EXPECT_GE(Rewrites(text), limits.MinRewrites) << text;
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, gives_well_formed_texts_within_the_limits_of_the_level_for_every_seed) {
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        TExerciseGenerator generator(seed, GetParam());
        for (int exercise = 0; exercise < 3; ++exercise)
            ExpectWithinLevel(generator.Next(), GetParam());
        if (HasFailure())
            FAIL() << "seed " << seed;
    }
}

TEST_P(EachLevel, reaches_every_depth_that_the_level_allows) {
    const TExerciseLevel& limits = ExerciseLevels[std::size_t(GetParam() - 1)];
    std::set<int> depths;
    TExerciseGenerator generator(7, GetParam());
    for (int exercise = 0; exercise < 300; ++exercise)
        depths.insert(Read(generator.Next()).depth);
    EXPECT_EQ(int(depths.size()), limits.MaxDepth - limits.MinDepth + 1);
}

TEST_P(EachLevel, holds_at_least_two_hundred_texts_in_three_hundred_exercises) {
    for (const std::uint64_t seed : {0u, 1u, 12345u}) {
        TExerciseGenerator generator(seed, GetParam());
        std::set<std::string> texts;
        for (int exercise = 0; exercise < 300; ++exercise)
            texts.insert(generator.Next());
        EXPECT_GE(texts.size(), 200u) << "seed " << seed;
    }
}

TEST_P(EachLevel, gives_the_same_exercises_again_for_the_same_seed) {
    TExerciseGenerator first(99, GetParam());
    TExerciseGenerator second(99, GetParam());
    TExerciseGenerator otherSeed(100, GetParam());
    bool differs = false;
    for (int exercise = 0; exercise < 50; ++exercise) {
        const std::string text = first.Next();
        EXPECT_EQ(second.Next(), text);
        differs = differs || otherSeed.Next() != text;
    }
    EXPECT_TRUE(differs) << "another seed must give other exercises";
}

TEST_P(EachLevel, has_an_example_within_its_limits) {
    ExpectWithinLevel(ExerciseLevels[std::size_t(GetParam() - 1)].Example, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Range(1, int(ExerciseLevels.size()) + 1));

// The exercises of a seed are part of what a worksheet promises: the same sheet again from its
// seed, on any machine and with any standard library.
TEST(ExerciseGenerator, gives_these_exercises_for_seed_2026) {
    const std::vector<std::string> expected = {"f-c-4-d", "(f-4+a+d+1*f)/0", "((a-(f*1))/b)-e/e",
                                               "a+0*h*0*4/e", "(0*e+a*0*h)*(f-1-4-d)-1-(1+g)*f/e"};
    for (int level = 1; level <= int(ExerciseLevels.size()); ++level)
        EXPECT_EQ(TExerciseGenerator(2026, level).Next(), expected[std::size_t(level - 1)])
            << "level " << level;
}

TEST(ExerciseGenerator, refuses_a_level_that_does_not_exist) {
    for (const int level : {0, -1, int(ExerciseLevels.size()) + 1})
        EXPECT_THROW(TExerciseGenerator(1, level), std::invalid_argument) << level;
}

} // namespace
