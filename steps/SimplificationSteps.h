#pragma once

#include "core/SimplificationRules.h"
#include "core/SimplifyObserver.h"
#include "steps/InfixExcerpt.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The recorded work of Simplify, for a table of its rewrites: pass it to TTree::Simplify. Each
// rewrite keeps its match (the rule and why it held), the position of its node in the tree before
// Simplify, and, unless the record is made without them, the node's subtree before and after as
// bracketed infix text, cut short in the middle when long. The texts stand end to end in one
// string, so a million rewrites cost no million strings. A rewrite number of Count() or more
// throws std::out_of_range.
class TSimplificationSteps final : public TSimplifyObserver {
public:
    enum class TTexts { Kept, Omitted };

    explicit TSimplificationSteps(TTexts texts = TTexts::Kept) noexcept
        : FTextsKept(texts == TTexts::Kept) {}

    void Rewriting(const TRuleMatch& match, std::size_t at, const TTree& tree) override;
    void Rewritten(const TRuleMatch& match, std::size_t at, const TTree& tree) override;

    [[nodiscard]] std::size_t Count() const noexcept { return FRewrites.size(); }
    // The rule's number in SimplificationRules.
    [[nodiscard]] int Rule(std::size_t rewrite) const;
    // The rule and why it held: which test, and the leaf that it found.
    [[nodiscard]] const TRuleMatch& Match(std::size_t rewrite) const;
    // The node's index in the preorder listing of the tree as Simplify found it.
    [[nodiscard]] std::size_t At(std::size_t rewrite) const;
    // The texts, empty when the record was made without them.
    [[nodiscard]] std::string_view Before(std::size_t rewrite) const;
    [[nodiscard]] std::string_view After(std::size_t rewrite) const;
    // Forgets every rewrite, for the next Simplify.
    void Clear() noexcept;

    // The rule's number and pattern, «6: 0*x, x*0 → 0» (UTF-8); the empty text for a number
    // that is no rule.
    [[nodiscard]] static std::string Label(int rule);

private:
    // A rewrite costs what the companion's answer needs, its match and its place; the texts'
    // ends are kept apart, and only when the texts are.
    struct TEntry {
        TRuleMatch Match;
        std::size_t At;
    };
    struct TTextEnds {
        std::size_t BeforeEnd = 0;
        std::size_t AfterEnd = 0;
    };

    [[nodiscard]] TTextEnds TextEnds(std::size_t rewrite) const;

    bool FTextsKept;
    std::vector<TEntry> FRewrites;
    std::vector<TTextEnds> FTextEnds;
    std::string FTexts;
    TInfixExcerpt FExcerpt;
};
