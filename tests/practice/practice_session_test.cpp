#include "practice/PracticeSession.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

auto Row(const TPracticeSession::TTally& tally) {
    return std::tuple(tally.Kind, tally.Level, tally.Exercises, tally.Mistakes, tally.Hints,
                      tally.Milliseconds);
}

TEST(PracticeSession, sums_the_exercises_of_a_drill_and_level_and_orders_them) {
    TPracticeSession session;
    session.Add(TDrillKind::Simplification, 2, 1, 0, 100);
    session.Add(TDrillKind::Conversion, 3, 2, 1, 200);
    session.Add(TDrillKind::Conversion, 0, 0, 0, 50);
    session.Add(TDrillKind::Simplification, 2, 3, 2, 300);
    session.Add(TDrillKind::Conversion, 1, 0, 4, 10);
    std::vector<decltype(Row(session.Tallies().front()))> rows;
    for (const auto& tally : session.Tallies())
        rows.push_back(Row(tally));
    using T = decltype(rows)::value_type;
    EXPECT_EQ(rows, (decltype(rows){
                        T{TDrillKind::Conversion, 0, 1, 0, 0, 50},
                        T{TDrillKind::Conversion, 1, 1, 0, 4, 10},
                        T{TDrillKind::Conversion, 3, 1, 2, 1, 200},
                        T{TDrillKind::Simplification, 2, 2, 4, 2, 400},
                    }));
}

} // namespace
