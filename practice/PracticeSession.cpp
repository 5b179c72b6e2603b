#include "practice/PracticeSession.h"

#include <algorithm>
#include <tuple>

void TPracticeSession::Add(TDrillKind kind, int level, int mistakes, int hints,
                           std::int64_t milliseconds) {
    const auto key = std::tuple(kind, level);
    auto at = std::lower_bound(FTallies.begin(), FTallies.end(), key,
                               [](const TTally& tally, const auto& wanted) {
                                   return std::tuple(tally.Kind, tally.Level) < wanted;
                               });
    if (at == FTallies.end() || std::tuple(at->Kind, at->Level) != key)
        at = FTallies.insert(at, TTally{kind, level});
    ++at->Exercises;
    at->Mistakes += mistakes;
    at->Hints += hints;
    at->Milliseconds += milliseconds;
}
