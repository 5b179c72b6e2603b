#pragma once

#include "core/SimplifyObserver.h"

#include <cstddef>
#include <vector>

namespace batch {

// The rewrites of Simplify in the order in which they happen, kept for its answer: each one's
// rule and the position of its node in the tree as converted.
class TSimplificationRecord final : public TSimplifyObserver {
public:
    struct TRewrite {
        int Rule;
        std::size_t At;
    };

    void Rewriting(const TRuleMatch& match, std::size_t at, const TTree&) override {
        FRewrites.push_back({match.Rule, at});
    }
    void Rewritten(const TRuleMatch&, std::size_t, const TTree&) override {}

    [[nodiscard]] const std::vector<TRewrite>& Rewrites() const noexcept { return FRewrites; }

private:
    std::vector<TRewrite> FRewrites;
};

} // namespace batch
