#pragma once

#include "explain/Catalogue.h"

#include <cstddef>
#include <string>

class TNodePath;

// A node's place in words: its way from the root, «корень → левый → правый», and its item in
// an outline. Every text through the installed catalogue, in UTF-8.
class TPlaceWords final {
    VELMORA_DECLARE_TR_FUNCTIONS(TPlaceWords)

public:
    // A long way shows its first and last steps around «…», and the level it leads to.
    [[nodiscard]] static std::string Path(const TNodePath& path);
    // The item of that index in an outline, counted from 1 at the top as a reader counts.
    [[nodiscard]] static std::string Item(std::size_t index);
};
