/*
 * Builds the tree again from its postfix text and simplifies it with an observer that counts
 * finished rewrites. Around the chosen one it lists the whole tree, before and after, and marks
 * the rewritten node in each list.
 */
#include "steps/RewriteReplay.h"

#include "core/SimplifyObserver.h"
#include "core/UTree.h"

#include <vector>

namespace {

// The preorder index of `node` in the tree under `root`, as Display lists it.
std::size_t IndexOf(const TTree& root, const TTree& node) {
    std::size_t index = 0;
    std::vector<const TTree*> pending{&root};
    while (!pending.empty()) {
        const TTree* at = pending.back();
        pending.pop_back();
        // Nodes are matched by address, before the check for a record, so a tree object without
        // one still yields the index it would have had.
        if (at == &node)
            return index;
        if (!at->FNode)
            continue;
        ++index;
        if (at->FNode->Right)
            pending.push_back(at->FNode->Right.get());
        if (at->FNode->Left)
            pending.push_back(at->FNode->Left.get());
    }
    return index;
}

// Lists the whole tree around the one rewrite that it waits for.
class TCapture final : public TSimplifyObserver {
public:
    TCapture(const TTree& root, std::size_t rewrite, TRewriteReplay::TState& before,
             TRewriteReplay::TState& after)
        : FRoot(root), FRewrite(rewrite), FBefore(before), FAfter(after) {}

    void Rewriting(const TRuleMatch&, std::size_t, const TTree& tree) override {
        // FDone is the number of the rewrite under way, counted from 0, until Rewritten raises it.
        if (FDone == FRewrite)
            Capture(tree, FBefore);
    }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree& tree) override {
        if (FDone++ == FRewrite)
            Capture(tree, FAfter);
    }
    // For rewrite 2, true once three have finished; with fewer, FAfter is never filled.
    [[nodiscard]] bool Found() const noexcept { return FDone > FRewrite; }

private:
    void Capture(const TTree& tree, TRewriteReplay::TState& state) const {
        // Lists from the root, not from the rewritten subtree that the observer receives.
        FRoot.Display(state.Items);
        state.Marked = IndexOf(FRoot, tree);
    }

    const TTree& FRoot;
    const std::size_t FRewrite;
    TRewriteReplay::TState& FBefore;
    TRewriteReplay::TState& FAfter;
    std::size_t FDone = 0;
};

} // namespace

TRewriteReplay::TRewriteReplay(std::string_view postfix, std::size_t rewrite) {
    TTree tree;
    tree.BuildFromPostfix(postfix);
    TCapture capture(tree, rewrite, FBefore, FAfter);
    tree.Simplify(capture);
    FFound = capture.Found();
}
