#include "core/SimplifyObserver.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "practice/ExerciseGenerator.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The text read on its own terms, by a reader of its own that knows the language as a learner
// does: + and - bind less tightly than * and /, and of two that bind alike the left one is
// applied first.
struct Reading {
    bool wellFormed = true;
    int operators = 0;
    int depth = 0;
    // Pairs whose removal leaves the grouping as it was.
    int redundantPairs = 0;
    // A divisor that is 0 or that the rules turn into 0.
    bool dividesByZero = false;
};

struct Node {
    char value;
    int left = -1;
    int right = -1;
};

bool IsOperand(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int Strength(char c) {
    return c == '+' || c == '-' ? 1 : c == '*' || c == '/' ? 2 : 0;
}

// Precedence climbing over the text; nodes are appended, so every node's operands come before
// it and the root is the last one.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    bool Parse(std::vector<Node>& nodes) {
        nodes_ = &nodes;
        return Expression(1) >= 0 && at_ == text_.size();
    }

private:
    int Expression(int weakest) {
        int left = Primary();
        while (left >= 0 && at_ < text_.size() && Strength(text_[at_]) >= weakest) {
            const char op = text_[at_++];
            const int right = Expression(Strength(op) + 1);
            if (right < 0)
                return -1;
            nodes_->push_back({op, left, right});
            left = int(nodes_->size()) - 1;
        }
        return left;
    }

    int Primary() {
        if (at_ >= text_.size())
            return -1;
        const char c = text_[at_++];
        if (IsOperand(c)) {
            nodes_->push_back({c});
            return int(nodes_->size()) - 1;
        }
        if (c != '(')
            return -1;
        const int inner = Expression(1);
        if (inner < 0 || at_ >= text_.size() || text_[at_++] != ')')
            return -1;
        return inner;
    }

    const std::string& text_;
    std::size_t at_ = 0;
    std::vector<Node>* nodes_ = nullptr;
};

// The subtree written with a pair around every operation, to compare groupings.
std::string Grouping(const std::vector<Node>& nodes, int at) {
    const Node& node = nodes[std::size_t(at)];
    if (node.left < 0)
        return std::string(1, node.value);
    return '(' + Grouping(nodes, node.left) + node.value + Grouping(nodes, node.right) + ')';
}

// What the subtree comes to under the simplification rules, applied once at every node, the
// operands first: 0+x and x+0 to x, x-0 to x, a-a to 0 for equal leaves, 0/x to 0, 0*x and x*0
// to 0, 1*x and x*1 to x.
std::string Simplified(const std::vector<Node>& nodes, int at) {
    const Node& node = nodes[std::size_t(at)];
    if (node.left < 0)
        return std::string(1, node.value);
    const std::string left = Simplified(nodes, node.left);
    const std::string right = Simplified(nodes, node.right);
    switch (node.value) {
    case '+':
        if (left == "0")
            return right;
        if (right == "0")
            return left;
        break;
    case '-':
        if (right == "0")
            return left;
        if (left.size() == 1 && left == right)
            return "0";
        break;
    case '/':
        if (left == "0")
            return "0";
        break;
    case '*':
        if (left == "0" || right == "0")
            return "0";
        if (left == "1")
            return right;
        if (right == "1")
            return left;
        break;
    }
    return '(' + left + node.value + right + ')';
}

Reading Read(const std::string& text) {
    Reading reading;
    std::vector<Node> nodes;
    if (!Parser(text).Parse(nodes)) {
        reading.wellFormed = false;
        return reading;
    }
    const int root = int(nodes.size()) - 1;
    const std::string grouping = Grouping(nodes, root);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
            reading.depth = std::max(reading.depth, int(open.size()));
        } else if (text[i] == ')') {
            std::string without = text;
            without.erase(i, 1);
            without.erase(open.back(), 1);
            open.pop_back();
            std::vector<Node> again;
            if (Parser(without).Parse(again) && Grouping(again, int(again.size()) - 1) == grouping)
                ++reading.redundantPairs;
        }
    }
    for (const Node& node : nodes) {
        if (node.left >= 0)
            ++reading.operators;
        if (node.value == '/' && Simplified(nodes, node.right) == "0")
            reading.dividesByZero = true;
    }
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

// What each level promises, written out here so that a slip in the generator's table shows.
struct Limits {
    int minOperators;
    int maxOperators;
    int minDepth;
    int maxDepth;
    int redundantPairs;
    int minRewrites;
};

constexpr Limits LevelLimits[] = {
    {3, 5, 0, 0, 0, 0}, {4, 7, 1, 1, 0, 0},   {5, 9, 2, 3, 1, 0},
    {4, 9, 0, 3, 1, 2}, {10, 20, 0, 4, 1, 0},
};

void ExpectWithinLevel(const std::string& text, int level) {
    const Limits& limits = LevelLimits[level - 1];
    const Reading reading = Read(text);
    ASSERT_TRUE(reading.wellFormed) << text;
    EXPECT_FALSE(reading.dividesByZero) << text;
    EXPECT_LE(reading.redundantPairs, limits.redundantPairs) << text;
    EXPECT_GE(reading.operators, limits.minOperators) << text;
    EXPECT_LE(reading.operators, limits.maxOperators) << text;
    EXPECT_GE(reading.depth, limits.minDepth) << text;
    EXPECT_LE(reading.depth, limits.maxDepth) << text;
    if (limits.minRewrites > 0) {
        EXPECT_GE(Rewrites(text), limits.minRewrites) << text;
    }
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, gives_well_formed_texts_within_the_limits_of_the_level_for_every_seed) {
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        TExerciseGenerator generator(seed, GetParam());
        for (int exercise = 0; exercise < 10; ++exercise)
            ExpectWithinLevel(generator.Next(), GetParam());
        if (HasFailure())
            FAIL() << "seed " << seed;
    }
}

TEST_P(EachLevel, reaches_every_depth_and_the_deliberate_pair_that_the_level_allows) {
    const Limits& limits = LevelLimits[GetParam() - 1];
    std::set<int> depths;
    std::set<int> redundantPairs;
    TExerciseGenerator generator(7, GetParam());
    for (int exercise = 0; exercise < 300; ++exercise) {
        const Reading reading = Read(generator.Next());
        depths.insert(reading.depth);
        redundantPairs.insert(reading.redundantPairs);
    }
    EXPECT_EQ(int(depths.size()), limits.maxDepth - limits.minDepth + 1);
    EXPECT_EQ(int(redundantPairs.size()), limits.redundantPairs + 1);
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
    const std::vector<std::string> expected = {"c-4/a/d-f", "e-(h+0)/1-(f-1-4-d)",
                                               "a*(b-e-1/(a-f*1))", "0/h*e-a*g*d-d-a*a-h",
                                               "(b+1*f-d-f/4*a)/1/f-(0/3-b+g)-b*1"};
    for (int level = 1; level <= int(ExerciseLevels.size()); ++level)
        EXPECT_EQ(TExerciseGenerator(2026, level).Next(), expected[std::size_t(level - 1)])
            << "level " << level;
}

TEST(ExerciseGenerator, refuses_a_level_that_does_not_exist) {
    for (const int level : {0, -1, int(ExerciseLevels.size()) + 1})
        EXPECT_THROW(TExerciseGenerator(1, level), std::invalid_argument) << level;
}

} // namespace
