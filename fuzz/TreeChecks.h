#pragma once

#include "core/UTree.h"
#include "fuzz/CountingOutline.h"

#include <cstddef>
#include <string>
#include <string_view>

// Properties that every tree must keep, whatever text it came from. Each check walks the tree
// with an explicit stack and stays linear in its size, as fuzzed trees can be very deep. A
// failed check aborts with the property that failed.
namespace tree_checks {

// Every object below the root holds a node, every node holds an operand or an operator, an
// operator node has both operands and an operand node none. The number of nodes, 0 for the
// empty tree.
std::size_t CheckShape(const TTree& tree);

// The tree's characters in postfix order.
std::string Postorder(const TTree& tree);

// The build keeps the tree completed last, with every token of it in place, and gives the empty
// tree when an operator finds fewer than two operands or no tree is left.
void CheckBuild(std::string_view postfix, const TTree& tree);

// The tree as listed into the outline and as infix text agrees with the tree: one item per node
// in listing order, each under its parent's item, two children for an operator item and none
// for an operand item; 3n-2 characters of well-formed infix that converts and builds back to
// the same tree. Lists into outline, whatever it held, and returns the number of nodes.
std::size_t CheckRenderings(const TTree& tree, TCountingOutline& outline);

// Simplifies the tree of the given number of nodes and checks the result: no more nodes, the
// same value, the same renderings, no rule applicable anywhere, and a second pass that changes
// nothing.
void CheckSimplify(TTree& tree, std::size_t nodes, TCountingOutline& outline);

} // namespace tree_checks
