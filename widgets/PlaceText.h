#pragma once

#include <QString>
#include <cstddef>

class TNodePath;

// A node's place in words, as TPlaceWords says it, for the windows' texts.
class TPlaceText {
public:
    [[nodiscard]] static QString Path(const TNodePath& path);
    [[nodiscard]] static QString Item(std::size_t index);
};
