#pragma once

#include <array>
#include <cstddef>
#include <span>

// The way from a tree's root down to one of its nodes: at each level a step to the node's first
// or second operand. A long way keeps only its first and last few steps and its length, so that
// the way to a node a million levels deep costs no more than the way to one near the root.
class TNodePath {
public:
    enum class TStep : unsigned char { First, Second };

    // Steps kept at each end of a long way.
    static constexpr std::size_t Kept = 3;

    // The root's: no step.
    TNodePath() = default;
    // The way of these steps, the root's first.
    explicit TNodePath(std::span<const TStep> steps) noexcept;

    [[nodiscard]] std::size_t Length() const noexcept { return FLength; }
    // Whether steps are left out between Head and Tail.
    [[nodiscard]] bool Elided() const noexcept { return FLength > 2 * Kept; }
    // Every step of a way that is not elided; otherwise the first Kept.
    [[nodiscard]] std::span<const TStep> Head() const noexcept;
    // The last Kept steps of an elided way; nothing otherwise.
    [[nodiscard]] std::span<const TStep> Tail() const noexcept;

    friend bool operator==(const TNodePath&, const TNodePath&) = default;

private:
    std::array<TStep, 2 * Kept> FSteps{};
    std::size_t FLength = 0;
};
