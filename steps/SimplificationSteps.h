#pragma once

#include "core/SimplifyObserver.h"
#include "steps/InfixExcerpt.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The recorded work of Simplify, for a table of its rewrites: pass it to TTree::Simplify. Each
// rewrite keeps its rule, the position of its node in the tree before Simplify, and the node's
// subtree before and after as bracketed infix text, cut short in the middle when long. The texts
// stand end to end in one string, so a million rewrites cost no million strings. A rewrite
// number of Count() or more throws std::out_of_range.
class TSimplificationSteps final : public TSimplifyObserver {
public:
    void Rewriting(int rule, std::size_t at, const TTree& tree) override;
    void Rewritten(int rule, std::size_t at, const TTree& tree) override;

    [[nodiscard]] std::size_t Count() const noexcept { return FRewrites.size(); }
    [[nodiscard]] int Rule(std::size_t rewrite) const;
    // The node's index in the preorder listing of the tree as Simplify found it.
    [[nodiscard]] std::size_t At(std::size_t rewrite) const;
    [[nodiscard]] std::string_view Before(std::size_t rewrite) const;
    [[nodiscard]] std::string_view After(std::size_t rewrite) const;
    // Forgets every rewrite, for the next Simplify.
    void Clear() noexcept;

    // The rule's number and pattern, «6: 0*x, x*0 → 0» (UTF-8); the empty text for a number
    // that is no rule.
    [[nodiscard]] static std::string_view Label(int rule) noexcept;

private:
    struct TRewrite {
        int Rule;
        std::size_t At;
        std::size_t BeforeEnd;
        std::size_t AfterEnd;
    };

    [[nodiscard]] std::size_t BeforeBegin(std::size_t rewrite) const noexcept;

    std::vector<TRewrite> FRewrites;
    std::string FTexts;
    TInfixExcerpt FExcerpt;
};
