#include "sizing/pipe_table.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calc_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"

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
    const int numbered[] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11};
    const double nominals[] = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 30, 36, 42, 48};
    for (double n : nominals) {
        double last = 1e9;
        for (int col : numbered) {
            if (auto id = pipe_table_id(n, col)) {
                EXPECT_LT(*id, last) << n << " column " << col;
                last = *id;
            }
        }
    }
}

class PipeLookup : public HeadlessTest {};

TEST_F(PipeLookup, UnknownScheduleBecomesStd) {
    set_text(calc_record.schedule, "SCH40");
    EXPECT_EQ(lookup_pipe_id(2.0, calc_record.schedule), 2.067);
    EXPECT_STREQ(calc_record.schedule, "STD");
    set_text(calc_record.schedule, "std");
    EXPECT_EQ(lookup_pipe_id(4.0, calc_record.schedule), 4.026);
    EXPECT_STREQ(calc_record.schedule, "STD");
}

TEST_F(PipeLookup, NonStandardPairAsksForTheInsideDiameterInMillimetres) {
    settings.unit_system = 1;
    settings.unit_factor[q_pipe][1] = 25.4;
    set_text(settings.unit_label[q_pipe][1], "mm");
    set_text(calc_record.schedule, "160");
    calc_record.pipe_id = 0.0;
    const auto before = screen_cells();
    // I.D. 88.9 mm, then the schedule text "CUSTOM".
    keys.push_text("88.9");
    keys.push_key(key_enter);
    keys.push_text("CUSTOM");
    keys.push_key(key_enter);
    double id = lookup_pipe_id(3.5, calc_record.schedule);
    EXPECT_NEAR(id, 3.5, 1e-12);
    EXPECT_EQ(calc_record.pipe_id, id);
    EXPECT_STREQ(calc_record.schedule, "CUSTOM");
    // The warning tone sounded and the dialog gave the screen back.
    ASSERT_FALSE(keys.tones().empty());
    EXPECT_EQ(keys.tones().front(), std::make_pair(10, 250));
    auto after = screen_cells();
    for (int c = 1; c <= 80; ++c) after[(12 - 1) * 80 + (c - 1)] = before[(12 - 1) * 80 + (c - 1)];
    EXPECT_EQ(after, before);
}

TEST_F(PipeLookup, DialogCannotBeLeftWithZero) {
    calc_record.pipe_id = 0.0;
    set_text(calc_record.schedule, "STD");
    // Esc keeps the old value 0, Enter on 0 is still 0: the entry repeats.
    keys.push_key(key_esc);
    keys.push_key(key_enter);
    keys.push_text("1.4");
    keys.push_key(key_enter);
    keys.push_key(key_enter);
    EXPECT_EQ(lookup_pipe_id(1.4, calc_record.schedule), 1.4);
    EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
