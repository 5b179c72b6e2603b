#pragma once

#include <cstddef>

class TTree;

// Watches Simplify rewrite a tree, for showing the simplification step by step. The rules are
// numbered 1 to 8 in the order in which they are tried: 1 0+x, 2 x+0, 3 x-0, 4 a-a, 5 0/x,
// 6 0*x or x*0, 7 1*x, 8 x*1.
class TSimplifyObserver {
public:
    virtual ~TSimplifyObserver() = default;

    // Right before the rule rewrites the node that `tree` holds. `at` is the position of `tree` in
    // the tree as Simplify found it: its index in the preorder listing, an operator before its
    // operands and the left operand first, as Display lists it.
    virtual void Rewriting(int rule, std::size_t at, const TTree& tree) = 0;
    // Right after the rewrite: `tree` is the same object, now holding the rewritten node.
    virtual void Rewritten(int rule, std::size_t at, const TTree& tree) = 0;
};
