#include "core/CharClasses.h"
#include "core/SimplificationRules.h"
#include "core/SimplifyObserver.h"
#include "core/UTree.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Stands in for an observer when nobody watches: the calls are empty and inline, and the
// positions are not even counted, so the plain pass compiles to the walk and the rules alone.
struct TNoObserver {
    struct Position {
        void Set(std::size_t) noexcept {}
        [[nodiscard]] std::size_t Get() const noexcept { return 0; }
    };
    void Rewriting(const TRuleMatch&, std::size_t, const TTree&) noexcept {}
    void Rewritten(const TRuleMatch&, std::size_t, const TTree&) noexcept {}
};

// Passes a TSimplifyObserver on, with the preorder position of every node.
struct TObserved {
    struct Position {
        void Set(std::size_t at) noexcept { Value = at; }
        [[nodiscard]] std::size_t Get() const noexcept { return Value; }
        std::size_t Value = 0;
    };
    void Rewriting(const TRuleMatch& match, std::size_t at, const TTree& tree) {
        Observer.Rewriting(match, at, tree);
    }
    void Rewritten(const TRuleMatch& match, std::size_t at, const TTree& tree) {
        Observer.Rewritten(match, at, tree);
    }
    TSimplifyObserver& Observer;
};

} // namespace

char LeafChar(const TTree& tree) noexcept {
    if (!tree.FNode || chars::IsOperator(tree.FNode->Value))
        return '\0';
    return tree.FNode->Value;
}

void TTree::Simplify() {
    TNoObserver nobody;
    Walk(nobody);
}

void TTree::Simplify(TSimplifyObserver& observer) {
    TObserved observed{observer};
    Walk(observed);
}

template <class Observer> void TTree::Walk(Observer& observer) {
    // Post-order with an explicit stack, as a tree can be a million levels deep: the left
    // operand, then the right one, are simplified before the rules are tried at their node.
    // Nodes are numbered as they are first met, which is preorder, left operand first.
    struct Visit {
        TTree* tree;
        bool operandsDone;
        [[no_unique_address]] typename Observer::Position at;
    };
    std::size_t met = 0;
    std::vector<Visit> pending{{this, false, {}}};
    while (!pending.empty()) {
        Visit& visit = pending.back();
        TNode* node = visit.tree->FNode.get();
        if (!node) {
            pending.pop_back();
        } else if (!visit.operandsDone) {
            visit.operandsDone = true;
            visit.at.Set(met++);
            if (node->Right)
                pending.push_back({node->Right.get(), false, {}});
            if (node->Left)
                pending.push_back({node->Left.get(), false, {}});
        } else {
            TTree* tree = visit.tree;
            const std::size_t at = visit.at.Get();
            pending.pop_back();
            tree->ApplyRules(observer, at);
        }
    }
}

template <class Observer> void TTree::ApplyRules(Observer& observer, std::size_t at) {
    TNode& node = *FNode;
    // A node that lacks an operand is not an expression the rules speak of; it stays as it is.
    if (!node.Left || !node.Right)
        return;
    const char left = LeafChar(*node.Left);
    const char right = LeafChar(*node.Right);
    // The rows are unrolled at compile time under the case of their operator, so that every test
    // is a comparison with constants, as fast as rules written out by hand; the first rule that
    // holds is applied. Every rule's operator is one of the language's four.
    const auto tryRule =
        [&]<char Operator, std::size_t Row>(std::integral_constant<char, Operator>,
                                            std::integral_constant<std::size_t, Row>) {
            constexpr TSimplificationRule rule = SimplificationRules[Row];
            if constexpr (rule.Operator != Operator) {
                return false;
            } else {
                if (!Holds(rule.Test, left, right))
                    return false;
                // Worked out only for an observer that watches: the plain pass drops it.
                const TRuleTest held = HeldAs(rule.Test, left);
                const TRuleMatch match{rule.Number, held, FoundLeaf(held, left, right)};
                observer.Rewriting(match, at, *this);
                // Every kind of rewrite has its case, so that a new kind cannot compile as
                // another; the rule is a constant, so only its case is left in the code.
                switch (rule.Rewrite) {
                case TRuleRewrite::TakeLeft:
                    TakeLeft();
                    break;
                case TRuleRewrite::TakeRight:
                    TakeRight();
                    break;
                case TRuleRewrite::MakeZero:
                    MakeZero();
                    break;
                }
                observer.Rewritten(match, at, *this);
                return true;
            }
        };
    const auto tryRules = [&]<char Operator>(std::integral_constant<char, Operator> op) {
        [&]<std::size_t... Row>(std::index_sequence<Row...>) {
            (tryRule(op, std::integral_constant<std::size_t, Row>()) || ...);
        }
        (std::make_index_sequence<SimplificationRules.size()>());
    };
    switch (node.Value) {
    case '+':
        tryRules(std::integral_constant<char, '+'>());
        break;
    case '-':
        tryRules(std::integral_constant<char, '-'>());
        break;
    case '/':
        tryRules(std::integral_constant<char, '/'>());
        break;
    case '*':
        tryRules(std::integral_constant<char, '*'>());
        break;
    default:
        break;
    }
}

void TTree::TakeLeft() noexcept {
    std::unique_ptr<TTree> left = std::move(FNode->Left);
    // Adopting the operand's record releases the old one, and the right operand with it.
    FNode = std::move(left->FNode);
    (void)FreeShell(std::move(left));
}

void TTree::TakeRight() noexcept {
    std::unique_ptr<TTree> right = std::move(FNode->Right);
    FNode = std::move(right->FNode);
    (void)FreeShell(std::move(right));
}

void TTree::MakeZero() noexcept {
    FNode->Left.reset();
    FNode->Right.reset();
    FNode->Value = '0';
}
