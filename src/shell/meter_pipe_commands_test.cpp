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

// The meter type command redraws the main screen when the selection ends:
// the redraw names the taps of a critical drop "NONE" and copies the
// description of a user meter (type 6) into its short name.
TEST_F(MeterPipeCommandsTest, MeterTypeEndsWithTheRedrawOfTheMainScreen) {
    CalcRecord& r = calc_record;
    r.calc_type = calc_crit_bore;  // gas: type 10 comes from the critical list
    r.disch_coef = 0.75;
    set_text(r.meter_desc, "CALIBRATED NOZZLE 1");
    run({'m', 'm', 'E', '0', key_enter, 'F', 'T', key_enter, 'W', 'A', 'L', 'L', key_enter, key_esc});
    EXPECT_EQ(r.meter_type, 10);
    EXPECT_EQ(text_of(r.tap_desc), "NONE");
    EXPECT_EQ(row_text(18, 31, 53), "CALIBRATED C COEFF     ");

    r.calc_type = calc_bore;
    r.disch_coef = 0.0;
    set_text(r.meter_desc, "ORIFICE PLATE - CONCENTRIC");
    set_text(r.meter_type_name, "ORIFICE PLATE");
    run({'m', 'm', 'E', key_esc, 'M', 'Y', ' ', 'M', 'E', 'T', 'E', 'R', key_enter, key_enter, key_esc});
    EXPECT_EQ(r.meter_type, 6);
    EXPECT_EQ(text_of(r.meter_type_name), "MY METER");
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
