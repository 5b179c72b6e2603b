#include "CharClasses.h"
#include "UTree.h"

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
    // Each step writes one character or renders one subtree; the steps are pushed in reverse so
    // that they pop in reading order. Appending to one text keeps deep trees linear.
    struct Step {
        const TTree* tree;
        char text;
    };
    std::string infix;
    std::vector<Step> pending{{this, '\0'}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (!step.tree) {
            infix += step.text;
            continue;
        }
        const TNode* node = step.tree->FNode.get();
        if (!node)
            continue;
        if (node->Right)
            pending.insert(pending.end(),
                           {{nullptr, ')'}, {node->Right.get(), '\0'}, {nullptr, '('}});
        pending.push_back({nullptr, node->Value});
        if (node->Left) {
            infix += '(';
            pending.insert(pending.end(), {{nullptr, ')'}, {node->Left.get(), '\0'}});
        }
    }
    return infix;
}
