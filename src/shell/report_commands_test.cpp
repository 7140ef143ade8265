// The Datasheet menu items: entering or deleting texts leaves a calculated
// tag calculated but no longer saved; deleting asks first and keeps the
// reserved word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/command_test_support.h"
#include "shell/sizing_driver.h"
#include "testing/sample_tags.h"
#include "testing/recording_backend.h"
#include "testing/scratch_dir.h"

namespace {

using DatasheetMenuTest = CommandTest;

TEST_F(DatasheetMenuTest, EnteringATextMarksTheTagUnsavedButKeepsItsResults) {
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
    EXPECT_EQ(r.calculated, 1);  // the data sheet can be printed at once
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
    saved_flag = 1;
    run({'F', 'D', 'D', 'Y'});
    EXPECT_STREQ(r.ds_spec_req, "");
    EXPECT_STREQ(r.ds_note4, "");
    EXPECT_STREQ(r.ds_element_mat, "");
    EXPECT_EQ(r.ds_max_press, 0.0);
    EXPECT_EQ(r.ds_reserved, 7);
    EXPECT_EQ(r.calculated, 1);
    EXPECT_EQ(saved_flag, 0);
}

using PrintMenuTest = CommandTest;

// Each item of the PRINT MENU prints its own sheet through the destination
// pick list: File, the name, and the file in the data directory.
TEST_F(PrintMenuTest, EachItemPrintsItsSheetToAFile) {
    struct Case {
        int item_key;
        const char* name;
        const char* text;  // a line only that sheet has
    };
    const Case cases[] = {
        {'C', "CALC", "CALCULATED RESULTS"},
        {'D', "DATA", "SPEC/REQ#:"},
        {'A', "CALIB", "CALIBRATION TABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScratchDir scratch;
        set_text(calc_record.data_dir, scratch.path().string());
        load_natural_gas_orifice(calc_record);
        run_calculation();
        ASSERT_EQ(calc_record.calculated, 1);
        message_log_clear();
        keys.clear_keys();
        keys.push_keys({'F', 'R', c.item_key, 'F'});
        keys.push_text(c.name);
        keys.push_key(key_enter);
        // Every screen presented, for the notice taken down again.
        RecordingBackend recorder(keys);
        set_backend(&recorder);
        try {
            run_main_loop();
        } catch (const HeadlessKeysExhausted&) {
        }
        set_backend(&keys);
        // The print says where the sheet went.
        EXPECT_NE(frame_row_showing(recorder.frames, 11, "The sheet was written to " + std::string(c.name) + ".ptr."),
                  nullptr);
        EXPECT_NE(frame_row_showing(recorder.frames, 12, "In " + scratch.path().string()), nullptr);
        const std::filesystem::path file = scratch.path() / (std::string(c.name) + ".ptr");
        ASSERT_TRUE(std::filesystem::exists(file));
        std::ifstream in(file);
        std::stringstream sheet;
        sheet << in.rdbuf();
        EXPECT_NE(sheet.str().find(c.text), std::string::npos);
    }
}

}  // namespace
