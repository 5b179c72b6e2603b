#pragma once

#include <cstddef>

// Watches BuildFromPostfix read a postfix text, for showing the build of the tree step by step.
// Every character that the build reads as a token is told once, in order, with its index in the
// text as given (leading characters that the build trims off counted); blanks separate tokens and
// are not told. The end is told last, in every case.
class TBuildObserver {
public:
    virtual ~TBuildObserver() = default;

    // An operand: a new leaf onto the working stack.
    virtual void Leaf(std::size_t at, char c) = 0;
    // An operator: the first tree popped became its right operand, the second its left, and the
    // new node went onto the working stack.
    virtual void Node(std::size_t at, char c) = 0;
    // An operator that found fewer than two trees on the working stack: `missing` is 1 when it
    // found one (its right operand, so the left one is missing), 2 when it found none. The build
    // stops here, the trees it found are released, and the result is the empty tree.
    virtual void Short(std::size_t at, char c, int missing) = 0;
    // Any other character, which the build passes over.
    virtual void Ignored(std::size_t at, char c) = 0;
    // The end: whether a tree, the one on top of the working stack, became the result. The trees
    // below it, if any, are released.
    virtual void Ended(bool kept) = 0;
};
