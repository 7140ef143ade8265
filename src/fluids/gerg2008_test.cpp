// GERG-2008 against its published check point, and the density search on
// the liquid side.
#include "fluids/gerg2008.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testing/natural_gas_samples.h"

namespace {

// Agreement to the printed digits (see aga8_detail_test.cpp).
constexpr double digits = 2e-15;

::testing::AssertionResult printed(const char* what, double mine, double published) {
    if (std::fabs(mine - published) <= digits * std::fabs(published)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << mine << " (published " << published << ")";
}

TEST(Gerg2008, PublishedCheckPoint) {
    const GasState s = gerg_state(check_point_gas, 400.0, 50000.0);
    ASSERT_TRUE(s.converged);
    EXPECT_TRUE(s.state_ok);
    EXPECT_TRUE(printed("molar mass", s.molar_mass, 20.5427445016));
    EXPECT_TRUE(printed("density", s.density, 12.79828626082062));
    EXPECT_TRUE(printed("pressure", s.pressure, 50000.0));
    EXPECT_TRUE(printed("Z", s.z, 1.174690666383717));
    EXPECT_TRUE(printed("dP/drho", s.dp_drho, 7000.694030193327));
    EXPECT_TRUE(printed("dP/dT", s.dp_dt, 235.9832292593096));
    EXPECT_TRUE(printed("Cv", s.cv, 39.02948218156372));
    EXPECT_TRUE(printed("Cp", s.cp, 58.45522051000366));
    EXPECT_TRUE(printed("speed of sound", s.speed_of_sound, 714.4248840596024));
    EXPECT_TRUE(printed("kappa", s.kappa, 2.683820255058032));
    EXPECT_NEAR(s.mass_density(), 262.911924714376, 1e-12);
    EXPECT_NEAR(s.cp / s.cv, 1.49771960176341, 1e-13);
}

// GERG-2008 covers the liquid: methane at 150 K and 5 MPa is found on the
// liquid side after the gas-side search fails; n-decane at 300 K and 1 MPa
// (far below its saturation pressure only as a liquid) is not found at all.
TEST(Gerg2008, LiquidSideSearch) {
    GasComposition methane{};
    methane[0] = 1.0;
    const GasState liquid = gerg_state(methane, 150.0, 5000.0);
    ASSERT_TRUE(liquid.physical());
    EXPECT_GT(liquid.density, 20.0);  // mol/l: a liquid
    EXPECT_NEAR(liquid.pressure, 5000.0, 1e-6);

    GasComposition decane{};
    decane[13] = 1.0;
    EXPECT_FALSE(gerg_state(decane, 300.0, 1000.0).physical());
}

// Mole fractions of 1e-15 and less take no part.
TEST(Gerg2008, VanishingFractionsLeftOut) {
    GasComposition x = pipeline_gas;
    x[17] = 1e-16;  // water
    const GasState a = gerg_state(pipeline_gas, 300.0, 5000.0);
    const GasState b = gerg_state(x, 300.0, 5000.0);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.kappa, b.kappa);
}

}  // namespace
