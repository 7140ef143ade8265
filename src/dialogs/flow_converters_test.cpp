// The flow converters: flows keep describing the same physical flow when the
// flow equation changes; fluid fields change meaning between density and
// specific gravity.
#include <gtest/gtest.h>

#include "dialogs/flow_equation_choice.h"
#include "fluids/flow_converters.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

class FlowConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        record_new_defaults();
        saved_flag = 1;
        calc_record.calculated = 1;
    }
    static void change(int from, int to, void (*converter)()) {
        last_flow_equation = static_cast<int16_t>(from);
        calc_record.flow_equation = static_cast<int16_t>(to);
        converter();
    }
    static void flows(double max, double norm) {
        calc_record.flow_max = max;
        calc_record.flow_norm = norm;
    }
};

TEST_F(FlowConverterTest, LiquidFlowsBetweenBarrelsGallonsAndPounds) {
    struct Case {
        int from, to;
        double sgb, sgf;  // as gravities; density equations get them times water
        double flow, expected;
    };
    const double bpd_per_gpm = 34.28571429;
    const double lbh_per_gpm = 500.2296054;
    const Case cases[] = {
        {6, 8, 1.0, 1.0, 100.0, 2.9166667},                     // bbl/d to gpm
        {6, 10, 1.0, 1.0, 100.0, 1459.0030},                    // bbl/d to lb/h
        {8, 10, 1.0, 1.0, 100.0 / bpd_per_gpm, 1459.0030},
        {6, 8, 0.9, 0.8, 100.0, 0.9 * 100.0 / bpd_per_gpm / 0.8},
        {8, 6, 0.9, 0.8, 10.0, 0.8 * 10.0 * bpd_per_gpm / 0.9},
        {10, 6, 0.9, 0.8, 1000.0, 0.068539954 / 0.9 * 1000.0},
        {10, 8, 0.9, 0.8, 1000.0, 1000.0 / lbh_per_gpm / 0.8},
        {9, 11, 0.9, 0.8, 10.0, 0.8 * lbh_per_gpm * 10.0},
        {7, 9, 0.9, 0.8, 100.0, 0.9 * 100.0 / bpd_per_gpm / 0.8},
        {6, 7, 0.9, 0.8, 100.0, 100.0},                        // same category
        {8, 6, 0.0, 0.8, 10.0, 0.0},                           // no base gravity: no base flow
        {6, 8, 0.9, 0.0, 100.0, 0.0},                          // no flowing gravity
        {6, 7, 0.0, 0.0, 100.0, 100.0},                        // nothing to convert: flows stay
    };
    const double rho_w = water_density_60f();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 100 + c.to);
        SetUp();
        const bool old_density = c.from == 7 || c.from == 9 || c.from == 11;
        calc_record.base_prop = old_density ? c.sgb * rho_w : c.sgb;
        calc_record.flow_prop = old_density ? c.sgf * rho_w : c.sgf;
        flows(c.flow, c.flow / 2);
        change(c.from, c.to, liquid_flow_converter);
        EXPECT_NEAR(calc_record.flow_max, c.expected, 1e-4 * std::max(1.0, c.expected));
        EXPECT_NEAR(calc_record.flow_norm, c.expected / 2, 1e-4 * std::max(1.0, c.expected));
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
    }
}

TEST_F(FlowConverterTest, TheTwoStepRouteFromBarrelsToPoundsPerHour) {
    calc_record.base_prop = calc_record.flow_prop = 1.0;
    flows(100.0, 100.0);
    change(6, 8, liquid_flow_converter);
    EXPECT_NEAR(calc_record.flow_max, 2.9167, 5e-5);
    change(8, 10, liquid_flow_converter);
    EXPECT_NEAR(calc_record.flow_max, 1459.0, 0.05);
}

TEST_F(FlowConverterTest, DensityAndGravityFieldsConvertWithWaterAt60F) {
    calc_record.base_prop = calc_record.flow_prop = 62.37;
    change(7, 6, liquid_flow_converter);
    EXPECT_NEAR(calc_record.base_prop, 1.0, 1e-3);
    EXPECT_NEAR(calc_record.flow_prop, 1.0, 1e-3);
    EXPECT_DOUBLE_EQ(calc_record.base_prop, 62.37 / water_density_60f());

    calc_record.base_prop = 0.9;
    calc_record.flow_prop = 0.8;
    change(10, 11, liquid_flow_converter);
    EXPECT_DOUBLE_EQ(calc_record.base_prop, 0.9 * water_density_60f());
    EXPECT_DOUBLE_EQ(calc_record.flow_prop, 0.8 * water_density_60f());

    // Between two gravity equations the fields stay.
    calc_record.base_prop = 0.9;
    change(6, 10, liquid_flow_converter);
    EXPECT_DOUBLE_EQ(calc_record.base_prop, 0.9);
}

TEST_F(FlowConverterTest, CrossingBetweenGasAndLiquidResetsTheFluid) {
    struct Case {
        int from, to;
        void (*converter)();
    };
    const Case cases[] = {{0, 6, liquid_flow_converter}, {5, 11, liquid_flow_converter},
                          {6, 0, gas_flow_converter}, {11, 4, gas_flow_converter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 100 + c.to);
        SetUp();
        set_text(calc_record.fluid_name, "WATER");
        calc_record.use_sat_liquid = 1;
        calc_record.base_prop = 1.0;
        calc_record.k_or_fp = 1.3;
        flows(100.0, 50.0);
        change(c.from, c.to, c.converter);
        EXPECT_EQ(text_of(calc_record.fluid_name), "");
        EXPECT_EQ(calc_record.use_sat_liquid, 0);
        EXPECT_EQ(calc_record.base_prop, 0.0);
        EXPECT_EQ(calc_record.k_or_fp, 0.0);
        EXPECT_EQ(calc_record.flow_max, 0.0);
        EXPECT_EQ(calc_record.f_drain, 1.0);
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
    }
}

// Air at 100 psia and 100 deg F, Z 1: base and flowing densities by the
// ideal-gas law with R = 10.73151 psia ft3 / (lbmol deg R).
TEST_F(FlowConverterTest, GasFlowsBetweenBaseVolumeFlowingVolumeAndMass) {
    const double mw = 28.9625, pb = 14.69595, tb = 519.67, pf = 100.0, tf = 559.67;
    const double rho_b = mw * pb / (10.73151 * tb);
    const double rho_f = mw * pf / (10.73151 * tf);
    struct Case {
        int from, to;
        double flow, expected;
    };
    const Case cases[] = {
        {0, 4, 1000.0, 1000.0 * rho_b},           // scfh to lb/h
        {0, 2, 1000.0, 1000.0 * rho_b / rho_f},   // scfh to actual ft3/h
        {4, 0, 76.0, 76.0 / rho_b},               // Zb taken as 1.0
        {2, 5, 100.0, 100.0 * rho_f},
        {1, 3, 1000.0, 1000.0 * rho_b / rho_f},   // densities given
        {3, 1, 100.0, 100.0},                     // Df carried to base conditions gives rho_b
        {5, 4, 100.0, 100.0},                     // same category
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 100 + c.to);
        SetUp();
        calc_record.mw_or_vapor = mw;
        const bool density = c.from == 1 || c.from == 3 || c.from == 5;
        calc_record.base_prop = density ? rho_b : 1.0;
        calc_record.flow_prop = density ? rho_f : 1.0;
        calc_record.flow_pressure = pf;
        calc_record.flow_temp = tf;
        flows(c.flow, c.flow / 4);
        change(c.from, c.to, gas_flow_converter);
        const double expected = c.from == 3 && c.to == 1 ? 100.0 * rho_f / rho_b : c.expected;
        EXPECT_NEAR(calc_record.flow_max, expected, 1e-9 * expected);
        EXPECT_NEAR(calc_record.flow_norm, expected / 4, 1e-9 * expected);
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
    }
}

// A natural gas with Zb 0.998 and Zf 0.95 at 500 psig and 80 deg F, worked
// by hand: rho_b = 18.5 x 14.69595 / (10.73151 x 0.998 x 519.67) = 0.0488484
// and rho_f = 18.5 x 514.696 / (10.73151 x 0.95 x 539.67) = 1.730652 lb/ft3.
TEST_F(FlowConverterTest, BothCompressibilitiesEnterTheGasDensities) {
    calc_record.mw_or_vapor = 18.5;
    calc_record.base_prop = 0.998;
    calc_record.flow_prop = 0.95;
    calc_record.flow_pressure = 514.696;
    calc_record.flow_temp = 539.67;
    flows(100000.0, 80000.0);
    change(0, 2, gas_flow_converter);  // scfh to actual ft3/h
    EXPECT_NEAR(calc_record.flow_max, 2822.543, 1e-3);
    EXPECT_NEAR(calc_record.flow_norm, 2258.034, 1e-3);
    change(2, 4, gas_flow_converter);  // actual ft3/h to lb/h
    EXPECT_NEAR(calc_record.flow_max, 4884.840, 1e-3);
}

TEST_F(FlowConverterTest, AMissingGasDensityClearsTheFlows) {
    // PVT data without a compressibility, density data without Df.
    const int pairs[][2] = {{0, 2}, {2, 4}, {3, 5}, {1, 2}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p[0] * 100 + p[1]);
        SetUp();
        calc_record.mw_or_vapor = 28.96;
        calc_record.base_prop = 1.0;
        calc_record.flow_prop = 0.0;
        calc_record.flow_pressure = 100.0;
        calc_record.flow_temp = 559.67;
        flows(500.0, 400.0);
        change(p[0], p[1], gas_flow_converter);
        EXPECT_EQ(calc_record.flow_max, 0.0);
        EXPECT_EQ(calc_record.flow_norm, 0.0);
    }
}

TEST_F(FlowConverterTest, LeavingDensityAtBaseGivesAMolecularWeightWhenNoneIsKnown) {
    calc_record.base_prop = 0.0764;
    calc_record.flow_prop = 0.5;
    calc_record.mw_or_vapor = 0.0;
    change(1, 0, gas_flow_converter);
    EXPECT_NEAR(calc_record.mw_or_vapor, 0.0764 * 10.73151 * 519.67 / 14.69595, 1e-9);

    // A given Mw stays, and so does any Mw when there is no base density.
    calc_record.mw_or_vapor = 16.04;
    change(1, 2, gas_flow_converter);
    EXPECT_DOUBLE_EQ(calc_record.mw_or_vapor, 16.04);
    calc_record.mw_or_vapor = 1.5;
    calc_record.base_prop = 0.0;
    change(1, 2, gas_flow_converter);
    EXPECT_DOUBLE_EQ(calc_record.mw_or_vapor, 1.5);
}

}  // namespace
