// The calculation-type items of the Sizing pull-down.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "shell/main_screen_redraw.h"
#include "shell/command_test_support.h"

namespace {

using SizingCommandsTest = CommandTest;

TEST_F(SizingCommandsTest, EachItemSetsItsCalculationTypeAndMarksTheRecordChanged) {
    struct Case {
        int key;
        int16_t calc_type;
    };
    // Each key is the letter pressed after 's' has opened the Sizing pull-down.
    const Case cases[] = {{'b', calc_bore}, {'f', calc_flow}, {'p', calc_dp}, {'c', calc_crit_bore},
                          {'d', calc_crit_flow}};
    for (const Case& c : cases) {
        // GoogleTest calls SetUp once per test, so the loop repeats it to start each case afresh.
        SetUp();
        // Starts from a type other than the expected one, so a command that does nothing fails:
        // 'b' starts from flow, the other four from bore.
        calc_record.calc_type = c.calc_type == calc_bore ? calc_flow : calc_bore;
        calc_record.calculated = 1;  // a result was shown before
        saved_flag = 1;
        run({'s', c.key, key_esc});
        EXPECT_EQ(calc_record.calc_type, c.calc_type);
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
        EXPECT_EQ(menu_bar.open, 0);
    }
}

TEST_F(SizingCommandsTest, BoreCalcAfterAResultShowsTheCalculationToDo) {
    CalcRecord& r = calc_record;
    r.calc_type = calc_flow;
    r.calculated = 1;
    // Draws the calculated state first. The asserts prove that row 25 lacks CALCULATE beforehand,
    // so its later appearance must come from the command.
    redraw_main_screen();
    ASSERT_EQ(row_text(16, 31, 48), "CALCULATE FOR FLOW");
    ASSERT_EQ(row_text(25).find(" CALCULATE "), std::string::npos);

    run({'s', 'b', key_esc});
    EXPECT_EQ(row_text(16, 31, 48), "CALCULATE FOR BORE");
    EXPECT_NE(row_text(25).find(" CALCULATE "), std::string::npos);
}

}  // namespace
