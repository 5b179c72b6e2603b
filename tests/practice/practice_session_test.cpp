/*
 * Checks how a session of drills is tallied, saved as text and read back. Add, Leave and
 * ShowSolution feed one tally per drill kind and level, and Rows turns the tallies into tuples so
 * that a whole session is compared at once. Later tests give Read hand-written texts: the older
 * form of seven numbers, and broken ones for which it must return no session.
 */
#include "practice/PracticeSession.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Undone stands before SolutionsShown here, while in the saved text it comes last, after the
// milliseconds.
auto Row(const TPracticeSession::TTally& tally) {
    return std::tuple(tally.Kind, tally.Level, tally.Exercises, tally.Mistakes, tally.Hints,
                      tally.Undone, tally.SolutionsShown, tally.Milliseconds);
}
using TRow = decltype(Row(std::declval<TPracticeSession::TTally>()));

std::vector<TRow> Rows(const TPracticeSession& session) {
    std::vector<TRow> rows;
    for (const auto& tally : session.Tallies())
        rows.push_back(Row(tally));
    return rows;
}

TEST(PracticeSession, sums_the_exercises_of_a_drill_and_level_and_orders_them) {
    TPracticeSession session;
    // Add takes mistakes, hints, moves undone and milliseconds after the kind and level, and
    // counts one exercise. The two simplification calls at level 2 merge: 1 + 3 mistakes, 0 + 2
    // hints, 1 + 4 undone, 100 + 300 ms.
    session.Add(TDrillKind::Simplification, 2, 1, 0, 1, 100);
    session.Add(TDrillKind::Conversion, 3, 2, 1, 0, 200);
    session.Add(TDrillKind::Conversion, 0, 0, 0, 0, 50);
    session.Add(TDrillKind::Simplification, 2, 3, 2, 4, 300);
    session.Add(TDrillKind::Conversion, 1, 0, 4, 2, 10);
    EXPECT_EQ(Rows(session), (std::vector<TRow>{
                                 TRow{TDrillKind::Conversion, 0, 1, 0, 0, 0, 0, 50},
                                 TRow{TDrillKind::Conversion, 1, 1, 0, 4, 2, 0, 10},
                                 TRow{TDrillKind::Conversion, 3, 1, 2, 1, 0, 0, 200},
                                 TRow{TDrillKind::Simplification, 2, 2, 4, 2, 5, 0, 400},
                             }));
}

TEST(PracticeSession, counts_the_work_of_an_exercise_left_and_the_solutions_shown_but_no_exercise) {
    TPracticeSession session;
    session.Add(TDrillKind::Build, 4, 1, 1, 0, 100);
    session.Leave(TDrillKind::Build, 4, 2, 3, 6, 50);
    session.ShowSolution(TDrillKind::Build, 4);
    session.ShowSolution(TDrillKind::Conversion, 1);
    EXPECT_EQ(Rows(session), (std::vector<TRow>{
                                 TRow{TDrillKind::Conversion, 1, 0, 0, 0, 0, 1, 0},
                                 TRow{TDrillKind::Build, 4, 1, 3, 4, 6, 1, 150},
                             }));
}

TEST(PracticeSession, reads_back_what_it_saved) {
    TPracticeSession session;
    EXPECT_EQ(TPracticeSession::Read(session.Saved())->Tallies().size(), 0u);
    // Nine billion milliseconds do not fit in 32 bits, so the time needs a wider type both in
    // memory and in reading.
    session.Add(TDrillKind::Simplification, 5, 7, 2, 3, 9'000'000'000);
    session.Leave(TDrillKind::Conversion, 0, 1, 0, 0, 20);
    session.Leave(TDrillKind::Build, 2, 0, 0, 4, 30);
    session.ShowSolution(TDrillKind::Conversion, 0);
    const std::optional<TPracticeSession> read = TPracticeSession::Read(session.Saved());
    ASSERT_TRUE(read);
    EXPECT_EQ(Rows(*read), Rows(session));
}

// Sessions were kept without the moves undone before those were counted: seven numbers a line.
// Such a line reads as none undone, beside a line of eight.
TEST(PracticeSession, reads_a_session_kept_before_the_moves_undone_were_counted) {
    // The order in the text is kind, level, exercises, mistakes, hints, solutions shown,
    // milliseconds, then moves undone: the 6 that ends the second row is its Undone.
    const std::optional<TPracticeSession> read =
        TPracticeSession::Read("0 1 2 3 4 1 5000\n1 0 1 0 0 0 700 6\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(Rows(*read), (std::vector<TRow>{
                               TRow{TDrillKind::Conversion, 1, 2, 3, 4, 0, 1, 5000},
                               TRow{TDrillKind::Build, 0, 1, 0, 0, 6, 0, 700},
                           }));
}

class ReadBroken : public testing::TestWithParam<std::string> {};

TEST_P(ReadBroken, refuses_a_text_that_it_could_not_have_saved) {
    EXPECT_FALSE(TPracticeSession::Read(GetParam())) << GetParam();
}

// A repeated kind and level is refused too. The last text has a NUL inside, so its length of 16 is
// given; built from the pointer alone, the string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBroken,
    testing::Values("0 1 1 0 0 0 10", "0 1 1 0 0 0\n", "0 1 1 0 0 0 10 4 1\n",
                    "0 1 1 0 0 0 10 -4\n", "0 1 1 0 0 0 10 4 \n", "0 1 1 0 0 0 10 99999999999\n",
                    "3 1 1 0 0 0 10\n", "0 6 1 0 0 0 10\n", "0 1 -1 0 0 0 10\n", "0 1 1 0 0 0 x\n",
                    "0  1 1 0 0 0 10\n", "0 1 1 0 0 0 10 \n", "0 1 99999999999 0 0 0 10\n",
                    "0 1 1 0 0 0 99999999999999999999\n", "0 1 1 0 0 0 10\n0 1 1 0 0 0 10\n", "\n",
                    std::string("0 1 1 0\0 0 0 10\n", 16)));

} // namespace
