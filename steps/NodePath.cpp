/*
 * Stores a way in a fixed array of six steps: whole when it fits, otherwise its first and last
 * three. FLength keeps the true length, which tells Head and Tail how to split the array.
 */
#include "steps/NodePath.h"

#include <algorithm>

TNodePath::TNodePath(std::span<const TStep> steps) noexcept : FLength(steps.size()) {
    if (!Elided()) {
        std::copy(steps.begin(), steps.end(), FSteps.begin());
        return;
    }
    const std::span<const TStep> head = steps.first(Kept);
    const std::span<const TStep> tail = steps.last(Kept);
    // Of seven steps, 0 to 2 fill slots 0 to 2 and 4 to 6 fill slots 3 to 5.
    std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), FSteps.begin()));
}

std::span<const TNodePath::TStep> TNodePath::Head() const noexcept {
    return std::span(FSteps).first(Elided() ? Kept : FLength);
}

std::span<const TNodePath::TStep> TNodePath::Tail() const noexcept {
    return Elided() ? std::span(FSteps).last(Kept) : std::span<const TStep>();
}
