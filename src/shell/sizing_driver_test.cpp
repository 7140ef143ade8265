#include "shell/sizing_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"

namespace {

class Calculate : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        set_text(settings.user_name, "J. ENGINEER");
        set_text(calc_record.date_text, "Dec 22, 2026");
        prev_meter_type = 0;
        CalcRecord& r = calc_record;
        load_natural_gas_orifice(r);
    }
    static int errors_raised(int number) {
        int n = 0;
        for (const RaisedMessage& m : message_log())
            n += m.family == MessageFamily::error && m.number == number;
        return n;
    }
};

TEST_F(Calculate, SuccessMarksTheRecordCalculated) {
    saved_flag = 1;
    run_calculation();
    const CalcRecord& r = calc_record;
    EXPECT_EQ(r.calculated, 1);
    EXPECT_EQ(saved_flag, 0);
    EXPECT_EQ(calc_since_print, 1);
    EXPECT_GT(r.bore, 0.0);
    EXPECT_STREQ(r.calc_by, "J. ENGINEER");
}

TEST_F(Calculate, RefusedInputsStopBeforeAnyChange) {
    calc_record.viscosity = 0.0;
    calc_record.calculated = 1;  // as a loaded file may hold it
    saved_flag = 1;
    run_calculation();
    EXPECT_EQ(errors_raised(3), 1);
    EXPECT_EQ(calc_record.calculated, 1);
    EXPECT_EQ(saved_flag, 1);
    EXPECT_EQ(calc_since_print, 0);
}

TEST_F(Calculate, FailedSolutionStillCountsAsACalculation) {
    calc_record.pipe_id = 1.0;
    calc_record.flow_max = calc_record.flow_norm = 5.0e7;
    calc_record.calculated = 1;
    run_calculation();
    EXPECT_EQ(errors_raised(1), 1);
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(calc_since_print, 1);
}

// The driver is the one place a failed solution is reported: ERROR #1 once,
// after any error of the coefficient routine; a calculation type with no
// solver (a damaged file) reports nothing.
TEST_F(Calculate, FailedSolutionsShowError1Once) {
    struct Case {
        const char* what;
        void (*setup)(CalcRecord&);
        std::vector<int> errors;
    } cases[] = {
        {"bore: no bore can pass the flow", [](CalcRecord& r) { r.pipe_id = 1.0; r.flow_max = r.flow_norm = 5.0e7; }, {1}},
        {"flow: beta near 1",
         [](CalcRecord& r) {
             r.calc_type = calc_flow;
             r.pipe_id = 1.0;
             r.bore = 0.999;
             r.dp_norm = 64.0;
         },
         {1}},
        {"honed meter run in a 4-inch line", [](CalcRecord& r) { r.meter_style = 5; }, {2, 1}},
        {"gas critical drop with k = 1",
         [](CalcRecord& r) {
             r.meter_type = meter_crit_nozzle_7;
             r.calc_type = calc_crit_bore;
             r.k_or_fp = 1.0;
         },
         {1}},
        {"calculation type of a damaged file", [](CalcRecord& r) { r.calc_type = 7; }, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        message_log_clear();
        c.setup(calc_record);
        run_calculation();
        std::vector<int> errors;
        for (const RaisedMessage& m : message_log())
            if (m.family == MessageFamily::error) errors.push_back(m.number);
        EXPECT_EQ(errors, c.errors) << c.what;
        EXPECT_EQ(calc_record.calculated, 0) << c.what;
    }
}

TEST_F(Calculate, QuadrantEdgeRadiusFollowsTheBore) {
    CalcRecord& r = calc_record;
    r.meter_style = 6;
    run_calculation();
    ASSERT_EQ(r.calculated, 1);
    const double beta = r.bore / r.pipe_id;
    EXPECT_NEAR(r.k0_or_quad_r, r.bore * (0.734 / (1 - std::pow(beta, 4)) - 0.638), 1e-12);
    // A flow calculation with a given bore gets the radius of that bore.
    r.calc_type = calc_flow;
    r.bore = 2.0;
    r.dp_norm = 64.0;
    run_calculation();
    ASSERT_EQ(r.calculated, 1);
    EXPECT_NEAR(r.k0_or_quad_r, 2.0 * (0.734 / (1 - std::pow(2.0 / 4.026, 4)) - 0.638), 1e-12);
    // After a failed bore sizing there is no bore and no radius.
    r.calc_type = calc_bore;
    r.pipe_id = 1.0;
    r.flow_max = r.flow_norm = 5.0e7;
    run_calculation();
    EXPECT_EQ(r.k0_or_quad_r, 0.0);
}

TEST_F(Calculate, DispatchByCalculationTypeAndFluid) {
    CalcRecord& r = calc_record;
    // A gas at a critical drop goes to the choked-flow solver: its expansion
    // factor is the critical flow function sqrt((2 / (k + 1))^((k + 1) / (k - 1)) k / Z).
    r.meter_type = meter_crit_nozzle_7;
    r.meter_style = 1;
    r.calc_type = calc_crit_bore;
    run_calculation();
    ASSERT_EQ(r.calculated, 1);
    const double k = 1.3;
    EXPECT_NEAR(r.exp_factor, std::sqrt(std::pow(2 / (k + 1), (k + 1) / (k - 1)) * k / 0.92), 1e-12);

    // A liquid at a critical drop is sized by the bore solver at the flashing differential.
    r.flow_equation = eq_liq_vol_dens_flow;
    r.meter_type = meter_crit_orifice_11;
    r.disch_coef = 0.6;
    r.flow_prop = 62.37;
    r.flow_pressure = 114.7;
    r.viscosity = 1.12;
    r.k_or_fp = 1.0;
    r.mw_or_vapor = 14.7;
    r.flow_max = 300.0;
    run_calculation();
    ASSERT_EQ(r.calculated, 1);
    EXPECT_DOUBLE_EQ(r.dp_max, 100.0 * 27.72976);
    EXPECT_EQ(r.exp_factor, 1.0);
    EXPECT_EQ(r.disch_coef, 0.6);
}

}  // namespace

namespace {

// A choked flow so large that its bore is far beyond the pipe: the velocity
// of approach term overflows and the solution fails; no infinite Ftp is left in
// the record for the screen.
TEST_F(Calculate, FailedSolutionLeavesNoNonFiniteNumber) {
    CalcRecord& r = calc_record;
    r.meter_type = meter_crit_nozzle_7;
    r.calc_type = calc_crit_bore;
    r.flow_max = 1.0e300;
    r.flow_norm = 1.0e300;
    run_calculation();
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(errors_raised(1), 1);
    EXPECT_TRUE(stored_reals_finite(r));
    EXPECT_EQ(r.ep_or_ftp, 0.0);
}

}  // namespace
