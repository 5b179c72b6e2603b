/*
 * Mirrors the build's working stack with spans of text, joining two at each operator, and keeps
 * the top one as the result if the build kept a tree.
 */
#include "steps/BuildResult.h"

void TBuildResult::Leaf(std::size_t at, char) {
    FStack.push_back({at, at, 1});
}

void TBuildResult::Node(std::size_t at, char) {
    const TSpan right = FStack.back();
    FStack.pop_back();
    TSpan& left = FStack.back();
    // For ab+ the spans {0, 0, 1} and {1, 1, 1} become {0, 2, 3}.
    left = {left.First, at, left.Nodes + right.Nodes + 1};
}

void TBuildResult::Short(std::size_t, char, int) {
    FStack.clear();
}

void TBuildResult::Ignored(std::size_t, char) {}

void TBuildResult::Ended(bool kept) {
    if (kept && !FStack.empty())
        FResult = FStack.back();
    FStack = {};
}
