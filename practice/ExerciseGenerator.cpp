#include "practice/ExerciseGenerator.h"

#include "core/Operators.h"
#include "core/SimplifyObserver.h"
#include "core/UTree.h"
#include "input/InfixToPostfix.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Candidates drawn for one exercise before the level's example is given instead. A level's
// limits are met by most candidates, so this is never reached in practice; it only bounds the
// work for any seed.
constexpr int Attempts = 256;

class TRewriteCount final : public TSimplifyObserver {
public:
    void Rewriting(const TRuleMatch&, std::size_t, const TTree&) override { ++Count; }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree&) override {}
    int Count = 0;
};

int Rewrites(const std::string& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text));
    TRewriteCount count;
    tree.Simplify(count);
    return count.Count;
}

} // namespace

TExerciseGenerator::TExerciseGenerator(std::uint64_t seed, int level)
    : FState(seed), FLevel([level]() -> const TExerciseLevel& {
          if (level < 1 || level > int(ExerciseLevels.size()))
              throw std::invalid_argument("no such exercise level");
          return ExerciseLevels[std::size_t(level - 1)];
      }()) {}

std::string TExerciseGenerator::Next() {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string text = Candidate();
        if (MeetsLevel(text))
            return text;
    }
    return FLevel.Example;
}

// SplitMix64: small, fast, and its every output is fixed by the seed alone.
std::uint64_t TExerciseGenerator::Draw() noexcept {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int TExerciseGenerator::Between(int low, int high) noexcept {
    // The spans are small, so the remainder's bias (below 2^-58) does not show.
    return low + int(Draw() % (std::uint64_t(high - low) + 1));
}

// Mostly letters from a short run, so that equal leaves meet now and then; the digits 0 and 1
// often enough for the rules to fire.
char TExerciseGenerator::Operand() noexcept {
    const int pick = Between(0, 15);
    if (pick < 2)
        return '0';
    if (pick < 4)
        return '1';
    if (pick == 4)
        return char('2' + Between(0, 7));
    return char('a' + Between(0, 7));
}

char TExerciseGenerator::Operator() noexcept {
    return Operators[std::size_t(Between(0, int(Operators.size()) - 1))].Symbol;
}

// An expression of `operands` operands (at least depth + 2) whose brackets nest exactly `depth`
// deep, with at least two items at its own level: a pair put around it holds an operator of its
// own. The recursion is as deep as the brackets, four at most.
std::string TExerciseGenerator::Expression(int operands, int depth) {
    std::vector<std::string> items;
    int left = operands;
    if (depth > 0) {
        const int inner = Between(depth + 1, left - 1);
        items.push_back('(' + Expression(inner, depth - 1) + ')');
        left -= inner;
    }
    while (left > 0) {
        // Now and then a shallower group beside the deepest one.
        if (depth > 0 && left >= 2 && Between(0, 3) == 0) {
            const int size = Between(2, left);
            items.push_back('(' + Expression(size, Between(0, std::min(depth - 1, size - 2))) +
                            ')');
            left -= size;
        } else {
            items.emplace_back(1, Operand());
            --left;
        }
    }
    for (std::size_t i = items.size() - 1; i > 0; --i)
        std::swap(items[i], items[std::size_t(Between(0, int(i)))]);
    std::string text = std::move(items.front());
    for (std::size_t i = 1; i < items.size(); ++i)
        text += Operator() + items[i];
    return text;
}

std::string TExerciseGenerator::Candidate() {
    const int operands = Between(FLevel.MinOperands, FLevel.MaxOperands);
    return Expression(operands, Between(FLevel.MinDepth, std::min(FLevel.MaxDepth, operands - 2)));
}

bool TExerciseGenerator::MeetsLevel(const std::string& text) const {
    // The depth is drawn within the level's limits; the pairs beside the deepest are not.
    const auto pairs = int(std::count(text.begin(), text.end(), '('));
    if (pairs < FLevel.MinPairs || (FLevel.MaxPairs > 0 && pairs > FLevel.MaxPairs))
        return false;
    return FLevel.MinRewrites == 0 || Rewrites(text) >= FLevel.MinRewrites;
}
