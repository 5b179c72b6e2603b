#include "steps/SimplificationSteps.h"

#include <array>

void TSimplificationSteps::Rewriting(const TRuleMatch& match, std::size_t at, const TTree& tree) {
    if (FTextsKept)
        FExcerpt.AppendTo(FTexts, tree);
    FRewrites.push_back({match, at, FTexts.size(), FTexts.size()});
}

void TSimplificationSteps::Rewritten(const TRuleMatch&, std::size_t, const TTree& tree) {
    // Simplify calls it only after Rewriting; a stray call has nothing to complete.
    if (FRewrites.empty() || !FTextsKept)
        return;
    FExcerpt.AppendTo(FTexts, tree);
    FRewrites.back().AfterEnd = FTexts.size();
}

int TSimplificationSteps::Rule(std::size_t rewrite) const {
    return FRewrites.at(rewrite).Match.Rule;
}

const TRuleMatch& TSimplificationSteps::Match(std::size_t rewrite) const {
    return FRewrites.at(rewrite).Match;
}

std::size_t TSimplificationSteps::At(std::size_t rewrite) const {
    return FRewrites.at(rewrite).At;
}

std::size_t TSimplificationSteps::BeforeBegin(std::size_t rewrite) const noexcept {
    return rewrite == 0 ? 0 : FRewrites[rewrite - 1].AfterEnd;
}

std::string_view TSimplificationSteps::Before(std::size_t rewrite) const {
    const std::size_t end = FRewrites.at(rewrite).BeforeEnd;
    const std::size_t begin = BeforeBegin(rewrite);
    return std::string_view(FTexts).substr(begin, end - begin);
}

std::string_view TSimplificationSteps::After(std::size_t rewrite) const {
    const TEntry& entry = FRewrites.at(rewrite);
    return std::string_view(FTexts).substr(entry.BeforeEnd, entry.AfterEnd - entry.BeforeEnd);
}

void TSimplificationSteps::Clear() noexcept {
    FRewrites.clear();
    FTexts.clear();
}

std::string_view TSimplificationSteps::Label(int rule) noexcept {
    static constexpr std::array<std::string_view, 8> labels{
        "1: 0+x → x", "2: x+0 → x",      "3: x-0 → x", "4: a-a → 0",
        "5: 0/x → 0", "6: 0*x, x*0 → 0", "7: 1*x → x", "8: x*1 → x",
    };
    if (rule < 1 || rule > static_cast<int>(labels.size()))
        return {};
    return labels[static_cast<std::size_t>(rule - 1)];
}
