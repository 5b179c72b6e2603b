#pragma once

#include "platform/TreeItemModel.h"

// Holds an item list's repainting from its construction to the end of its scope, whichever way
// that is left: BeginUpdate now, EndUpdate then.
class TUpdateBracket {
public:
    explicit TUpdateBracket(TTreeItemModel& items) : FItems(items) { FItems.BeginUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;
    ~TUpdateBracket() { FItems.EndUpdate(); }

private:
    TTreeItemModel& FItems;
};
