#pragma once

#include <cstddef>
#include <string_view>

// An item of a TTreeNodes list, named by the list that made it. The default item names no item:
// it stands for the top level.
struct TTreeNode {
    std::size_t Id = 0;
    friend bool operator==(TTreeNode, TTreeNode) = default;
};

// The item list of an outline view: what the tree's listing needs of it and nothing more.
class TTreeNodes {
public:
    virtual ~TTreeNodes() = default;

    // Afterwards the list holds no item.
    virtual void Clear() = 0;
    // Adds an item with the text as the last child of parent, or as the last top-level item when
    // parent is the default item, and returns it.
    virtual TTreeNode AddChild(TTreeNode parent, std::string_view text) = 0;
};
