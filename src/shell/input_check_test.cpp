// The input check as the Calculate command meets it: a refused record
// keeps its values, which are redrawn in the alert colour with the check's
// ERROR; a record that passes is calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "shell/sizing_driver.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"

namespace {

// A value as it stands on the screen. The text keeps the leading blanks of its format, since its
// length also says how many cells are checked: "   0.00000" from column 9 covers columns 9 to 18.
struct Highlight {
    int row;
    int col;
    std::string text;
};

class InputCheck : public HeadlessTest {
protected:
    // A complete natural-gas bore sizing (GAS VOL-PVT-BASE).
    static void gas_bore() {
        // The cases below count on this sample having a maximum flow of 500000 and a flowing
        // pressure of 514.7.
        CalcRecord& r = calc_record;
        load_natural_gas_orifice(r);
    }
    // A complete liquid flow calculation (LIQ VOL-DENS-FLOW) with a bore.
    static void water_flow() {
        // Pressure is stored as absolute and temperature in degrees Rankine, so 519.67 is 60
        // degrees Fahrenheit. No flow is set, because a flow calculation produces it; cases that
        // switch to another calculation type may have to add one.
        CalcRecord& r = calc_record;
        r.flow_equation = eq_liq_vol_dens_flow;
        r.calc_type = calc_flow;
        r.flow_prop = 62.37;
        r.flow_pressure = 114.7;
        r.flow_temp = 519.67;
        r.viscosity = 1.12;
        r.k_or_fp = 1.0;
        r.bore = 3.0;
        r.dp_max = 100.0;
        r.dp_norm = 64.0;
        r.pipe_id = 6.065;
    }

    // The check's ERROR for the current record, 0 when it passes (and the
    // record is calculated).
    static int input_error() { return calculate_current_tag().input_error; }

    // Leaves warnings out and keeps the order in which errors were raised. Comparing the result
    // with a one-element list therefore also proves that no second error followed.
    static std::vector<int> errors() {
        std::vector<int> e;
        for (const RaisedMessage& m : message_log())
            if (m.family == MessageFamily::error) e.push_back(m.number);
        return e;
    }

    void expect_highlighted(const Highlight& h) const {
        EXPECT_EQ(row_text(h.row, h.col, h.col + static_cast<int>(h.text.size()) - 1), h.text)
            << "row " << h.row << " col " << h.col;
        // Goes cell by cell, so the leading blanks must be in the alert colour as well as the
        // digits.
        for (int c = h.col; c < h.col + static_cast<int>(h.text.size()); ++c)
            EXPECT_EQ(cell_attr(h.row, c), settings.attr_alert) << "row " << h.row << " col " << c;
    }
};

TEST_F(InputCheck, CompleteInputsPass) {
    gas_bore();
    EXPECT_EQ(input_error(), 0);
    water_flow();
    EXPECT_EQ(input_error(), 0);
}

// Each case: what is wrong, the error shown, and the values redrawn in the
// alert colour where the main screen shows them, in its units and formats.
TEST_F(InputCheck, MissingAndInconsistentValuesAreHighlighted) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int error;
        std::vector<Highlight> shown;
    };
    const std::vector<Case> cases = {
        {"viscosity missing", [] { gas_bore(); calc_record.viscosity = 0.0; }, 3, {{12, 9, "   0.00000"}}},
        {"Mw and Tf missing", [] { gas_bore(); calc_record.mw_or_vapor = 0.0; calc_record.flow_temp = 0.0; }, 3,
         {{7, 11, "  0.0000"}, {11, 13, "   0.0"}}},
        {"maximum flow below normal", [] { gas_bore(); calc_record.flow_norm = 6.0e5; }, 5,
         {{16, 10, "   500000.0"}, {17, 10, "   600000.0"}}},
        {"a missing value outranks an earlier inconsistency",
         [] { gas_bore(); calc_record.flow_norm = 6.0e5; calc_record.dp_max = 0.0; }, 3,
         {{16, 10, "   500000.0"}, {18, 11, "    0.0000"}}},
        {"S.I. units", [] { gas_bore(); settings.unit_system = 1; calc_record.flow_norm = 6.0e5; }, 5,
         {{16, 10, "    14158.4"}, {17, 10, "    16990.1"}}},
        {"pipe I.D. missing", [] { gas_bore(); calc_record.pipe_id = 0.0; }, 3, {{13, 41, "   0.000"}}},
        {"flow calculation without bore", [] { water_flow(); calc_record.bore = 0.0; }, 3, {{16, 12, "   0.0000"}}},
        {"wet vapour without quality",
         [] {
             gas_bore();
             calc_record.flow_equation = eq_vapor_mass_pvt;
             calc_record.use_quality = 1;
             calc_record.base_prop = 50.0;
         },
         3, {{14, 14, " 0.00"}}},
        {"density-based gas at a critical drop without Mw",
         [] {
             gas_bore();
             calc_record.flow_equation = eq_gas_vol_dens_base;
             calc_record.calc_type = calc_crit_bore;
             calc_record.mw_or_vapor = 0.0;
             calc_record.base_prop = 0.045;
             calc_record.flow_prop = 1.6;
         },
         3, {{13, 11, "  0.0000"}}},
        {"liquid critical drop, Pv above Pf",
         [] { water_flow(); calc_record.calc_type = calc_crit_flow; calc_record.mw_or_vapor = 120.0; }, 13,
         {{12, 10, "  120.000"}}},
        {"liquid critical drop, Pv above Pf, S.I.",
         [] {
             water_flow();
             settings.unit_system = 1;
             calc_record.calc_type = calc_crit_flow;
             calc_record.mw_or_vapor = 120.0;
         },
         13, {{12, 10, "  827.371"}}},
        {"liquid critical drop without Pv", [] { water_flow(); calc_record.calc_type = calc_crit_flow; }, 3,
         {{12, 10, "    0.000"}}},
    };
    for (const Case& c : cases) {
        record_new_defaults();
        settings_defaults();
        message_log_clear();
        c.setup();
        const auto before = encode_block_a(calc_record);
        run_calculation();
        EXPECT_EQ(errors(), std::vector<int>{c.error}) << c.what;
        for (const Highlight& h : c.shown) expect_highlighted(h);
        EXPECT_EQ(encode_block_a(calc_record), before) << c.what << ": the record is not changed";
    }
}

TEST_F(InputCheck, BoreLargerThanPipeIsRefusedWhereTheBoreIsGiven) {
    struct Case {
        int16_t calc_type;
        double bore;
        int error;  // 0: passes
    } cases[] = {
        {calc_flow, 6.1, 11}, {calc_dp, 6.1, 11}, {calc_crit_flow, 6.1, 11},
        {calc_flow, 6.065, 0},  // a bore equal to the pipe passes the check
        {calc_crit_bore, 6.1, 0},  // the bore of a critical bore sizing is its result
    };
    for (const Case& c : cases) {
        record_new_defaults();
        message_log_clear();
        water_flow();
        calc_record.calc_type = c.calc_type;
        calc_record.flow_max = calc_record.flow_norm = 300.0;
        calc_record.mw_or_vapor = 14.7;
        calc_record.bore = c.bore;
        EXPECT_EQ(input_error(), c.error) << c.calc_type;
    }
}

TEST_F(InputCheck, GivenDifferentialAboveTheFlowingPressureIsRefused) {
    struct Case {
        int16_t calc_type;
        int error;
    } cases[] = {
        {calc_bore, 37}, {calc_flow, 37},
        // The dP and critical-drop calculations compute their differential:
        // one left from an earlier solution is no input.
        {calc_dp, 0}, {calc_crit_bore, 0}, {calc_crit_flow, 0},
    };
    for (const Case& c : cases) {
        record_new_defaults();
        message_log_clear();
        water_flow();
        calc_record.calc_type = c.calc_type;
        calc_record.flow_max = calc_record.flow_norm = 300.0;
        calc_record.mw_or_vapor = 14.7;
        calc_record.dp_max = 114.7 * 27.72979 + 0.01;
        calc_record.dp_norm = 64.0;
        EXPECT_EQ(input_error(), c.error) << c.calc_type;
    }
    // At exactly the flowing pressure the differential is allowed.
    record_new_defaults();
    message_log_clear();
    gas_bore();
    calc_record.dp_max = 514.7 * 27.72979;
    EXPECT_EQ(input_error(), 0);
}

}  // namespace
