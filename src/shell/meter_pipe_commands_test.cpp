// The Meter/pipe pull-down: material lists, nominal size, schedule and pipe I.D.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "record/fixed_text.h"
#include "shell/command_test_support.h"

namespace {

using MeterPipeCommandsTest = CommandTest;

TEST_F(MeterPipeCommandsTest, MaterialListsSetTheCodeAndTheLongNameOfANewCode) {
    CalcRecord& r = calc_record;
    r.calculated = 1;
    run({'m', 'a', 'b', key_esc});  // "Brass"
    EXPECT_EQ(r.meter_mat, 9);
    EXPECT_EQ(text_of(r.ds_element_mat), "BRASS");
    EXPECT_EQ(r.calculated, 0);

    // The same code again keeps a long name the user typed on the data sheet.
    set_text(r.ds_pipe_mat, "A106 GR B");
    r.calculated = 1;
    run({'m', 't', 'c', key_esc});  // "Carb steel", code 1 as before
    EXPECT_EQ(r.pipe_mat, 1);
    EXPECT_EQ(text_of(r.ds_pipe_mat), "A106 GR B");
    EXPECT_EQ(r.calculated, 0);
    run({'m', 't', key_up, key_enter, key_esc});  // up from the first item: the last, "tAntalum"
    EXPECT_EQ(r.pipe_mat, 16);
    EXPECT_EQ(text_of(r.ds_pipe_mat), "TANTALUM");

    // Leaving the list without a choice changes nothing.
    r.calculated = 1;
    const auto a = encode_block_a(r);
    const auto b = encode_block_b(r);
    run({'m', 'a', key_esc, key_esc});
    EXPECT_EQ(encode_block_a(r), a);
    EXPECT_EQ(encode_block_b(r), b);
    EXPECT_EQ(menu_bar.open, 0);
}

TEST_F(MeterPipeCommandsTest, PipeSizeAndScheduleLookUpTheInsideDiameter) {
    CalcRecord& r = calc_record;
    set_text(r.schedule, "40");
    run({'m', 'n', '6', key_enter, key_esc});
    EXPECT_EQ(r.nominal_pipe_dia, 6.0);
    EXPECT_DOUBLE_EQ(r.pipe_id, 6.065);

    run({'m', 's', 'x', 's', key_enter, key_esc});  // typed lower case
    EXPECT_EQ(text_of(r.schedule), "XS");
    EXPECT_DOUBLE_EQ(r.pipe_id, 5.761);

    // An empty schedule gives the previous text back; a size of 0 keeps the size.
    r.calculated = 1;
    run({'m', 's', key_del, key_del, key_enter, key_esc});
    EXPECT_EQ(text_of(r.schedule), "XS");
    run({'m', 'n', '0', key_enter, key_esc});
    EXPECT_EQ(r.nominal_pipe_dia, 6.0);
    EXPECT_EQ(r.calculated, 1);
}

TEST_F(MeterPipeCommandsTest, AnEnteredInsideDiameterOffersTheScheduleAgain) {
    CalcRecord& r = calc_record;
    const double id = r.pipe_id;
    // At or below zero: the old diameter stays and the schedule is not offered
    // (the Esc closes the pull-down).
    run({'m', 'p', '0', key_enter, key_esc});
    EXPECT_EQ(r.pipe_id, id);
    EXPECT_EQ(menu_bar.open, 0);

    run({'m', 'p', '2', '.', '5', key_enter, 's', 'p', 'l', key_enter, key_esc});
    EXPECT_EQ(r.pipe_id, 2.5);
    EXPECT_EQ(text_of(r.schedule), "SPL");
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(menu_bar.open, 0);
}

// Entering the size or the schedule again, unchanged, looks the table's
// inside diameter up again in place of a typed one; Esc keeps the typed one.
TEST_F(MeterPipeCommandsTest, AnUnchangedSizeOrScheduleBringsTheTableDiameterBack) {
    CalcRecord& r = calc_record;
    r.pipe_id = 2.067;  // 2 in. STD
    const std::initializer_list<int> typed_id = {'m', 'p', '2', '.', '5', key_enter, key_enter, key_esc};
    struct Case {
        std::initializer_list<int> keys;
        double pipe_id;
    };
    const Case cases[] = {
        {{'m', 'n', key_enter, key_esc}, 2.067},
        {{'m', 's', key_enter, key_esc}, 2.067},
        {{'m', 'n', key_esc, key_esc}, 2.5},
        {{'m', 's', key_del, key_del, key_del, key_enter, key_esc}, 2.5},  // emptied: no entry
    };
    for (const Case& c : cases) {
        run(typed_id);
        ASSERT_EQ(r.pipe_id, 2.5);
        r.calculated = 1;
        run(c.keys);
        EXPECT_EQ(r.pipe_id, c.pipe_id);
        EXPECT_EQ(text_of(r.schedule), "STD");
        EXPECT_EQ(r.calculated, c.pipe_id == 2.5 ? 1 : 0);
    }
    // The table's diameter again: nothing changed, nothing marked.
    run({'m', 'n', key_enter, key_esc});
    r.calculated = 1;
    run({'m', 'n', key_enter, key_esc});
    EXPECT_EQ(r.pipe_id, 2.067);
    EXPECT_EQ(r.calculated, 1);
}

}  // namespace
