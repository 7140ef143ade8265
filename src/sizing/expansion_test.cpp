#include "sizing/expansion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/reference_densities.h"
#include "record/calculation_record.h"
#include "record/materials.h"
#include "testing/engine_fixture.h"

namespace {

class ThermalExpansion : public EngineTest {
protected:
    void at_fahrenheit(double t, int meter_mat, int pipe_mat) {
        calc_record.flow_temp = t + 459.67;
        calc_record.meter_mat = static_cast<int16_t>(meter_mat);
        calc_record.pipe_mat = static_cast<int16_t>(pipe_mat);
        update_expansion_factors(calc);
    }
};

TEST_F(ThermalExpansion, ReferenceTemperatureAndRanges) {
    // At 68 deg F every linear material gives exactly 1; chrome moly 1 + S(68) / 2.
    for (int code = 1; code <= material_count; ++code) {
        calc_record.flow_temp = 527.67;
        calc_record.meter_mat = static_cast<int16_t>(code);
        calc_record.pipe_mat = 1;
        update_expansion_factors(calc);
        if (code == 4) {
            EXPECT_DOUBLE_EQ(calc_record.fad, 1.0 + chrome_moly_strain(68.0) / 2.0);
            EXPECT_NE(calc_record.fad, 1.0);
        } else {
            EXPECT_EQ(calc_record.fad, 1.0) << code;
        }
    }
    // Carbon steel at 69.9 deg F: 6.7e-06; at 70 deg F the polynomial
    // 5.877e-06 + 2.538e-09 x 70 - 2.575e-13 x 70^2 - 2.042e-16 x 70^3 = 6.0533e-06.
    at_fahrenheit(69.9, 1, 1);
    EXPECT_NEAR(calc_record.fapd, 1.0 + 6.7e-06 * 1.9, 1e-15);
    at_fahrenheit(70.0, 1, 1);
    EXPECT_NEAR(calc_record.fapd, 1.0 + 6.0533282094e-06 * 2.0, 1e-15);
    // 400 series stainless below 70 deg F does not expand at all.
    at_fahrenheit(20.0, 3, 3);
    EXPECT_EQ(calc_record.fad, 1.0);
    EXPECT_EQ(calc_record.fapd, 1.0);
    // Pyrex glass expands least, brass most.
    at_fahrenheit(300.0, 14, 9);
    EXPECT_NEAR(calc_record.fad, 1.0 + 2e-07 * 232.0, 1e-15);
    EXPECT_NEAR(calc_record.fapd, 1.0 + 1.05e-05 * 232.0, 1e-15);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ThermalExpansion, SeventyDegreesAsEnteredIsRangeOne) {
    // 70 deg F shown in Rankine is 529.67, which comes back a few ulps below 70.
    ASSERT_LT(529.67 - 459.67, 70.0);
    calc_record.flow_temp = 529.67;
    calc_record.meter_mat = 1;
    calc_record.pipe_mat = 2;
    update_expansion_factors(calc);
    EXPECT_NEAR(calc_record.fad, 1.0 + 6.0533282094e-06 * 2.0, 1e-14);
    EXPECT_EQ(alpha_range(69.99999), 0);
    EXPECT_EQ(alpha_range(70.0 - 1e-12), 1);
}

TEST_F(ThermalExpansion, OutOfBoundsWarnsAndTakesOne) {
    // A temperature far below absolute zero drives the factors negative.
    at_fahrenheit(-200000.0, 9, 1);
    EXPECT_EQ(calc_record.fad, 1.0);
    EXPECT_EQ(calc_record.fapd, 1.0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].number, 17);
    EXPECT_EQ(messages[1].number, 18);

    // Only the pipe material out of range (a code that has no coefficient).
    messages.clear();
    at_fahrenheit(300.0, 9, 17);
    EXPECT_GT(calc_record.fad, 1.0);
    EXPECT_EQ(calc_record.fapd, 1.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].number, 18);

    messages.clear();
    calc_record.flow_temp = NAN;
    update_expansion_factors(calc);
    EXPECT_EQ(calc_record.fad, 1.0);
    EXPECT_EQ(messages.size(), 2u);
}

TEST(ReferenceDensities, WaterMercuryGas) {
    EXPECT_NEAR(water_density(527.67), 62.32, 0.005);
    EXPECT_NEAR(water_density(491.67), 62.42, 0.005);
    // 999.8395639 kg/m3 at 0 deg C.
    EXPECT_DOUBLE_EQ(water_density(491.67), 999.8395639 / 16.018463);
    EXPECT_DOUBLE_EQ(mercury_density(519.67), 846.324);
    EXPECT_DOUBLE_EQ(mercury_density(619.67), 846.324 * (1.0 - 1.01e-03));
    // Air (Mw 28.9625) at 14.696 psia and 60 deg F: 0.0763 lb/ft3.
    calc_record.mw_or_vapor = 28.9625;
    EXPECT_NEAR(gas_density(calc_record.mw_or_vapor, 14.696, 1.0, 519.67), 0.07632, 1e-5);
}

}  // namespace
