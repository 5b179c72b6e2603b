#include "steps/InfixExcerpt.h"

#include "core/UTree.h"

#include <algorithm>

// Writes into FText the first `limit` characters of the bracketed text, or of the text written
// backwards when `backwards`: backwards, a node is its right operand reversed in ")(" brackets,
// its character, then its left operand reversed. Every task taken either writes a character or
// opens a node, and a node opened is at most as deep as the characters written so far, so the
// walk stops after O(limit) tasks whatever the tree.
void TInfixExcerpt::Prefix(const TTree& tree, std::size_t limit, bool backwards) {
    const char open = backwards ? ')' : '(';
    const char close = backwards ? '(' : ')';
    FText.clear();
    FPending.assign(1, {tree.FNode.get(), '\0'});
    while (!FPending.empty() && FText.size() < limit) {
        const TTask task = FPending.back();
        FPending.pop_back();
        if (!task.Node) {
            FText += task.Char;
            continue;
        }
        const TTree* first = (backwards ? task.Node->Right : task.Node->Left).get();
        const TTree* second = (backwards ? task.Node->Left : task.Node->Right).get();
        // Pushed last to first. An operand object without a record writes as nothing.
        if (second) {
            FPending.push_back({nullptr, close});
            if (second->FNode)
                FPending.push_back({second->FNode.get(), '\0'});
            FPending.push_back({nullptr, open});
        }
        FPending.push_back({nullptr, task.Node->Value});
        if (first) {
            FPending.push_back({nullptr, close});
            if (first->FNode)
                FPending.push_back({first->FNode.get(), '\0'});
            FPending.push_back({nullptr, open});
        }
    }
}

void TInfixExcerpt::AppendTo(std::string& text, const TTree& tree) {
    if (!tree.FNode)
        return;
    Prefix(tree, MaxLength + 1, false);
    if (FText.size() <= MaxLength) {
        text += FText;
        return;
    }
    text.append(FText, 0, EndLength);
    text += "…";
    Prefix(tree, EndLength, true);
    text.append(FText.rbegin(), FText.rend());
}
