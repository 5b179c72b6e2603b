#pragma once

#include "core/SimplificationRules.h"

#include <cstddef>

class TTree;

// Watches Simplify rewrite a tree, for showing the simplification step by step. A rewrite is
// told with its match: the rule's number in SimplificationRules and the test as it held.
class TSimplifyObserver {
public:
    virtual ~TSimplifyObserver() = default;

    // Right before the rule rewrites the node that `tree` holds. `at` is the position of `tree` in
    // the tree as Simplify found it: its index in the preorder listing, an operator before its
    // operands and the left operand first, as Display lists it.
    virtual void Rewriting(const TRuleMatch& match, std::size_t at, const TTree& tree) = 0;
    // Right after the rewrite: `tree` is the same object, now holding the rewritten node.
    virtual void Rewritten(const TRuleMatch& match, std::size_t at, const TTree& tree) = 0;
};
