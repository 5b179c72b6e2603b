#pragma once

#include "core/BuildObserver.h"

#include <cstddef>
#include <optional>
#include <vector>

// Follows a build of a tree from postfix text for the tree that becomes its result alone: where
// in the text it lies and how many nodes it has. A tree's tokens stand together in postfix text,
// so the text from its first token to its last builds that tree and nothing else; a record of
// the whole build (TBuildSteps) costs many times more for a text of millions of characters.
class TBuildResult final : public TBuildObserver {
public:
    // Where a tree lies in the postfix text as given: the indices of its first token and of its
    // last, its root.
    struct TSpan {
        std::size_t First = 0;
        std::size_t Last = 0;
        std::size_t Nodes = 0;
    };

    void Leaf(std::size_t at, char c) override;
    void Node(std::size_t at, char c) override;
    void Short(std::size_t at, char c, int missing) override;
    void Ignored(std::size_t at, char c) override;
    void Ended(bool kept) override;

    // The tree that became the result, none when the build kept none.
    [[nodiscard]] const std::optional<TSpan>& Result() const noexcept { return FResult; }

private:
    // The working stack, a span for each tree on it.
    std::vector<TSpan> FStack;
    std::optional<TSpan> FResult;
};
