/*
 * Records a postfix build as it runs and answers questions about it later. The build's callbacks
 * append rows to FRows and trees to FTrees, while FTop names the tree on top of the working stack.
 * Trees are never erased: popping only moves FTop down a Below link, so the stack of an earlier
 * row can still be followed from that row's Top. Ended must come last, because End, Kept, Dropped
 * and Result read the last row as the outcome.
 */
#include "steps/BuildSteps.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// Positions and tree ids must leave room for NoTree.
constexpr std::size_t Limit = std::numeric_limits<std::uint32_t>::max() - 1;

} // namespace

void TBuildSteps::Reserve(std::string_view postfix) {
    // The cast keeps bytes above 127 in the count where char is signed; they would otherwise
    // compare as negative.
    const auto tokens =
        static_cast<std::size_t>(std::count_if(postfix.begin(), postfix.end(), [](char c) {
            return static_cast<unsigned char>(c) > ' ';
        }));
    FRows.reserve(FRows.size() + tokens + 1);
    FTrees.reserve(FTrees.size() + tokens);
}

void TBuildSteps::Add(std::size_t at, char c, TBuildReason reason, TTreeId top, int missing) {
    if (at >= Limit)
        throw std::length_error("text too long for a record of its build");
    FRows.push_back(
        {static_cast<std::uint32_t>(at), top, reason, static_cast<std::uint8_t>(missing), c});
}

void TBuildSteps::Push(char c, TTreeId left, TTreeId right) {
    if (FTrees.size() >= Limit)
        throw std::length_error("too many trees for a record of a build");
    // Depth is stored at the push, so Depth(row) needs no walk down the chain. It must be read
    // before FTop moves to the new tree.
    const std::uint32_t depth = FTop == NoTree ? 1 : FTrees[FTop].Depth + 1;
    FTrees.push_back({c, left, right, FTop, depth});
    FTop = static_cast<TTreeId>(FTrees.size() - 1);
}

void TBuildSteps::Leaf(std::size_t at, char c) {
    Push(c, NoTree, NoTree);
    Add(at, c, TBuildReason::Leaf, FTop);
}

void TBuildSteps::Node(std::size_t at, char c) {
    // The build popped the right operand first, then the left one.
    const TTreeId right = FTop;
    // Needs at least two trees on the stack, since neither link is checked against NoTree. For
    // "ab+", the leaves are 0 and 1; right is 1, left is 0, FTop becomes NoTree, and the new tree
    // 2 gets depth 1.
    const TTreeId left = FTrees[right].Below;
    FTop = FTrees[left].Below;
    Push(c, left, right);
    Add(at, c, TBuildReason::Node, FTop);
}

void TBuildSteps::Short(std::size_t at, char c, int missing) {
    // The trees that the operator found are released with the rest of the build.
    FDropped = static_cast<std::size_t>(2 - missing);
    FTop = NoTree;
    Add(at, c, TBuildReason::Short, FTop, missing);
}

void TBuildSteps::Ignored(std::size_t at, char c) {
    Add(at, c, TBuildReason::Ignored, FTop);
}

void TBuildSteps::Ended(bool kept) {
    // Read before the end row is added, as that row becomes the new back.
    const bool stopped = !FRows.empty() && FRows.back().Reason == TBuildReason::Short;
    const std::size_t after = FRows.empty() ? 0 : FRows.back().At + std::size_t{1};
    TBuildReason reason = TBuildReason::NoTree;
    if (kept) {
        reason = TBuildReason::Kept;
        // Everything under the result is dropped: for "ab" the top has depth 2, so 1. FTop must
        // name a tree here.
        FDropped = FTrees[FTop].Depth - std::size_t{1};
    } else if (stopped) {
        reason = TBuildReason::Stopped;
    }
    Add(after, '\0', reason, FTop);
}

const TBuildSteps::TRow& TBuildSteps::End() const {
    if (FRows.empty())
        throw std::out_of_range("the build has not ended");
    return FRows.back();
}

bool TBuildSteps::IsEnd(std::size_t row) const {
    if (row >= FRows.size())
        throw std::out_of_range("no such build step");
    return row + 1 == FRows.size();
}

TBuildReason TBuildSteps::Reason(std::size_t row) const {
    return FRows.at(row).Reason;
}

std::size_t TBuildSteps::At(std::size_t row) const {
    return FRows.at(row).At;
}

char TBuildSteps::Char(std::size_t row) const {
    return FRows.at(row).Char;
}

int TBuildSteps::Missing(std::size_t row) const {
    return FRows.at(row).Missing;
}

TBuildSteps::TTreeId TBuildSteps::Top(std::size_t row) const {
    return FRows.at(row).Top;
}

std::size_t TBuildSteps::Depth(std::size_t row) const {
    const TTreeId top = Top(row);
    return top == NoTree ? 0 : FTrees[top].Depth;
}

const TBuildSteps::TTreeRecord& TBuildSteps::Tree(TTreeId tree) const {
    return FTrees.at(tree);
}

bool TBuildSteps::Kept() const {
    return End().Reason == TBuildReason::Kept;
}

std::size_t TBuildSteps::Dropped() const {
    (void)End(); // the count is known once the build has ended
    return FDropped;
}

TBuildSteps::TTreeId TBuildSteps::Result() const {
    return Kept() ? End().Top : NoTree;
}
