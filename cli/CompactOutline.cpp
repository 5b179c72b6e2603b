/*
 * Collects a tree's listing in two parallel sequences, where index i holds one item's level and
 * character.
 */
#include "cli/CompactOutline.h"

namespace batch {

void TCompactOutline::Clear() {
    FLevels.clear();
    FTexts.clear();
}

void TCompactOutline::Trim() noexcept {
    if (FTexts.capacity() <= KeptItems && FLevels.capacity() <= KeptItems) {
        Clear();
        return;
    }
    // Clearing alone would keep the capacity; the swap frees it.
    std::vector<std::uint32_t>().swap(FLevels);
    std::string().swap(FTexts);
}

void TCompactOutline::Reserve(std::size_t items) {
    FLevels.reserve(items);
    FTexts.reserve(items);
}

TTreeNode TCompactOutline::AddChild(TTreeNode parent, std::string_view text) {
    // Under a parent with Id 2, the child gets level 3 and Id 3.
    const std::size_t level = parent.Id + 1;
    FLevels.push_back(static_cast<std::uint32_t>(level));
    FTexts += text.empty() ? '\0' : text.front();
    return TTreeNode{level};
}

} // namespace batch
