// The Calculate command on the main calculation screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config/settings.h"
#include "record/calc_record.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "shell/sizing_driver.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"

namespace {

class CalculateCommand : public HeadlessTest {
protected:
    // The sample tag goes straight into the global record, so the frame and contents are drawn
    // after it; otherwise the screen would still show the earlier values.
    void SetUp() override {
        HeadlessTest::SetUp();
        CalcRecord& r = calc_record;
        load_natural_gas_orifice(r);
        draw_main_frame();
        redraw_main_screen();
    }
};

TEST_F(CalculateCommand, SolutionIsShownOnTheMainScreen) {
    // The indicator must be present first, or its absence after the calculation would prove
    // nothing.
    ASSERT_NE(row_text(25).find(" CALCULATE "), std::string::npos);
    run_calculation();
    ASSERT_EQ(calc_record.calculated, 1);
    char bore[16];
    // Nine characters wide, to match columns 64 to 72 exactly.
    std::snprintf(bore, sizeof bore, "%9.4f", calc_record.bore);
    EXPECT_EQ(row_text(18, 64, 72), bore);
    EXPECT_EQ(row_text(25).find(" CALCULATE "), std::string::npos);
}

TEST_F(CalculateCommand, RefusedInputsStayHighlighted) {
    calc_record.viscosity = 0.0;
    redraw_main_screen();
    // A redraw alone leaves the zero viscosity in its normal colour, so the alert colour found
    // below must come from the refused calculation.
    ASSERT_NE(cell_attr(12, 9), settings.attr_alert);
    run_calculation();
    EXPECT_EQ(row_text(12, 9, 18), "   0.00000");
    for (int col = 9; col <= 18; ++col) EXPECT_EQ(cell_attr(12, col), settings.attr_alert) << col;
    EXPECT_NE(row_text(25).find(" CALCULATE "), std::string::npos);
}

}  // namespace
