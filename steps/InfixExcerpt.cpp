#include "steps/InfixExcerpt.h"

#include "core/UTree.h"

#include <algorithm>
#include <vector>

namespace excerpt {

namespace {

// The first `limit` characters of the bracketed text, or of the text written backwards when
// `backwards`: backwards, a node is its right operand reversed in ")(" brackets, its character,
// then its left operand reversed. Every task taken either writes a character or opens a node,
// and a node opened is at most as deep as the characters written so far, so the walk stops
// after O(limit) tasks whatever the tree.
std::string Prefix(const TTree& tree, std::size_t limit, bool backwards) {
    struct Task {
        const TNode* node; // nullptr for a character
        char c;
    };
    const char open = backwards ? ')' : '(';
    const char close = backwards ? '(' : ')';
    std::string text;
    std::vector<Task> pending{{tree.FNode.get(), '\0'}};
    while (!pending.empty() && text.size() < limit) {
        const Task task = pending.back();
        pending.pop_back();
        if (!task.node) {
            text += task.c;
            continue;
        }
        const TTree* first = (backwards ? task.node->Right : task.node->Left).get();
        const TTree* second = (backwards ? task.node->Left : task.node->Right).get();
        // Pushed last to first. An operand object without a record writes as nothing.
        if (second) {
            pending.push_back({nullptr, close});
            if (second->FNode)
                pending.push_back({second->FNode.get(), '\0'});
            pending.push_back({nullptr, open});
        }
        pending.push_back({nullptr, task.node->Value});
        if (first) {
            pending.push_back({nullptr, close});
            if (first->FNode)
                pending.push_back({first->FNode.get(), '\0'});
            pending.push_back({nullptr, open});
        }
    }
    return text;
}

} // namespace

std::string InfixExcerpt(const TTree& tree) {
    if (!tree.FNode)
        return {};
    std::string head = Prefix(tree, MaxLength + 1, false);
    if (head.size() <= MaxLength)
        return head;
    std::string tail = Prefix(tree, EndLength, true);
    std::ranges::reverse(tail);
    head.resize(EndLength);
    return head + "…" + tail;
}

} // namespace excerpt
