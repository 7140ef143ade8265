// Equations of state: the interaction-group scan, the root search, the
// undetermined cases, and checks against values worked by hand from the
// published equations (a separate calculation, not this code) and against
// the generalized compressibility chart.
#include "fluids/equations_of_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "testing/database_components.h"

namespace {

constexpr double t60f = 519.67 / 1.8;        // K
constexpr double p500 = 500.0 / 14.50377439;  // 500 psia in bar

enum : int {
    rec_nitrogen = 7, rec_co2 = 11, rec_methane = 26, rec_ethane = 29, rec_propane = 34, rec_decane = 71,
};

::testing::AssertionResult near_rel(double actual, double expected, double rel) {
    if (std::isfinite(actual) && std::fabs(actual - expected) <= rel * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(12) << actual << " is not within " << rel
                                         << " (relative) of " << expected;
}

using Gas = DatabaseComponents;

TEST(InteractionParameter, GroupScan) {
    const KijSet none{};
    const KijSet ref1{0, 1.0, 0, 0, 0, 0, 0, 0};           // reference member of group 1
    const KijSet with1{0, 0.12, 0, 0, 0, 0, 0, 0};         // 0.12 with group 1's member
    const KijSet ref0_with1{1.0, 0.12, 0, 0, 0, 0, 0, 0};  // also reference member of group 0
    const KijSet ref5{0.0973, 0.085, 0, 0, 0, 1.0, 0.003, 0};
    const KijSet with5{0.1346, 0, 0, 0, 0, 0.002953, 1.0, 0};
    struct Case { const KijSet& i; const KijSet& j; double kij; };
    const Case cases[] = {
        {none, none, 0.0},       {none, ref1, 0.0},       {ref1, with1, 0.12}, {with1, ref1, 0.12},
        {ref1, ref0_with1, 0.0},  // the scan stops at slot 0: 0 x 1.0
        {ref5, with5, 0.002953},  // slot 5, after slots without a reference member
        {with1, with1, 0.0},      // neither is a reference member anywhere
    };
    for (const Case& c : cases) EXPECT_EQ(interaction_parameter(c.i, c.j), c.kij);
}

// Methane at 500 psia and 60 deg F (T_r 1.516, P_r 0.749).  Hand calculation
// of the published equations (Soave 1972; Redlich and Kwong 1949; the
// Dranchuk-Purvis-Robinson fit of the Standing-Katz chart): SRK 0.936495,
// RK 0.932086, BWR 0.929029.  The generalized compressibility chart
// (Standing and Katz, as in the GPSA Engineering Data Book) reads about 0.93
// there; each equation lies within 0.92 to 0.94.
TEST(Compressibility, MethaneAt500PsiaAgainstHandAndChartValues) {
    const Gas methane{{rec_methane, 1.0}};
    struct Case { int code; double hand; };
    constexpr Case cases[] = {
        {eos_soave_redlich_kwong, 0.9364947339513525},
        {eos_redlich_kwong, 0.9320856087042948},
        {eos_benedict_webb_rubin, 0.9290291379326596},
    };
    for (const Case& c : cases) {
        const double z = methane.z(t60f, p500, c.code);
        // The cubic roots are solved to a residual of 1e-7, the BWR density to 1e-6.
        EXPECT_TRUE(near_rel(z, c.hand, 1e-6)) << c.code;
        EXPECT_GT(z, 0.92) << c.code;
        EXPECT_LT(z, 0.94) << c.code;
    }
    // Density from the SRK Z: 0.0246019 g/cm3 (1.5359 lb/ft3) by hand.
    const double rho = eos_density(methane.z(t60f, p500, eos_soave_redlich_kwong), t60f, p500, 16.043);
    EXPECT_TRUE(near_rel(rho, 0.02460185089347147, 1e-6));
}

// A natural gas (methane 0.85, ethane 0.06, propane 0.03, nitrogen 0.04,
// carbon dioxide 0.02) at 300 K and 50 bar, with the interaction values of
// the database (k_ij from 0.001853 to 0.1346, CO2-N2 -0.0171): SRK 0.901826,
// RK 0.894321, BWR 0.890234 by hand.
TEST(Compressibility, NaturalGasMixture) {
    const Gas gas{{rec_methane, 0.85}, {rec_ethane, 0.06}, {rec_propane, 0.03}, {rec_nitrogen, 0.04},
                  {rec_co2, 0.02}};
    EXPECT_TRUE(near_rel(gas.z(300.0, 50.0, eos_soave_redlich_kwong), 0.9018257131103207, 1e-6));
    EXPECT_TRUE(near_rel(gas.z(300.0, 50.0, eos_redlich_kwong), 0.8943206455676556, 1e-6));
    EXPECT_TRUE(near_rel(gas.z(300.0, 50.0, eos_benedict_webb_rubin), 0.8902336238228801, 1e-6));
    // The interaction values matter: without them SRK gives another Z.
    Gas plain = gas;
    for (KijSet& k : plain.srk) k = KijSet{};
    EXPECT_GT(std::fabs(plain.z(300.0, 50.0, eos_soave_redlich_kwong) - gas.z(300.0, 50.0, eos_soave_redlich_kwong)),
              1e-3);
}

TEST(Compressibility, EdgeCases) {
    const Gas methane{{rec_methane, 1.0}};
    // Towards zero pressure every code approaches the ideal gas.
    for (int code : {eos_default, eos_soave_redlich_kwong, eos_redlich_kwong, eos_benedict_webb_rubin})
        EXPECT_NEAR(methane.z(300.0, 1e-6, code), 1.0, 1e-6) << code;
    // Code 0 is Redlich-Kwong.
    EXPECT_EQ(methane.z(250.0, 30.0, eos_default), methane.z(250.0, 30.0, eos_redlich_kwong));
    // n-Decane at 300 K and 10 bar: the cubic's only root is 0.0946 (hand),
    // below the lowest window.
    EXPECT_EQ(Gas({{rec_decane, 1.0}}).z(300.0, 10.0, eos_soave_redlich_kwong), -1.0);
    // At 50 bar its only root 0.47072 lies in a lower window.
    EXPECT_TRUE(near_rel(Gas({{rec_decane, 1.0}}).z(300.0, 50.0, eos_soave_redlich_kwong), 0.4707171684, 1e-6));
    // T_r 0.6, P_r 1: Newton's iteration on the reduced density does not
    // settle within 21 steps (hand calculation), so Z is 0.
    EXPECT_EQ(methane.z(114.24, 46.0, eos_benedict_webb_rubin), 0.0);
}

TEST(Compressibility, UndeterminedCases) {
    const Gas gas{{rec_methane, 0.9}, {rec_ethane, 0.1}};
    for (int code : {eos_default, eos_soave_redlich_kwong, eos_redlich_kwong, eos_benedict_webb_rubin}) {
        EXPECT_GT(gas.z(300.0, 20.0, code), 0.0) << code;
        EXPECT_EQ(gas.z(0.0, 20.0, code), -1.0) << code;
        EXPECT_EQ(gas.z(300.0, 0.0, code), -1.0) << code;
        EXPECT_EQ(gas.z(300.0, 20.0, code, 0), -1.0) << code;
        EXPECT_EQ(gas.z(300.0, 20.0, code, 3), -1.0) << code;
        EXPECT_EQ(gas.z(300.0, 20.0, code, 16), -1.0) << code;
        for (auto field : {&Gas::x, &Gas::omega, &Gas::tc, &Gas::pc}) {
            Gas g = gas;
            (g.*field)[1] = 0.0;  // omega 0 refuses Redlich-Kwong and BWR too
            EXPECT_EQ(g.z(300.0, 20.0, code), -1.0) << code;
        }
    }
    EXPECT_EQ(gas.z(300.0, 20.0, 2), -1.0);  // no such equation
    // The cubic codes need an interaction set per component; BWR reads none.
    const std::vector<KijSet> one_set(1);
    EXPECT_EQ(compressibility(one_set, gas.omega, gas.tc, gas.pc, 300, 20, eos_redlich_kwong, gas.x, 2), -1.0);
    EXPECT_GT(compressibility({}, gas.omega, gas.tc, gas.pc, 300, 20, eos_benedict_webb_rubin, gas.x, 2), 0.0);
}

TEST(EosDensity, IdealGasLawWithZ) {
    EXPECT_DOUBLE_EQ(eos_density(0.9, 300.0, 50.0, 18.0), 50.0 * 18.0 / (83.14694359 * 0.9 * 300.0));
    EXPECT_EQ(eos_density(0.0, 300.0, 50.0, 18.0), -1.0);
    EXPECT_EQ(eos_density(0.9, 0.0, 50.0, 18.0), -1.0);
    EXPECT_EQ(eos_density(0.9, 300.0, 0.0, 18.0), -1.0);
    EXPECT_EQ(eos_density(0.9, 300.0, 50.0, 0.0), -1.0);
    // An undetermined Z gives a negative density, which the screens refuse.
    EXPECT_LT(eos_density(-1.0, 300.0, 50.0, 18.0), 0.0);
}

}  // namespace
