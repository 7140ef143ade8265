// The pipe I.D. look-up: the table's diameter, or the dialog for a pair the
// table does not hold.
#include "dialogs/pipe_id_dialog.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"

namespace {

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
