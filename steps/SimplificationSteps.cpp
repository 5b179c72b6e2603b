/*
 * Records every rewrite through a pair of notifications: Rewriting stores the match, the place and
 * the text before, and Rewritten adds the text after. Both texts go to one shared string, and the
 * readers cut them out again by stored end offsets, so the two notifications must alternate. The
 * views returned hold only until the next append or Clear.
 */
#include "steps/SimplificationSteps.h"

#include <stdexcept>

void TSimplificationSteps::Rewriting(const TRuleMatch& match, std::size_t at, const TTree& tree) {
    FRewrites.push_back({match, at});
    if (!FTextsKept)
        return;
    FExcerpt.AppendTo(FTexts, tree);
    // Both ends start equal, so the text after reads as empty until Rewritten moves the second
    // one.
    FTextEnds.push_back({FTexts.size(), FTexts.size()});
}

void TSimplificationSteps::Rewritten(const TRuleMatch&, std::size_t, const TTree& tree) {
    // Simplify calls it only after Rewriting; a stray call has nothing to complete.
    if (FTextEnds.empty())
        return;
    FExcerpt.AppendTo(FTexts, tree);
    FTextEnds.back().AfterEnd = FTexts.size();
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

TSimplificationSteps::TTextEnds TSimplificationSteps::TextEnds(std::size_t rewrite) const {
    // Checked here because FTextEnds is indexed unchecked below and stays empty when texts are
    // omitted.
    if (rewrite >= FRewrites.size())
        throw std::out_of_range("no such rewrite");
    return FTextsKept ? FTextEnds[rewrite] : TTextEnds{};
}

std::string_view TSimplificationSteps::Before(std::size_t rewrite) const {
    const std::size_t end = TextEnds(rewrite).BeforeEnd;
    // A rewrite's text begins where the previous one ended: with ends {5, 8} and {12, 15},
    // Before(1) is characters 8 to 11 and After(1) is 12 to 14.
    const std::size_t begin = rewrite == 0 || !FTextsKept ? 0 : FTextEnds[rewrite - 1].AfterEnd;
    return std::string_view(FTexts).substr(begin, end - begin);
}

std::string_view TSimplificationSteps::After(std::size_t rewrite) const {
    const TTextEnds ends = TextEnds(rewrite);
    return std::string_view(FTexts).substr(ends.BeforeEnd, ends.AfterEnd - ends.BeforeEnd);
}

void TSimplificationSteps::Clear() noexcept {
    FRewrites.clear();
    FTextEnds.clear();
    FTexts.clear();
}

std::string TSimplificationSteps::Label(int rule) {
    const TSimplificationRule* found = FindRule(rule);
    if (!found)
        return {};
    return std::to_string(found->Number) + ": " + std::string(found->Pattern);
}
