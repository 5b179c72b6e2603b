#include "practice/ExerciseGenerator.h"

#include "core/CharClasses.h"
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

// A drawn expression as a tree: its nodes in postfix order, so the root is the last one.
struct TDrawnNode {
    char Value;
    int Left = -1;
    int Right = -1;
};
using TDrawnTree = std::vector<TDrawnNode>;

TDrawnTree Parsed(const std::string& infix) {
    TDrawnTree tree;
    std::vector<int> operands;
    for (const char c : InfixToPostfix(infix)) {
        if (chars::IsOperator(c)) {
            const int right = operands.back();
            operands.pop_back();
            const int left = operands.back();
            operands.pop_back();
            tree.push_back({c, left, right});
        } else if (chars::IsOperand(c)) {
            tree.push_back({c});
        } else {
            continue;
        }
        operands.push_back(int(tree.size()) - 1);
    }
    return tree;
}

bool IsOperatorNode(const TDrawnTree& tree, int at) {
    return tree[std::size_t(at)].Left >= 0;
}

// The subtree at `at` in the fewest brackets that keep its grouping, and a pair around the node
// `redundant` besides (none for -1). The recursion is as deep as the tree, whose operators a
// level counts in tens.
void Write(const TDrawnTree& tree, int at, int redundant, std::string& text) {
    const TDrawnNode& node = tree[std::size_t(at)];
    if (node.Left < 0) {
        text += node.Value;
        return;
    }
    const auto operand = [&](int child, bool needed) {
        const bool pair = needed || child == redundant;
        if (pair)
            text += '(';
        Write(tree, child, redundant, text);
        if (pair)
            text += ')';
    };
    // Without its pair, a left operand's operator must be applied before this one, and this one
    // must not be applied before the right operand's operator.
    const auto op = [&](int child) { return tree[std::size_t(child)].Value; };
    operand(node.Left,
            IsOperatorNode(tree, node.Left) && !WrittenBefore(op(node.Left), node.Value));
    text += node.Value;
    operand(node.Right,
            IsOperatorNode(tree, node.Right) && WrittenBefore(node.Value, op(node.Right)));
}

bool BecomesZero(const TDrawnTree& tree, int at) {
    std::string text;
    Write(tree, at, -1, text);
    TTree subtree;
    subtree.BuildFromPostfix(InfixToPostfix(text));
    subtree.Simplify();
    return LeafChar(subtree) == '0';
}

bool DividesByZero(const TDrawnTree& tree) {
    for (const TDrawnNode& node : tree) {
        if (node.Value == '/' && BecomesZero(tree, node.Right))
            return true;
    }
    return false;
}

int Depth(const std::string& text) {
    int open = 0;
    int deepest = 0;
    for (const char c : text) {
        if (c == '(')
            deepest = std::max(deepest, ++open);
        else if (c == ')')
            --open;
    }
    return deepest;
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
        if (!text.empty() && MeetsLevel(text))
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

// The drawn text's brackets nest as deep as drawn, but some of them may change nothing; the
// exercise is the drawn tree written again in the fewest brackets, with now and then one pair
// that changes nothing where the level allows it.
std::string TExerciseGenerator::Candidate() {
    const int operators = Between(FLevel.MinOperators, FLevel.MaxOperators);
    const TDrawnTree tree = Parsed(Expression(
        operators + 1, Between(FLevel.MinDepth, std::min(FLevel.MaxDepth, operators - 1))));
    if (DividesByZero(tree))
        return {};
    int redundant = -1;
    if (FLevel.RedundantPair && Between(0, 3) == 0) {
        // Any operator but the root's: a pair around the whole text is no lesson.
        redundant = Between(0, int(tree.size()) - 2);
        if (!IsOperatorNode(tree, redundant))
            redundant = -1;
    }
    std::string text;
    Write(tree, int(tree.size()) - 1, redundant, text);
    return text;
}

bool TExerciseGenerator::MeetsLevel(const std::string& text) const {
    const int depth = Depth(text);
    if (depth < FLevel.MinDepth || depth > FLevel.MaxDepth)
        return false;
    return FLevel.MinRewrites == 0 || Rewrites(text) >= FLevel.MinRewrites;
}
