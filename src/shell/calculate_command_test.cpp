// The Calculate command on the main calculation screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config/settings.h"
#include "record/calc_record.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "sizing/sizing_driver.h"
#include "testing/headless_fixture.h"

namespace {

class CalculateCommand : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        CalcRecord& r = calc_record;
        // Natural gas in a 4-inch schedule 40 line, concentric orifice, flange taps.
        r.flow_equation = eq_gas_vol_pvt_base;
        r.calc_type = calc_bore;
        r.mw_or_vapor = 16.8;
        r.base_prop = 0.998;
        r.flow_prop = 0.92;
        r.flow_pressure = 514.7;
        r.flow_temp = 519.67;
        r.viscosity = 0.0108;
        r.k_or_fp = 1.3;
        r.flow_max = 5.0e5;
        r.flow_norm = 4.0e5;
        r.dp_max = 100.0;
        r.pipe_id = 4.026;
        draw_main_frame();
        redraw_main_screen();
    }
};

TEST_F(CalculateCommand, SolutionIsShownOnTheMainScreen) {
    ASSERT_NE(row_text(25).find(" CALCULATE "), std::string::npos);
    run_calculation();
    ASSERT_EQ(calc_record.calculated, 1);
    char bore[16];
    std::snprintf(bore, sizeof bore, "%9.4f", calc_record.bore);
    EXPECT_EQ(row_text(18, 64, 72), bore);
    EXPECT_EQ(row_text(25).find(" CALCULATE "), std::string::npos);
}

TEST_F(CalculateCommand, RefusedInputsStayHighlighted) {
    calc_record.viscosity = 0.0;
    redraw_main_screen();
    ASSERT_NE(cell_attr(12, 9), settings.attr_alert);
    run_calculation();
    EXPECT_EQ(row_text(12, 9, 18), "   0.00000");
    for (int col = 9; col <= 18; ++col) EXPECT_EQ(cell_attr(12, col), settings.attr_alert) << col;
    EXPECT_NE(row_text(25).find(" CALCULATE "), std::string::npos);
}

}  // namespace
