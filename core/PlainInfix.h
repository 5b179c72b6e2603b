#pragma once

#include <string>

class TTree;

// The infix text of a tree in the fewest brackets that keep it: a pair only where an operand
// would otherwise group differently, `(a+b)*c`, `a-(b-c)`, `a-b-c`. The empty text for the
// empty tree; an operand that is missing is written as nothing.
[[nodiscard]] std::string PlainInfix(const TTree& tree);
