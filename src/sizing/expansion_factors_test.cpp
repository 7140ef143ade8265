#include "sizing/expansion_factors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "record/calculation_record.h"
#include "testing/engine_fixture.h"

namespace {

class ExpansionFactor : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CalcRecord& r = calc_record;
        r.flow_equation = eq_gas_vol_pvt_base;
        r.flow_pressure = 100.0;
        r.k_or_fp = 1.3;
        r.fad = 1.0;
        r.fapd = 1.0;
        r.beta = 0.5;
        context.prev_meter_type = 0;
    }
    // dp_norm for a ratio r = dP / (Pf x 27.73).
    static void ratio(double x) { calc_record.dp_norm = x * calc_record.flow_pressure * 27.73; }
    static void meter(int type, int style, int tap) {
        calc_record.meter_type = static_cast<int16_t>(type);
        calc_record.meter_style = static_cast<int16_t>(style);
        calc_record.tap_style = static_cast<int16_t>(tap);
    }
};

TEST_F(ExpansionFactor, OrificeForms) {
    meter(1, 1, 1);
    ratio(0.1);
    // Upstream taps: Y1 = 1 - (0.41 + 0.35 b^4) r / k.
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - 0.431875 * 0.1 / 1.3, 1e-14);
    // Downstream taps, r 0.1, b 0.5: sqrt(1.1) - (0.41 + 0.35 x 0.0625) 0.1 / (k sqrt(1.1)) = 1.017134.
    calc_record.fluid_tap = 1;
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0171337208062716, 1e-14);

    calc_record.fluid_tap = 0;
    // Pipe taps: F = 0.333 + 1.145 (b^2 + 0.7 b^5 + 12 b^13).
    meter(1, 1, 4);
    const double b = 0.5;
    const double f_pipe = 0.333 + 1.145 * (b * b + 0.7 * std::pow(b, 5) + 12.0 * std::pow(b, 13));
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - f_pipe * 0.1 / 1.3, 1e-14);
    // Segmental and eccentric polynomials; the other styles use the concentric form.
    meter(1, 2, 1);
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - (0.6439 - 1.253 + 1.7625 - 1.000375 + 0.21675) * 0.1 / 1.3, 1e-14);
    meter(1, 3, 2);
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - (0.1926 + 0.287 + 0.241875 - 0.53 + 0.22625) * 0.1 / 1.3, 1e-14);
    for (int style = 4; style <= 7; ++style) {
        meter(1, style, 2);
        EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - 0.431875 * 0.1 / 1.3, 1e-14) << style;
    }
    // No form: concentric tap 5, style 8.
    meter(1, 1, 5);
    EXPECT_EQ(expansion_factor(calc_record, context.prev_meter_type), 0.0);
    meter(1, 8, 1);
    EXPECT_EQ(expansion_factor(calc_record, context.prev_meter_type), 0.0);
    // An entered coefficient measured on an orifice takes the orifice form.
    meter(6, 1, 1);
    context.prev_meter_type = 1;
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - 0.431875 * 0.1 / 1.3, 1e-14);
}

// ISO 5167-2:2003 (5.3.2.2) for its plates: eps1 = 1 - (0.351 + 0.256 b^4 + 0.93 b^8)
// (1 - (p2/p1)^(1/k)), p2/p1 = 1 - r upstream, 1 / (1 + r) downstream with Y2 =
// eps1 sqrt(1 + r).  Hand values: b 0.6, r 0.02, k 1.3: bracket 0.3997980288,
// 0.993834949302787 up, 1.003846464161281 down; b 0.5, r 0.1, k 1.4: bracket
// 0.3706328125, 0.973130830734858 up, 1.023225803817898 down.
TEST_F(ExpansionFactor, Iso5167_2003Expansibility) {
    const struct {
        int tap, fluid_tap;
        double beta, r, k, y;
    } cases[] = {
        {1, 0, 0.6, 0.02, 1.3, 0.9938349493027868}, {2, 1, 0.6, 0.02, 1.3, 1.0038464641612812},
        {3, 0, 0.5, 0.1, 1.4, 0.9731308307348583},  {1, 1, 0.5, 0.1, 1.4, 1.023225803817898},
    };
    for (const auto& c : cases) {
        meter(1, 1, c.tap);
        calc_record.standard = standard_iso_5167_2003;
        calc_record.fluid_tap = static_cast<int16_t>(c.fluid_tap);
        calc_record.beta = c.beta;
        calc_record.k_or_fp = c.k;
        // The beta of the passes is taken as it stands: a plate factor changes nothing.
        calc_record.fad = 1.004;
        ratio(c.r);
        EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), c.y, 1e-14) << c.tap << " " << c.fluid_tap;
    }
    // A calibrated meter measured on such a plate keeps its expansibility;
    // pipe taps under the ISO code keep the pipe-tap form.
    meter(6, 1, 1);
    context.prev_meter_type = 1;
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.023225803817898, 1e-14);
    meter(1, 1, 4);
    calc_record.fad = 1.0;
    const double b = 0.5;
    const double f_pipe = 0.333 + 1.145 * (b * b + 0.7 * std::pow(b, 5) + 12.0 * std::pow(b, 13));
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), std::sqrt(1.1) - f_pipe * 0.1 / (1.4 * std::sqrt(1.1)), 1e-14);
}

TEST_F(ExpansionFactor, MissingDifferentialIsTakenAs100Inches) {
    meter(1, 1, 1);
    calc_record.dp_norm = 0.0;
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - 0.431875 * (100.0 / 2773.0) / 1.3, 1e-14);
}

TEST_F(ExpansionFactor, IsentropicForm) {
    meter(2, 1, 0);
    ratio(0.1);
    // ISO 5167 / ASME MFC-3M: b 0.5, k 1.3, tau 0.9.
    const double k = 1.3, tau = 0.9, b4 = 0.0625;
    const double y1 = std::sqrt(std::pow(tau, 2 / k) * (k / (k - 1)) * (1 - b4) * (1 - std::pow(tau, (k - 1) / k)) /
                                ((1 - b4 * std::pow(tau, 2 / k)) * (1 - tau)));
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), y1, 1e-14);
    EXPECT_NEAR(y1, 0.936, 0.001);   // ISO 5167 nozzle table, kappa 1.3, tau 0.90, b^4 0.0625
    calc_record.fluid_tap = 1;
    const double t2 = 1.0 / 1.1;
    const double y2 = std::sqrt(1.1) *
                      std::sqrt(std::pow(t2, 2 / k) * (k / (k - 1)) * (1 - b4) * (1 - std::pow(t2, (k - 1) / k)) /
                                ((1 - b4 * std::pow(t2, 2 / k)) * (1 - t2)));
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), y2, 1e-14);

    // k = 1 gives Y = 0, which fails the solvers.
    calc_record.fluid_tap = 0;
    calc_record.k_or_fp = 1.0;
    EXPECT_EQ(expansion_factor(calc_record, context.prev_meter_type), 0.0);
    // A zero flowing pressure is no factor (not infinity).
    calc_record.k_or_fp = 1.3;
    calc_record.flow_pressure = 0.0;
    EXPECT_EQ(expansion_factor(calc_record, context.prev_meter_type), 0.0);
}

TEST_F(ExpansionFactor, WetVapourUsesTheVapourDifferential) {
    meter(1, 1, 1);
    calc_record.use_quality = 1;
    calc_record.quality_pct = 50.0;
    calc_record.flow_prop = 1.0;
    calc_record.base_prop = 100.0;   // liquid density
    calc_record.dp_norm = 277.3;
    // dP = 277.3 / (1 + 1.26 x 1 x 0.1)^2.
    const double dp = 277.3 / (1.126 * 1.126);
    EXPECT_NEAR(expansion_factor(calc_record, context.prev_meter_type), 1.0 - 0.431875 * (dp / 2773.0) / 1.3, 1e-14);
}

TEST_F(ExpansionFactor, PermanentPressureLoss) {
    calc_record.dp_max = 100.0;
    const double b = 0.5;
    meter(1, 1, 1);
    EXPECT_NEAR(permanent_pressure_loss(calc_record), (1 - 0.24 * b - 0.52 * b * b - 0.16 * b * b * b) * 100.0, 1e-12);
    meter(3, 1, 1);
    const double cone15 = permanent_pressure_loss(calc_record);
    meter(3, 1, 2);
    const double cone7 = permanent_pressure_loss(calc_record);
    EXPECT_NEAR(cone15, (0.436 - 0.43 + 0.1475) * 100.0, 1e-12);
    EXPECT_NEAR(cone7, (0.218 - 0.21 + 0.095) * 100.0, 1e-12);
    EXPECT_LT(cone7, cone15);
    EXPECT_NEAR(cone7 / cone15, 0.67, 0.01);
    meter(6, 1, 1);
    EXPECT_EQ(permanent_pressure_loss(calc_record), 0.0);
    meter(1, 1, 1);
    calc_record.dp_max = 0.0;
    EXPECT_EQ(permanent_pressure_loss(calc_record), 0.0);
}

}  // namespace
