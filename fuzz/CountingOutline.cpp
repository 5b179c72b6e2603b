/*
 * Records a listed tree as a flat vector whose positions serve as ids.
 */
#include "fuzz/CountingOutline.h"

#include "fuzz/Require.h"

void TCountingOutline::Clear() {
    FItems.clear();
}

TTreeNode TCountingOutline::AddChild(TTreeNode parent, std::string_view text) {
    Require(text.size() == 1, "an item's text is one character long");
    Require(parent.Id <= FItems.size(), "an item is added under an item that the list holds");
    if (parent.Id != 0)
        ++FItems[parent.Id - 1].Children;
    FItems.push_back({parent.Id, text.front(), 0});
    // The size after the push is the new item's position plus one.
    return TTreeNode{FItems.size()};
}
