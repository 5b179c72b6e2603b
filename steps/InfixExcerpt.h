#pragma once

#include <cstddef>
#include <string>

class TTree;

// The bracketed infix text of a tree, as TTree::ToInfix writes it, when it has at most
// MaxLength characters (bytes); a longer one is shown by its first and last EndLength characters
// around a "…". The time and memory it takes are bounded by MaxLength, not by the size of the
// tree: the first k characters lie at most k levels down the left edge, the last k at most k
// levels down the right edge.
namespace excerpt {

inline constexpr std::size_t MaxLength = 60;
inline constexpr std::size_t EndLength = 28;

[[nodiscard]] std::string InfixExcerpt(const TTree& tree);

} // namespace excerpt
