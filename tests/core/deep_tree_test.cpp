// Trees a million operators deep: every operation must work without recursing once per level.
#include "core/Outline.h"
#include "core/PlainInfix.h"
#include "core/SimplifyObserver.h"
#include "core/UTree.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t Operators = 1'000'000;

// a b - c - d - ...: each operator's left operand is the tree before it.
std::string LeftDeep(char op, char operand) {
    std::string text = std::string(1, operand) + ' ';
    for (std::size_t i = 0; i < Operators; ++i)
        text += std::string(1, operand) + ' ' + op + ' ';
    return text;
}

// a b c ... - - -: each operator's right operand is the tree after it.
std::string RightDeep(char op, char operand) {
    std::string text;
    for (std::size_t i = 0; i <= Operators; ++i)
        text += std::string(1, operand) + ' ';
    return text + std::string(Operators, op);
}

std::string Repeat(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string LeftDeepInfix() {
    return std::string(Operators, '(') + "a" + Repeat(")+(a)", Operators);
}

std::string RightDeepInfix() {
    return Repeat("(a)+(", Operators) + "a" + std::string(Operators, ')');
}

// Walks down one side of the tree and returns how many levels it has.
std::size_t Height(const TTree& tree, bool leftSide) {
    std::size_t height = 0;
    for (const TTree* t = &tree; t && t->FNode;
         t = (leftSide ? t->FNode->Left : t->FNode->Right).get())
        ++height;
    return height;
}

struct DeepCase {
    const char* name;
    std::string (*make)(char, char);
    std::string (*infix)();
    bool leftSide;
};

class DeepTree : public testing::TestWithParam<DeepCase> {};

TEST_P(DeepTree, builds_lists_renders_and_releases_without_overflowing) {
    auto tree = std::make_unique<TTree>();
    tree->BuildFromPostfix(GetParam().make('+', 'a'));
    ASSERT_EQ(Height(*tree, GetParam().leftSide), Operators + 1);

    TOutline outline;
    tree->Display(outline);
    ASSERT_EQ(outline.Count(), 2 * Operators + 1);
    EXPECT_EQ(outline[0], (TOutline::Item{1, "+"}));
    const std::size_t deepest = GetParam().leftSide ? Operators : outline.Count() - 1;
    EXPECT_EQ(outline[deepest], (TOutline::Item{static_cast<int>(Operators) + 1, "a"}));

    EXPECT_TRUE(tree->ToInfix() == GetParam().infix()) << "the infix text is not the chain's";
    // A left-deep chain needs no brackets; a right-deep one a pair round every right operand.
    const std::size_t pairs = GetParam().leftSide ? 0 : Operators - 1;
    EXPECT_EQ(PlainInfix(*tree).size(), 2 * Operators + 1 + 2 * pairs);

    tree->BuildFromPostfix(GetParam().make('+', 'a'));
    tree.reset();
}

TEST_P(DeepTree, simplifies_a_whole_chain_bottom_up) {
    // (0+0)+0... and 0+(0+(0+...)): every + meets the leaf 0 on the left, so the pass folds the
    // chain to the single leaf 0 whichever side it grows on.
    TTree tree;
    tree.BuildFromPostfix(GetParam().make('+', '0'));
    tree.Simplify();
    EXPECT_EQ(tree.ToInfix(), "0");

    tree.BuildFromPostfix(GetParam().make('*', '1'));
    tree.Simplify();
    EXPECT_EQ(tree.ToInfix(), "1");
}

// Checks that the rewrites come deepest first, each at the position of the next '+' up the chain,
// by rule 1.
class TChainFold final : public TSimplifyObserver {
public:
    explicit TChainFold(std::size_t step) : FStep(step) {}

    void Rewriting(const TRuleMatch& match, std::size_t at, const TTree&) override {
        if (match.Rule != 1 || (Count > 0 && at + FStep != FLast))
            ++Wrong;
        FLast = at;
        ++Count;
    }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree&) override {}

    std::size_t Count = 0;
    std::size_t Wrong = 0;

private:
    std::size_t FStep;
    std::size_t FLast = 0;
};

TEST_P(DeepTree, reports_every_rewrite_of_a_chain_with_its_position) {
    // In preorder the '+' nodes of a left chain stand one after another; in a right chain each
    // has its leaf between it and the next.
    TTree tree;
    tree.BuildFromPostfix(GetParam().make('+', '0'));
    TChainFold fold(GetParam().leftSide ? 1 : 2);
    tree.Simplify(fold);
    EXPECT_EQ(fold.Count, Operators);
    EXPECT_EQ(fold.Wrong, 0u);
    EXPECT_EQ(tree.ToInfix(), "0");
}

const DeepCase ShapesCases[] = {
    {"LeftDeep", LeftDeep, LeftDeepInfix, true},
    {"RightDeep", RightDeep, RightDeepInfix, false},
};
INSTANTIATE_TEST_SUITE_P(Shapes, DeepTree, testing::ValuesIn(ShapesCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
