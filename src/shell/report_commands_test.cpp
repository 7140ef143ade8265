// The Datasheet menu items: entering marks the record changed, deleting
// asks first and keeps the reserved word.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "record/calc_record.h"
#include "record/fixed_text.h"
#include "shell/command_test_support.h"

namespace {

using DatasheetMenuTest = CommandTest;

TEST_F(DatasheetMenuTest, EnteringATextMarksTheRecordChanged) {
    CalcRecord& r = calc_record;
    r.calculated = 1;
    saved_flag = 1;
    run({'F', 'D', 'E', key_esc});  // the form, left untouched
    EXPECT_EQ(r.calculated, 1);
    EXPECT_EQ(saved_flag, 1);
    SetUp();  // the menu bar idle again
    r.calculated = 1;
    saved_flag = 1;
    run({'F', 'D', 'E', 'X', key_esc});
    EXPECT_STREQ(r.ds_spec_req, "X");
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(saved_flag, 0);
}

TEST_F(DatasheetMenuTest, DeleteAsksAndEmptiesEveryTextButKeepsTheReservedWord) {
    CalcRecord& r = calc_record;
    auto fill = [&] {
        set_text(r.ds_spec_req, "S-1");
        set_text(r.ds_note4, "LAST NOTE");
        set_text(r.ds_element_mat, "316 SS");
        r.ds_max_press = 600.0;
        r.ds_reserved = 7;
    };
    fill();
    run({'F', 'D', 'D', key_enter});  // the box starts on No
    EXPECT_STREQ(r.ds_note4, "LAST NOTE");
    SetUp();
    fill();
    r.calculated = 1;
    run({'F', 'D', 'D', 'Y'});
    EXPECT_STREQ(r.ds_spec_req, "");
    EXPECT_STREQ(r.ds_note4, "");
    EXPECT_STREQ(r.ds_element_mat, "");
    EXPECT_EQ(r.ds_max_press, 0.0);
    EXPECT_EQ(r.ds_reserved, 7);
    EXPECT_EQ(r.calculated, 0);
}

}  // namespace
