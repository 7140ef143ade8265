#include "sizing/flashing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "record/fixed_text.h"
#include "sizing/calculate.h"
#include "sizing/solvers.h"
#include "testing/engine_fixture.h"

namespace {

// Liquid propane by density at flowing conditions (its database vapour
// pressure at 60 deg F, 107.97 psia) through a 4-inch machined classical
// venturi, sized for the bore at 200 in. WC.
void load_propane_venturi(CalcRecord& r, double psig) {
    r.flow_equation = eq_liq_vol_dens_flow;
    r.calc_type = calc_bore;
    r.meter_type = meter_venturi;
    r.meter_style = 1;
    r.tap_style = 0;
    r.standard = 1;
    r.flow_prop = 31.6;        // lb/ft3
    r.mw_or_vapor = 107.97;    // Pv, psia
    r.flow_pressure = psig + 14.696;
    r.flow_temp = 519.67;
    r.viscosity = 0.1;
    r.k_or_fp = 1.0;
    r.flow_max = 300.0;        // US gpm
    r.flow_norm = 240.0;
    r.dp_max = 200.0;          // in. WC
    r.pipe_id = 4.026;
}

using Flashing = EngineTest;

// When the pressure in the meter at dPm falls below a known vapour pressure.
TEST_F(Flashing, ALiquidBelowItsVapourPressureInTheMeterIsWarnedOf) {
    struct Case {
        const char* what;
        void (*change)(CalcRecord&);
        bool warned;
    };
    const Case cases[] = {
        {"95 psig less 200 in. WC is 102.5 psia, below 107.97", [](CalcRecord&) {}, true},
        {"200 psig stays above it", [](CalcRecord& r) { r.flow_pressure = 214.696; }, false},
        {"a flowing pressure taken at the downstream tap is the meter's", [](CalcRecord& r) { r.fluid_tap = 1; }, false},
        {"the field holds the vapour density with the saturated-liquid correction",
         [](CalcRecord& r) { r.use_sat_liquid = 1; }, false},
        {"a critical drop is sized at the flashing differential",
         [](CalcRecord& r) { r.calc_type = calc_crit_bore; }, false},
        {"a gas equation holds the molecular weight there",
         [](CalcRecord& r) { r.flow_equation = eq_gas_vol_pvt_base; }, false},
        {"no vapour pressure known", [](CalcRecord& r) { r.mw_or_vapor = 0.0; }, false},
        {"a vapour pressure that is no number",
         [](CalcRecord& r) { r.mw_or_vapor = std::numeric_limits<double>::quiet_NaN(); }, false},
        {"compressed water saved when the field held water's molecular weight",
         [](CalcRecord& r) { set_text(r.fluid_name, "WATER"); r.mw_or_vapor = 18.01534; r.flow_pressure = 16.0; }, false},
        {"water with a vapour pressure above the meter's pressure",
         [](CalcRecord& r) { set_text(r.fluid_name, "WATER"); r.mw_or_vapor = 18.0; r.flow_pressure = 16.0; }, true},
    };
    for (const Case& c : cases) {
        CalcRecord r{};
        apply_new_defaults(r);
        load_propane_venturi(r, 95.0);
        c.change(r);
        const auto w = flashing_warning(r);
        EXPECT_EQ(w.has_value(), c.warned) << c.what;
    }
    CalcRecord r{};
    apply_new_defaults(r);
    load_propane_venturi(r, 95.0);
    const CalcMessage w = flashing_warning(r).value();
    EXPECT_EQ(w.family, MessageFamily::warning);
    EXPECT_EQ(w.number, 29);
    EXPECT_EQ(w.values[0], 107.97);
    EXPECT_DOUBLE_EQ(w.values[1], 109.696 - 200.0 / 27.73);  // in. WC per psi of the expansion factors
}

// The calculation gives it back with its messages, after the meter's limits;
// a bore is sized all the same.
TEST_F(Flashing, TheCalculationRaisesItAfterTheLimits) {
    load_propane_venturi(calc_record, 95.0);
    const CalcOutcome flashing = calculate(calc_record, context);
    ASSERT_TRUE(flashing.solved());
    ASSERT_FALSE(flashing.messages.empty());
    EXPECT_EQ(flashing.messages.back(), calc_warning(29, {107.97, downstream_pressure(calc_record)}));

    load_propane_venturi(calc_record, 200.0);
    const CalcOutcome liquid = calculate(calc_record, context);
    ASSERT_TRUE(liquid.solved());
    for (const CalcMessage& m : liquid.messages) EXPECT_NE(m.number, 29);
}

}  // namespace
