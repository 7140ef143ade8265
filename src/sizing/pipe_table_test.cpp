/*
 * Checks the pipe table from three sides: pairs that must give a known diameter, pairs that must
 * give nothing, and the falling order of diameters along each row. The first two go from schedule
 * text through the column lookup to the table, while the last uses column numbers directly.
 */
#include "sizing/pipe_table.h"

#include <gtest/gtest.h>

namespace {

TEST(PipeTable, StandardPairs) {
    struct Case {
        double nominal;
        const char* schedule;
        double id;
    } cases[] = {
        {2.0, "STD", 2.067}, {2.0, "40", 2.067}, {2.0, "XXS", 1.503}, {0.5, "160", 0.464},
        {4.0, "40", 4.026},  {6.0, "40", 6.065}, {8.0, "20", 8.125},  {12.0, "40", 11.938},
        {36.0, "40", 34.5},  {48.0, "XS", 47.0}, {1.25, "160", 1.160}, {10.0, "30", 10.136},
    };
    for (const auto& c : cases) {
        auto id = pipe_table_id(c.nominal, pipe_schedule_column(c.schedule));
        // Stops the test here, so an empty result is not dereferenced below.
        ASSERT_TRUE(id.has_value()) << c.nominal << " " << c.schedule;
        EXPECT_EQ(*id, c.id) << c.nominal << " " << c.schedule;
    }
}

TEST(PipeTable, PairsOutsideTheTable) {
    // 1.4 lies in no open interval; 0.9 and 9.0 fall between rows; blank cells.
    struct Case {
        double nominal;
        const char* schedule;
    } cases[] = {{1.4, "STD"}, {0.9, "STD"}, {9.0, "STD"}, {3.5, "160"}, {2.0, "10"}, {30.0, "40"}, {0.4, "STD"}};
    for (const auto& c : cases)
        EXPECT_FALSE(pipe_table_id(c.nominal, pipe_schedule_column(c.schedule)).has_value()) << c.nominal;
    EXPECT_EQ(pipe_schedule_column("SCH40"), -1);
    EXPECT_EQ(pipe_schedule_column("std"), -1);
}

// The table falls as the schedule number rises within each row (STD/XS/XXS
// are named walls and stand apart).
TEST(PipeTable, NumberedSchedulesGetThinnerBoresAsTheyRise) {
    // Columns 3, 6 and 12 (STD, XS, XXS) are left out; at 16 in. STD equals schedule 30, both
    // 15.25, and would fail the strict comparison.
    const int numbered[] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11};
    const double nominals[] = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 30, 36, 42, 48};
    for (double n : nominals) {
        double last = 1e9;
        for (int col : numbered) {
            // Blank cells leave last unchanged, so the comparison spans gaps: at 4 in., 3.624 for
            // schedule 120 is held against 3.826 for schedule 80.
            if (auto id = pipe_table_id(n, col)) {
                EXPECT_LT(*id, last) << n << " column " << col;
                last = *id;
            }
        }
    }
}

}  // namespace
