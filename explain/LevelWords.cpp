/*
 * Builds the description of an exercise level from its entry in ExerciseLevels: a list of phrases,
 * one per limit that applies, joined by commas and set into a closing sentence.
 */
#include "explain/LevelWords.h"

#include "explain/Filled.h"
#include "practice/ExerciseLevels.h"

#include <vector>

std::string TLevelWords::Meaning(int level) {
    // Level 1 is index 0; level 0 would wrap round to the largest size_t.
    const TExerciseLevel& limits = ExerciseLevels.at(std::size_t(level - 1));
    const auto number = [](auto n) { return std::to_string(n); };
    std::vector<std::string> parts{Filled(
        Tr("от %1 до %2 операций"), {number(limits.MinOperators), number(limits.MaxOperators)})};
    // Zero is tested first, or limits of 0 and 0 would be worded as brackets nested to depth 0.
    // Limits 1 and 1 then give "1", 0 and 2 give "up to 2", and 1 and 3 give "from 1 to 3".
    if (limits.MaxDepth == 0)
        parts.push_back(Tr("без скобок"));
    else if (limits.MinDepth == limits.MaxDepth)
        parts.push_back(Filled(Tr("скобки вложены на глубину %1"), {number(limits.MaxDepth)}));
    else if (limits.MinDepth == 0)
        parts.push_back(Filled(Tr("скобки вложены на глубину до %1"), {number(limits.MaxDepth)}));
    else
        parts.push_back(Filled(Tr("скобки вложены на глубину от %1 до %2"),
                               {number(limits.MinDepth), number(limits.MaxDepth)}));
    if (limits.RedundantPair)
        parts.push_back(Tr("одна пара скобок может быть лишней"));
    if (limits.MinRewrites > 0)
        parts.push_back(Filled(Tr("правила упрощения применяются не меньше %1 раз"),
                               {number(limits.MinRewrites)}));
    // The operation count is present at every level, so the list is not empty and the first phrase
    // takes no comma.
    std::string joined;
    for (std::size_t part = 0; part < parts.size(); ++part)
        joined += (part > 0 ? ", " : "") + parts[part];
    return Filled(Tr("Уровень %1: %2."), {number(level), joined});
}
