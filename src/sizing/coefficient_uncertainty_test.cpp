#include "sizing/coefficient_uncertainty.h"

#include <gtest/gtest.h>

#include "record/calculation_record.h"
#include "testing/engine_fixture.h"

namespace {

class CoefficientUncertaintyTest : public EngineTest {
protected:
    // A concentric plate with flange taps under ISO 5167-2:2003; gas at 100 psia, k 1.3.
    static void iso_plate(double beta, double pipe_id, double re) {
        CalcRecord& r = calc_record;
        r.meter_type = meter_orifice;
        r.meter_style = 1;
        r.tap_style = 1;
        r.standard = standard_iso_5167_2003;
        r.beta = beta;
        r.pipe_id = pipe_id;
        r.reynolds = re;
        r.flow_equation = eq_gas_vol_pvt_base;
        r.flow_pressure = 100.0;
        r.k_or_fp = 1.3;
        r.dp_norm = 100.0;
        r.fluid_tap = 0;
    }
};

// ISO 5167-2:2003 (5.3.3.1): (0.7 - b) % for 0.1 <= b < 0.2, 0.5 % for 0.2 <= b
// <= 0.6, (1.667 b - 0.5) % for 0.6 < b <= 0.75; plus 0.9 (0.75 - b) (2.8 -
// D / 25.4) % below D 71.12 mm and 0.5 % for b > 0.5 with ReD < 10000.
TEST_F(CoefficientUncertaintyTest, DischargeCoefficientByBetaPipeAndReynoldsNumber) {
    const struct {
        double beta, pipe_id, re;
        bool known;
        double pct;
    } cases[] = {
        {0.1, 6.065, 1e5, true, 0.6},
        {0.15, 6.065, 1e5, true, 0.55},
        {0.2, 6.065, 1e5, true, 0.5},
        {0.6, 6.065, 1e5, true, 0.5},
        {0.7, 6.065, 1e5, true, 1.667 * 0.7 - 0.5},   // 0.6669
        {0.75, 6.065, 1e5, true, 1.667 * 0.75 - 0.5},  // 0.75025
        // 2.067 in. = 52.50 mm: 0.5 + 0.9 x 0.25 x 0.733 = 0.664925.
        {0.5, 2.067, 1e5, true, 0.664925},
        // 2.8 in. is 71.12 mm: no addition.
        {0.5, 2.8, 1e5, true, 0.5},
        {0.55, 6.065, 9'999, true, 1.0},
        {0.55, 6.065, 10'000, true, 0.5},
        {0.5, 6.065, 5'000, true, 0.5},
        // Beta outside 0.1 to 0.75: the standard states no uncertainty.
        {0.0999, 6.065, 1e5, false, 0.0},
        {0.7501, 6.065, 1e5, false, 0.0},
    };
    for (const auto& c : cases) {
        iso_plate(c.beta, c.pipe_id, c.re);
        const CoefficientUncertainty u = iso_5167_uncertainty(calc_record);
        EXPECT_EQ(u.c_known, c.known) << c.beta << " " << c.pipe_id << " " << c.re;
        if (c.known) {
            EXPECT_NEAR(u.c_pct, c.pct, 1e-12) << c.beta << " " << c.pipe_id << " " << c.re;
        }
    }
}

// (5.3.3.2): 3.5 dP / (k p1) %.  100 in. wc = 3.60620 psi at 100 psia, k 1.3:
// 0.0970901 % with upstream taps, 0.0937107 % with p1 = Pf + dP downstream.
TEST_F(CoefficientUncertaintyTest, ExpansibilityOfGasesOnly) {
    iso_plate(0.5, 6.065, 1e5);
    CoefficientUncertainty u = iso_5167_uncertainty(calc_record);
    ASSERT_TRUE(u.y_known);
    EXPECT_NEAR(u.y_pct, 0.0970901, 1e-7);
    calc_record.fluid_tap = 1;
    u = iso_5167_uncertainty(calc_record);
    EXPECT_NEAR(u.y_pct, 0.0937107, 1e-7);
    calc_record.flow_equation = eq_liq_vol_dens_flow;
    EXPECT_FALSE(iso_5167_uncertainty(calc_record).y_known);
    EXPECT_TRUE(iso_5167_uncertainty(calc_record).c_known);
}

TEST_F(CoefficientUncertaintyTest, NothingForOtherMetersAndStandards) {
    for (int standard : {1, 2, 3, 4, 5}) {
        iso_plate(0.5, 6.065, 1e5);
        calc_record.standard = static_cast<int16_t>(standard);
        const CoefficientUncertainty u = iso_5167_uncertainty(calc_record);
        EXPECT_FALSE(u.c_known || u.y_known) << standard;
    }
    // The ISO code on another style, with pipe taps, on a nozzle.
    iso_plate(0.5, 6.065, 1e5);
    calc_record.meter_style = 4;
    EXPECT_FALSE(iso_5167_uncertainty(calc_record).c_known);
    iso_plate(0.5, 6.065, 1e5);
    calc_record.tap_style = 4;
    EXPECT_FALSE(iso_5167_uncertainty(calc_record).c_known);
    iso_plate(0.5, 6.065, 1e5);
    calc_record.meter_type = meter_nozzle;
    EXPECT_FALSE(iso_5167_uncertainty(calc_record).c_known);
}

}  // namespace
