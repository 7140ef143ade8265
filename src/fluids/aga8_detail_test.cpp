// The AGA-8 DETAIL equation against its published check point, and the
// flags of states where it gives no physical numbers.
#include "fluids/aga8_detail.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fluids/gerg2008.h"
#include "testing/natural_gas_samples.h"

namespace {

// Agreement to the printed digits: relative 2e-15, a unit or two of the
// sixteenth significant digit (the last bit of a double), which rounding in
// another order of the same sums moves.
constexpr double digits = 2e-15;

::testing::AssertionResult printed(const char* what, double mine, double published) {
    if (std::fabs(mine - published) <= digits * std::fabs(published)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << mine << " (published " << published << ")";
}

// The published check point: the 21-component gas at 400 K and 50 MPa, the
// density solved from (T, P) from the ideal gas.
TEST(Aga8Detail, PublishedCheckPoint) {
    const GasState s = detail_state(check_point_gas, 400.0, 50000.0);
    ASSERT_TRUE(s.converged);
    EXPECT_TRUE(s.state_ok);
    EXPECT_TRUE(printed("molar mass", s.molar_mass, 20.54333051));
    EXPECT_TRUE(printed("density", s.density, 12.80792403648801));
    EXPECT_TRUE(printed("pressure", s.pressure, 50000.0));
    EXPECT_TRUE(printed("Z", s.z, 1.173801364147326));
    EXPECT_TRUE(printed("dP/drho", s.dp_drho, 6971.387690924090));
    EXPECT_TRUE(printed("dP/dT", s.dp_dt, 235.6641493068212));
    EXPECT_TRUE(printed("Cv", s.cv, 39.12076154430332));
    EXPECT_TRUE(printed("Cp", s.cp, 58.54617672380667));
    EXPECT_TRUE(printed("speed of sound", s.speed_of_sound, 712.6393684057903));
    EXPECT_TRUE(printed("kappa", s.kappa, 2.672509225184606));
    // Derived: the mass density, and Cp/Cv, which a real gas's kappa is not.
    EXPECT_NEAR(s.mass_density(), 263.117416628546, 1e-12);
    EXPECT_NEAR(s.cp / s.cv, 1.49655002644835, 1e-13);
}

// The same state from the composition terms computed once, and from the
// density given: the same numbers.
TEST(Aga8Detail, StagesGiveTheSameState) {
    const DetailGas gas = detail_gas(check_point_gas);
    const GasState a = detail_state(gas, 400.0, 50000.0);
    const GasState b = detail_state_at_density(gas, 400.0, a.density);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.kappa, b.kappa);
    EXPECT_EQ(a.cp, b.cp);
}

// States where the equation is outside what it was made for: a liquid-like
// root with a negative heat capacity, and a search that does not converge.
TEST(Aga8Detail, NoPhysicalState) {
    GasComposition decane{};
    decane[13] = 1.0;
    const GasState liquid = detail_state(decane, 300.0, 1000.0);
    EXPECT_TRUE(liquid.converged);
    EXPECT_FALSE(liquid.state_ok);
    EXPECT_LT(liquid.cv, 0.0);
    EXPECT_FALSE(liquid.physical());

    GasComposition methane{};
    methane[0] = 1.0;
    const GasState cold = detail_state(methane, 150.0, 5000.0);
    EXPECT_FALSE(cold.converged);
    EXPECT_FALSE(cold.physical());
}

// The pipeline gas at 600 psig and 60 deg F by both methods: the two agree
// within their stated uncertainty (0.1 % in density), and a gas at low
// pressure has Z near 1 and kappa near Cp/Cv.
TEST(Aga8Detail, AgreesWithGerg2008ForAPipelineGas) {
    const double t = (60.0 + 459.67) / 1.8;
    const double p = (600.0 + 14.696) * 6.894757293168361;
    const GasState d = detail_state(pipeline_gas, t, p);
    const GasState g = gerg_state(pipeline_gas, t, p);
    ASSERT_TRUE(d.physical());
    ASSERT_TRUE(g.physical());
    EXPECT_NEAR(d.z / g.z, 1.0, 1e-3);
    EXPECT_NEAR(d.speed_of_sound / g.speed_of_sound, 1.0, 2e-3);
    EXPECT_NEAR(d.kappa / g.kappa, 1.0, 2e-3);
    const GasState low = detail_state(pipeline_gas, t, 1.0);
    EXPECT_NEAR(low.z, 1.0, 1e-4);
    EXPECT_NEAR(low.kappa, low.cp / low.cv, 1e-4);
}

}  // namespace
