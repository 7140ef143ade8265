// The CALCULATION MENU through the menu bar: what the main screen shows
// after a save and a retrieval, and the question before a new calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "shell/command_test_support.h"
#include "shell/file_commands.h"
#include "shell/main_screen_redraw.h"
#include "dialogs/pipe_id_dialog.h"
#include "shell/sizing_driver.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

class CalcFileCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        set_text(calc_record.data_dir, scratch_.path().string());
        lookup_pipe_id(calc_record.nominal_pipe_dia, calc_record.schedule);
        redraw_main_screen();
    }
    // The gas tag, sized.
    void size_gas_tag() {
        load_natural_gas_orifice(calc_record);
        set_text(calc_record.tag, "FE-101");
        run_calculation();
        ASSERT_EQ(calc_record.calculated, 1);
    }
    static bool shows(std::string_view text) {
        for (int row = 1; row <= 25; ++row)
            if (row_text(row).find(text) != std::string::npos) return true;
        return false;
    }
    ScratchDir scratch_;
};

TEST_F(CalcFileCommandTest, SaveShowsSavedAndTheFileOpensWithItsResultsCurrent) {
    size_gas_tag();
    const std::string bore = row_text(18, 64, 72);
    run({'f', 'c', 's', 'G', 'A', 'S', '1', key_enter, key_esc});
    EXPECT_NE(row_text(25).find(" SAVED "), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists("GAS1.cal"));

    run({'f', 'c', 'n', key_esc});  // New calculation: saved, so no question
    EXPECT_NE(row_text(25).find(" CALCULATE "), std::string::npos);
    EXPECT_EQ(text_of(calc_record.tag), "");

    run({'f', 'c', 'r', key_enter, 'o', key_esc});
    EXPECT_EQ(text_of(calc_record.tag), "FE-101");
    EXPECT_EQ(row_text(25).find(" CALCULATE "), std::string::npos);
    EXPECT_EQ(row_text(25).find(" SAVED "), std::string::npos);
    EXPECT_EQ(row_text(18, 64, 72), bore);
}

TEST_F(CalcFileCommandTest, FreshRecordHasNoEntriesWhateverTheScreenFilledIn) {
    EXPECT_FALSE(record_has_entries());
    set_text(calc_record.ds_note2, "A NOTE");
    EXPECT_TRUE(record_has_entries());
    set_text(calc_record.ds_note2, "");
    calc_record.flow_max = 1000.0;
    EXPECT_TRUE(record_has_entries());
}

TEST_F(CalcFileCommandTest, NewCalculationAsksOnlyWhenAnUnsavedTagHoldsEntries) {
    run({'f', 'c', 'n'});  // nothing entered: no question, the File pull-down again
    EXPECT_FALSE(shows("DISCARD UNSAVED TAG?"));
    EXPECT_TRUE(shows("eXit to dos"));
}

class NewCalculationTest : public CalcFileCommandTest {
protected:
    void SetUp() override {
        CalcFileCommandTest::SetUp();
        set_text(calc_record.tag, "FE-202");
        set_text(calc_record.ds_manufacturer, "MAKER");
        calc_record.pipe_id = 5.0;
    }
};

TEST_F(NewCalculationTest, UnsavedEntriesAreAskedFor) {
    run({'f', 'c', 'n'});
    EXPECT_TRUE(shows("DISCARD UNSAVED TAG?"));
}

TEST_F(NewCalculationTest, NoKeepsTheTag) {
    run({'f', 'c', 'n', key_enter, key_esc});
    EXPECT_EQ(text_of(calc_record.tag), "FE-202");
    EXPECT_EQ(calc_record.pipe_id, 5.0);
}

TEST_F(NewCalculationTest, YesStartsAsAtStartUp) {
    run({'f', 'c', 'n', key_down, key_enter, key_esc});
    EXPECT_EQ(text_of(calc_record.tag), "");
    EXPECT_EQ(text_of(calc_record.ds_manufacturer), "");
    EXPECT_EQ(text_of(calc_record.ds_pipe_mat), "CARBON STEEL");
    EXPECT_EQ(calc_record.pipe_id, 2.067);  // the default pipe looked up again
    EXPECT_FALSE(record_has_entries());
    EXPECT_EQ(row_text(3, 7, 18), std::string(12, ' '));
}

TEST_F(NewCalculationTest, SavedTagIsDroppedWithoutAQuestion) {
    saved_flag = 1;
    run({'f', 'c', 'n', key_esc});
    EXPECT_EQ(text_of(calc_record.tag), "");
}

}  // namespace

namespace {

// Utility, Scr colors: the new menu colour is on the menu bar as soon as the
// colour screen closes, and the Utility pull-down opens again.
TEST_F(CommandTest, NewColoursReachTheMenuBarAtOnce) {
    ASSERT_NE(cell_attr(1, 4), 112);
    run({'u', 's', 'm', '1', '1', '2', key_enter, 'e'});
    EXPECT_EQ(settings.attr_menu, 112);
    EXPECT_EQ(cell_attr(1, 4), 112);  // the "i" of File
    EXPECT_NE(row_text(3).find("Scr colors"), std::string::npos);
}

}  // namespace
