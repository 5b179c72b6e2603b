#pragma once

#include "core/TreeNodes.h"

#include <string>
#include <string_view>
#include <vector>

// An item list that records the outline as it is listed: each item's level (1 for the top
// level) and text, in the order in which the items were added.
class TOutline final : public TTreeNodes {
public:
    struct Item {
        int Level;
        std::string Text;
        friend bool operator==(const Item&, const Item&) = default;
    };

    void Clear() override;
    TTreeNode AddChild(TTreeNode parent, std::string_view text) override;

    [[nodiscard]] std::size_t Count() const noexcept { return FLevels.size(); }
    [[nodiscard]] Item operator[](std::size_t index) const;
    // The outline written as level:text pairs separated by blanks, as in "1:+ 2:a 2:b".
    [[nodiscard]] std::string Format() const;

private:
    // An item's id is its position plus one; the texts stand end to end in FTexts, which keeps a
    // listing of a million items compact.
    std::vector<int> FLevels;
    std::vector<std::size_t> FTextEnds;
    std::string FTexts;
};
