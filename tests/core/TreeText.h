#pragma once

#include "core/UTree.h"

#include <memory>
#include <string>

// A tree written as its shape, "-(a,b)" for an operator over two leaves; "_" is a missing
// operand and the empty text the empty tree. Shows which operand is which, as infix text with
// brackets would too, but also shows missing operands.
inline std::string Shape(const TTree* tree) {
    if (!tree)
        return "_";
    if (!tree->FNode)
        return "";
    const TNode& node = *tree->FNode;
    std::string text(1, node.Value);
    if (node.Left || node.Right)
        text += '(' + Shape(node.Left.get()) + ',' + Shape(node.Right.get()) + ')';
    return text;
}

inline std::unique_ptr<TTree> Built(std::string_view postfix) {
    auto tree = std::make_unique<TTree>();
    tree->BuildFromPostfix(postfix);
    return tree;
}
