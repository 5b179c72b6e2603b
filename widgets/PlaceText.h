#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

class TNodePath;

// A node's place in words: its way from the root, «корень → левый → правый», and its item in
// an outline.
class TPlaceText {
    Q_DECLARE_TR_FUNCTIONS(TPlaceText)
public:
    // A long way shows its first and last steps around «…», and the level it leads to.
    [[nodiscard]] static QString Path(const TNodePath& path);
    // The item of that index in an outline, counted from 1 at the top as a reader counts.
    [[nodiscard]] static QString Item(std::size_t index);
};
