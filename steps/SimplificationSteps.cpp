#include "steps/SimplificationSteps.h"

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

std::string TSimplificationSteps::Label(int rule) {
    const TSimplificationRule* found = FindRule(rule);
    if (!found)
        return {};
    return std::to_string(found->Number) + ": " + std::string(found->Pattern);
}
