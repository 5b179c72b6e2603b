#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TTree;
struct TNode;

// The bracketed infix text of a tree, as TTree::ToInfix writes it, when it has at most
// MaxLength characters (bytes); a longer one is shown by its first and last EndLength characters
// around a "…". The time and memory it takes are bounded by MaxLength, not by the size of the
// tree: the first k characters lie at most k levels down the left edge, the last k at most k
// levels down the right edge. The object keeps its working memory from one text to the next, so
// that a million texts cost no million allocations.
class TInfixExcerpt {
public:
    static constexpr std::size_t MaxLength = 60;
    static constexpr std::size_t EndLength = 28;

    // Appends the excerpt of the tree to `text`.
    void AppendTo(std::string& text, const TTree& tree);

private:
    struct TTask {
        const TNode* Node; // nullptr for a character
        char Char;
    };

    void Prefix(const TTree& tree, std::size_t limit, bool backwards);

    std::vector<TTask> FPending;
    std::string FText;
};
