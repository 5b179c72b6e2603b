#include "core/CharClasses.h"
#include "core/UTree.h"

#include <vector>

char LeafChar(const TTree& tree) noexcept {
    if (!tree.FNode || chars::IsOperator(tree.FNode->Value))
        return '\0';
    return tree.FNode->Value;
}

void TTree::Simplify() {
    // Post-order with an explicit stack, as a tree can be a million levels deep: the left
    // operand, then the right one, are simplified before the rules are tried at their node.
    struct Visit {
        TTree* tree;
        bool operandsDone;
    };
    std::vector<Visit> pending{{this, false}};
    while (!pending.empty()) {
        Visit& visit = pending.back();
        TNode* node = visit.tree->FNode.get();
        if (!node) {
            pending.pop_back();
        } else if (!visit.operandsDone) {
            visit.operandsDone = true;
            if (node->Right)
                pending.push_back({node->Right.get(), false});
            if (node->Left)
                pending.push_back({node->Left.get(), false});
        } else {
            TTree* tree = visit.tree;
            pending.pop_back();
            tree->ApplyRules();
        }
    }
}

void TTree::ApplyRules() noexcept {
    TNode& node = *FNode;
    // A node that lacks an operand is not an expression the rules speak of; it stays as it is.
    if (!node.Left || !node.Right)
        return;
    const char left = LeafChar(*node.Left);
    const char right = LeafChar(*node.Right);
    switch (node.Value) {
    case '+':
        if (left == '0')
            TakeRight();
        else if (right == '0')
            TakeLeft();
        break;
    case '-':
        if (right == '0')
            TakeLeft();
        else if (left != '\0' && left == right)
            MakeZero();
        break;
    case '/':
        if (left == '0')
            MakeZero();
        break;
    case '*':
        if (left == '0' || right == '0')
            MakeZero();
        else if (left == '1')
            TakeRight();
        else if (right == '1')
            TakeLeft();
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
