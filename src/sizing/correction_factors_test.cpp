#include "sizing/correction_factors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/reference_densities.h"
#include "record/calculation_record.h"
#include "testing/engine_fixture.h"

namespace {

using CorrectionFactors = EngineTest;

TEST_F(CorrectionFactors, Manometer) {
    CalcRecord& r = calc_record;
    r.f_manometer = 0.5;
    manometer_factor(calc_record);
    EXPECT_EQ(r.f_manometer, 1.0);
    // Water (62.37 lb/ft3) over mercury at 60 deg F, standard gravity: sqrt(1 - 62.37 / 846.324) = 0.962447.
    r.use_manometer = 1;
    r.seal_density = 62.37;
    r.seal_temp = 519.67;
    r.gravity_local = 32.17405;
    manometer_factor(calc_record);
    EXPECT_NEAR(r.f_manometer, 0.9624473, 1e-6);
    r.gravity_local = 32.17405 * 0.99;
    manometer_factor(calc_record);
    EXPECT_NEAR(r.f_manometer, 0.9624473 * std::sqrt(0.99), 1e-6);
}

TEST_F(CorrectionFactors, WaterVapour) {
    CalcRecord& r = calc_record;
    r.flow_pressure = 50.0;
    r.use_water_vapor = 1;
    r.water_vapor_p = 0.0;
    water_vapor_factor(calc_record);
    EXPECT_EQ(r.f_water_vapor, 1.0);
    r.water_vapor_p = 0.5;
    water_vapor_factor(calc_record);
    EXPECT_DOUBLE_EQ(r.f_water_vapor, 0.99);
    r.use_water_vapor = 0;
    water_vapor_factor(calc_record);
    EXPECT_EQ(r.f_water_vapor, 1.0);
}

TEST_F(CorrectionFactors, DrainHole) {
    CalcRecord& r = calc_record;
    r.use_drain_vent = 1;
    r.drain_hole_dia = 0.125;
    r.fad = 1.0;
    r.fapd = 1.0;
    r.beta = 0.5;
    r.pipe_id = 8.0;   // Dd b = 4 in
    // 1 + (0.125 / 4)^2 sqrt(1 - 0.0625) = 1.000946.
    EXPECT_NEAR(drain_hole_factor(calc_record), 1.0009455525747577, 1e-15);
    r.beta = 0.0;
    EXPECT_EQ(drain_hole_factor(calc_record), 1.0);
    r.beta = 0.5;
    r.use_drain_vent = 0;
    EXPECT_EQ(drain_hole_factor(calc_record), 1.0);
}

TEST_F(CorrectionFactors, SaturatedLiquidAndQuality) {
    CalcRecord& r = calc_record;
    EXPECT_EQ(sat_quality_factor(calc_record), 1.0);

    // Wet vapour: x 100 % gives 1; x 50 % with a density ratio of 0.01 gives 1 / (0.063 + 0.5).
    r.use_quality = 1;
    r.flow_prop = 0.5;
    r.base_prop = 50.0;
    r.quality_pct = 100.0;
    EXPECT_DOUBLE_EQ(sat_quality_factor(calc_record), 1.0);
    r.quality_pct = 50.0;
    EXPECT_NEAR(sat_quality_factor(calc_record), 1.7761989342806397, 1e-12);

    // Saturated liquid at zero quality: 0.968 + 0.112 beta.
    r.use_quality = 0;
    r.use_sat_liquid = 1;
    r.quality_pct = 0.0;
    r.beta = 0.5;
    EXPECT_DOUBLE_EQ(sat_quality_factor(calc_record), 1.024);

    // Flashing liquid, 2 % vapour of 0.3 lb/ft3 in a 60 lb/ft3 liquid:
    // rho_l / rho_m = (0.3 / 60 - 1) x 0.02 + 1 = 0.9801, Fsat = 0.94 + 0.19602 - 0.0096059601.
    r.quality_pct = 2.0;
    r.mw_or_vapor = 0.3;
    const double expected = 0.94 + 0.2 * 0.9801 - 0.01 * 0.9801 * 0.9801;
    // The density equations take flow_prop as the density, the SG equations
    // as a specific gravity of water at 62.37 lb/ft3: the same liquid gives the same factor.
    for (int eq : {7, 9, 11}) {
        r.flow_equation = static_cast<int16_t>(eq);
        r.flow_prop = 60.0;
        EXPECT_NEAR(sat_quality_factor(calc_record), expected, 1e-12) << eq;
    }
    for (int eq : {6, 8, 10}) {
        r.flow_equation = static_cast<int16_t>(eq);
        r.flow_prop = 60.0 / 62.37;
        EXPECT_NEAR(sat_quality_factor(calc_record), expected, 1e-12) << eq;
    }
}

}  // namespace
