#pragma once

#include "core/TreeNodes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace batch {

// An item list that keeps no more of a listing than an answer writes: each item's level and its
// one character, five bytes an item. An item is named by its level, all that a child needs of
// its parent, so that nothing is looked up. Clear keeps the memory, so that one outline serves
// the listings of line after line without growing again from empty; Trim gives back what a long
// listing took.
class TCompactOutline final : public TTreeNodes {
public:
    // The items whose memory Trim keeps: the listings of lines of a few kilobytes.
    static constexpr std::size_t KeptItems = 16 * 1024;

    void Clear() override;
    // Takes the first character of the text: a tree lists one character a node.
    TTreeNode AddChild(TTreeNode parent, std::string_view text) override;
    // Makes room for the given number of items at once.
    void Reserve(std::size_t items);
    // Clears the list, and gives its memory back when it holds room for more than KeptItems.
    void Trim() noexcept;

    [[nodiscard]] std::size_t Count() const noexcept { return FTexts.size(); }
    [[nodiscard]] std::uint32_t Level(std::size_t index) const noexcept { return FLevels[index]; }
    [[nodiscard]] char Text(std::size_t index) const noexcept { return FTexts[index]; }

private:
    // A level fits in 32 bits: a tree of 2^32 levels would need hundreds of gigabytes.
    std::vector<std::uint32_t> FLevels;
    std::string FTexts;
};

} // namespace batch
