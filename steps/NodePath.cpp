#include "steps/NodePath.h"

#include <algorithm>

TNodePath::TNodePath(std::span<const TStep> steps) noexcept : FLength(steps.size()) {
    if (!Elided()) {
        std::ranges::copy(steps, FSteps.begin());
        return;
    }
    std::ranges::copy(steps.first(Kept), FSteps.begin());
    std::ranges::copy(steps.last(Kept), FSteps.begin() + Kept);
}

std::span<const TNodePath::TStep> TNodePath::Head() const noexcept {
    return std::span(FSteps).first(Elided() ? Kept : FLength);
}

std::span<const TNodePath::TStep> TNodePath::Tail() const noexcept {
    return Elided() ? std::span(FSteps).last(Kept) : std::span<const TStep>();
}
