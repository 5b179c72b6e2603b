/*
 * Words a node's place for a reader, either as the turns taken from the root or as an item number.
 */
#include "explain/PlaceWords.h"

#include "explain/Filled.h"
#include "steps/NodePath.h"

#include <span>

std::string TPlaceWords::Path(const TNodePath& path) {
    std::string words = Tr("корень");
    const auto add = [&words](std::span<const TNodePath::TStep> steps) {
        for (const TNodePath::TStep step : steps)
            words.append(" → ").append(step == TNodePath::TStep::First ? Tr("левый")
                                                                       : Tr("правый"));
    };
    add(path.Head());
    // When nothing is elided, Head alone holds the whole way, and the level is left out.
    if (!path.Elided())
        return words;
    words.append(" → …");
    // The root is reached in 0 steps, so a way of 40 steps leads to level 41.
    add(path.Tail());
    // Levels are counted as the outline's screen-reader text counts them, the root's being 1.
    return Filled(Tr("%1 (уровень %2)"), {words, std::to_string(path.Length() + 1)});
}

std::string TPlaceWords::Item(std::size_t index) {
    return Filled(Tr("пункт %1"), {std::to_string(index + 1)});
}
