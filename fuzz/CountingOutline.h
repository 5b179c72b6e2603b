#pragma once

#include "core/TreeNodes.h"

#include <string_view>
#include <vector>

// An item list that keeps, for each item in the order of adding, its parent, its character and
// how many children were added under it. It refuses texts that are not one character and
// parents that it never handed out.
class TCountingOutline final : public TTreeNodes {
public:
    struct Item {
        std::size_t Parent; // 0 for the top level, else the parent's position plus one
        char Text;
        std::size_t Children;
    };

    void Clear() override;
    TTreeNode AddChild(TTreeNode parent, std::string_view text) override;

    [[nodiscard]] const std::vector<Item>& Items() const noexcept { return FItems; }

private:
    std::vector<Item> FItems;
};
