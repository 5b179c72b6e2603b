#include "core/CharClasses.h"
#include "core/UTree.h"

#include <vector>

void TTree::Display(TTreeNodes& items) const {
    items.Clear();
    if (FNode)
        AddNodes(*FNode, TTreeNode{}, items);
}

void TTree::AddNodes(const TNode& node, TTreeNode parent, TTreeNodes& items) {
    // An explicit stack instead of recursion, as a tree can be a million levels deep. The right
    // operand goes on it before the left one, so that the left one is listed first.
    std::vector<std::pair<const TNode*, TTreeNode>> pending{{&node, parent}};
    while (!pending.empty()) {
        const auto [current, under] = pending.back();
        pending.pop_back();
        const TTreeNode item = items.AddChild(under, std::string_view(&current->Value, 1));
        if (!chars::IsOperator(current->Value))
            continue;
        for (const TTree* operand : {current->Right.get(), current->Left.get()})
            if (operand && operand->FNode)
                pending.emplace_back(operand->FNode.get(), item);
    }
}

std::string TTree::ToInfix() const {
    // In-order with an explicit stack, as a tree can be a million levels deep, and one entry a
    // level, so that a deep tree costs little memory. An entry is a node whose left operand is
    // being written, with its ')', its character and its right operand still to come, or nullptr
    // for the ')' that closes a right operand. `node` is the subtree to write next; nullptr means
    // that the subtree being written is complete.
    std::string infix;
    std::vector<const TNode*> pending;
    const TNode* node = FNode.get();
    for (;;) {
        if (node && node->Left) {
            infix += '(';
            pending.push_back(node);
            node = node->Left->FNode.get();
            continue;
        }
        if (node) {
            infix += node->Value;
        } else {
            // The subtree just written is done: close the right operands that it ends.
            while (!pending.empty() && !pending.back()) {
                infix += ')';
                pending.pop_back();
            }
            if (pending.empty())
                return infix;
            node = pending.back();
            pending.pop_back();
            infix += ')';
            infix += node->Value;
        }
        if (node->Right) {
            infix += '(';
            pending.push_back(nullptr);
            node = node->Right->FNode.get();
        } else {
            node = nullptr;
        }
    }
}
