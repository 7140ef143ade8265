// Property correlations: the edge cases of each routine, and checks against
// values worked by hand from the published methods (a separate calculation
// written from the papers, not from this code) and against published data.
#include "fluids/property_correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "steam/ifc67.h"
#include "steam/steam_context.h"
#include "testing/database_components.h"

namespace {

constexpr double psi_per_bar = 14.50377439;
constexpr double t60f = 519.67 / 1.8;  // 60 deg F in K

// Database records used below (data/components.csv).
enum : int {
    rec_krypton = 5, rec_nitrogen = 7, rec_h2s = 12, rec_ammonia = 14, rec_water = 19, rec_methane = 26,
    rec_propane = 34, rec_butane = 40, rec_pentane = 45, rec_hexane = 52, rec_heptane = 59, rec_decane = 71,
    rec_methanol = 72,
};

double vp_of(const PropertyRecord& r, double T) {
    return vapor_pressure(r.vp_equation, T, r.crit_press, r.crit_temp, r.vp_a, r.vp_b, r.vp_c, r.vp_d);
}

::testing::AssertionResult near_rel(double actual, double expected, double rel) {
    if (std::isfinite(actual) && std::fabs(actual - expected) <= rel * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(12) << actual << " is not within " << rel
                                         << " (relative) of " << expected;
}

TEST(BoundedSecant, RootsBoundsAndIterationLimit) {
    // A root inside the bounds.
    const double r = bounded_secant([](double x) { return x * x - 2.0; }, 1.0, 2.0, 1e-12);
    EXPECT_NEAR(r, std::sqrt(2.0), 1e-12);
    // A root above b: the first step is clamped to b, which already is x1: failure.
    EXPECT_EQ(bounded_secant([](double x) { return x - 5.0; }, 1.0, 2.0, 1e-9), 0.0);
    // A root below a: one step lands on a, the next one beyond it fails.
    EXPECT_EQ(bounded_secant([](double x) { return x + 1.0; }, 0.5, 2.0, 1e-9), 0.0);
    // A residual already within the tolerance at b returns b.
    EXPECT_EQ(bounded_secant([](double x) { return x - 2.0 + 1e-12; }, 1.0, 2.0, 1e-9), 2.0);
    // A flat residual bounces between the bounds: after 199 steps (two
    // evaluations each) the last point is returned, not a failure.
    int calls = 0;
    const double last = bounded_secant([&](double) { ++calls; return 1.0; }, 1.0, 2.0, 1e-9);
    EXPECT_EQ(calls, 2 * 199);
    EXPECT_TRUE(last == 1.0 || last == 2.0);
    // A residual that is not a number fails the solve.
    EXPECT_EQ(bounded_secant([](double) { return std::nan(""); }, 1.0, 2.0, 1e-9), 0.0);
}

TEST(VaporPressure, EquationsAndUndeterminedCases) {
    struct Case {
        const char* what;
        int method;
        double T, Pc, Tc, A, B, C, D;
        double expected;
    };
    const Case cases[] = {
        // Antoine: ln P = 10 - 3000 / (350 - 50) = 0, exactly 1 bar.
        {"antoine", vp_antoine, 350, 40, 400, 10, 3000, -50, 0, 1.0},
        // Wagner at T/Tc = 0.7: ln(P/Pc) = -7 x 0.3 / 0.7 = -3.
        {"wagner", vp_wagner, 210, 40, 300, -7, 0, 0, 0, 40 * std::exp(-3.0)},
        // Frost-Kalkwarf-Thodos with D = 0 is explicit: ln P = 5 - 1000/250 = 1.
        {"fkt D=0", vp_frost_kalkwarf_thodos, 250, 40, 300, 5, 1000, 0, 0, std::exp(1.0)},
        // D < 0: ln P = 1 - 0.016 P, root 2.6072199 bar (bisection by hand).
        {"fkt D<0", vp_frost_kalkwarf_thodos, 250, 40, 300, 5, 1000, 0, -1000, 2.6072199009473},
        {"T = Tc", vp_wagner, 300, 40, 300, -7, 0, 0, 0, -1},
        {"T > Tc", vp_antoine, 401, 40, 400, 10, 3000, -50, 0, -1},
        {"T = 0", vp_wagner, 0, 40, 300, -7, 0, 0, 0, -1},
        {"T < 0", vp_wagner, -10, 40, 300, -7, 0, 0, 0, -1},
        {"Pc = 0", vp_antoine, 350, 0, 400, 10, 3000, -50, 0, -1},
        {"Tc = 0", vp_antoine, 350, 40, 0, 10, 3000, -50, 0, -1},
        {"no coefficients", vp_wagner, 210, 40, 300, 0, 0, 0, 0, -1},
        {"method 0", vp_none, 210, 40, 300, -7, 0, 0, 0, -1},
        {"method 4", 4, 210, 40, 300, -7, 0, 0, 0, 0},
        // exp(10 + 1/0): not a finite pressure.
        {"antoine pole", vp_antoine, 350, 40, 400, 10, -1, -350, 0, -1},
        // D > 0 so large that ln P - g - D P / T^2 never reaches 0: no root.
        {"fkt no root", vp_frost_kalkwarf_thodos, 100, 40, 300, 10, 0, 0, 1e6, -1},
        // Root below the lowest bound of the solve, 0.01 bar (ln P = -6).
        {"fkt below 0.01 bar", vp_frost_kalkwarf_thodos, 250, 40, 300, -6, 0, 0, 1, -1},
        {"fkt D<0 below 0.01 bar", vp_frost_kalkwarf_thodos, 250, 40, 300, -6, 0, 0, -1, -1},
        // Root at e^12 = 162755 bar, beyond the widest bounds tried.
        {"fkt D=0 beyond the bounds", vp_frost_kalkwarf_thodos, 250, 40, 300, 12, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        const double p = vapor_pressure(c.method, c.T, c.Pc, c.Tc, c.A, c.B, c.C, c.D);
        if (c.expected > 0)
            EXPECT_TRUE(near_rel(p, c.expected, c.method == vp_frost_kalkwarf_thodos ? 1e-4 : 1e-14)) << c.what;
        else
            EXPECT_EQ(p, c.expected) << c.what;
    }
}

// Frost-Kalkwarf-Thodos with D > 0 has a second, upper root; only the lower
// one is a vapour pressure.  Expected values: the lower root of the
// database's equation found by bisection on ln P in a separate hand
// calculation.  Krypton at 160.9 K (upper root 254.3 bar, far above Pc =
// 55 bar); the saturation pressure of krypton there is about 10.8 bar.
// Ammonia at 400 K (T_r 0.986, Pc 113.5 bar), where widening the secant
// bounds finds no root at all although the lower root exists.
TEST(VaporPressure, FrostKalkwarfThodosTakesTheLowerRoot) {
    const PropertyRecord kr = build_tree_record(rec_krypton);
    ASSERT_EQ(kr.vp_equation, vp_frost_kalkwarf_thodos);
    EXPECT_TRUE(near_rel(vp_of(kr, 160.9), 10.783943557, 1e-8));
    EXPECT_TRUE(near_rel(vp_of(kr, 160.9), 10.8, 0.01));
    const PropertyRecord nh3 = build_tree_record(rec_ammonia);
    EXPECT_TRUE(near_rel(vp_of(nh3, 400.0), 102.056757100, 1e-8));
    EXPECT_TRUE(near_rel(vp_of(nh3, 300.0), 10.653643535, 1e-8));
    // Every Frost-Kalkwarf-Thodos record gives a rising vapour-pressure curve
    // below its critical pressure from its lowest temperature to Tc.
    for (int n = 1; n <= 150; ++n) {
        const PropertyRecord r = build_tree_record(n);
        if (r.vp_equation != vp_frost_kalkwarf_thodos) continue;
        double last = 0;
        for (double T = r.vp_tmin; T < r.crit_temp; T += (r.crit_temp - r.vp_tmin) / 40) {
            const double p = vp_of(r, T);
            EXPECT_GT(p, last) << r.name << " " << T;
            EXPECT_LT(p, 1.05 * r.crit_press) << r.name << " " << T;
            last = p;
        }
    }
}

// Water at 100 deg C by the database's Wagner equation against the IFC-67
// saturation line (Psat(212 deg F) = 14.695987 psia): within 0.5 %.
TEST(VaporPressure, WaterAgreesWithTheSteamTables) {
    SteamContext ctx;
    steam_init(ctx);
    const double ifc67_bar = sat_pressure(ctx, 212.0) / psi_per_bar;
    const double p = vp_of(build_tree_record(rec_water), 373.15);
    EXPECT_TRUE(near_rel(p, 1.0137828225, 1e-9));  // hand calculation of the Wagner form
    EXPECT_TRUE(near_rel(p, ifc67_bar, 0.005));
}

TEST(HeatCapacity, IdealGasCpAndRatio) {
    // k from Cp = 2.2 J/(g K), Mw 16.043: x = 8.42963 Btu/(lbmol R), k = x / (x - 1.986).
    EXPECT_TRUE(near_rel(heat_capacity_ratio(2.2, 16.043), 1.30820932972, 1e-10));
    EXPECT_EQ(heat_capacity_ratio(-1.0, 16.043), -1.0);
    EXPECT_EQ(heat_capacity_ratio(0.0, 16.043), -1.0);
    EXPECT_EQ(heat_capacity_ratio(2.2, 0.0), -1.0);
    EXPECT_EQ(heat_capacity_ratio(std::nan(""), 16.043), -1.0);

    const PropertyRecord m = build_tree_record(rec_methane);
    const double cp = ideal_gas_cp(300.0, m.cp_a, m.cp_b, m.cp_c, m.cp_d, m.mol_weight);
    EXPECT_TRUE(near_rel(cp, 2.222817428, 1e-9));
    // Methane ideal-gas Cp at 300 K, 35.7 J/(mol K) (JANAF tables), within 1 %.
    EXPECT_TRUE(near_rel(cp * m.mol_weight, 35.7, 0.01));
    EXPECT_TRUE(near_rel(heat_capacity_ratio(cp, m.mol_weight), 1.30408347, 1e-8));
    EXPECT_EQ(ideal_gas_cp(300.0, m.cp_a, m.cp_b, m.cp_c, m.cp_d, 0.0), -1.0);
    EXPECT_EQ(ideal_gas_cp(0.0, m.cp_a, m.cp_b, m.cp_c, m.cp_d, m.mol_weight), -1.0);
    EXPECT_EQ(ideal_gas_cp(300.0, 0.0, m.cp_b, m.cp_c, m.cp_d, m.mol_weight), -1.0);
}

// Nitrogen at 300 K and 1 bar (ideal-gas density 0.00112306 g/cm3): the
// method of Chung et al. worked by hand gives 0.0177400 cP; the measured
// value is 0.01789 cP (Lemmon and Jacobsen, Int. J. Thermophys. 25 (2004)
// 21), and Chung et al. claim about 1.5 % for non-polar gases.
TEST(GasViscosity, NitrogenAgainstHandAndMeasuredValues) {
    const DatabaseComponents n2{{rec_nitrogen, 1.0}};
    const double rho = 1.0 * n2.mw[0] / (83.14462618 * 300.0);
    EXPECT_TRUE(near_rel(n2.gas_viscosity_at(300.0, rho), 0.0177400255945, 1e-9));
    EXPECT_TRUE(near_rel(n2.gas_viscosity_at(300.0, rho), 0.01789, 0.02));
}

TEST(GasViscosity, MixingRules) {
    // A component split in two halves is the pure component: the mixing
    // rules reduce to sigma, Tc, M and omega of the component itself.
    const DatabaseComponents one{{rec_methane, 1.0}};
    const DatabaseComponents halves{{rec_methane, 0.5}, {rec_methane, 0.5}};
    EXPECT_TRUE(near_rel(halves.gas_viscosity_at(350.0, 0.02), one.gas_viscosity_at(350.0, 0.02), 1e-12));
    // Methane 0.9 with hydrogen sulfide 0.1 (polar, 0.9 debye) at 300 K and
    // 10 bar, density from its SRK Z 0.980112: hand calculation of the mixing
    // rules and the dense-gas terms (to 1e-8: the pair rule's 1.5858365 is
    // 1.2593^2 rounded).
    const DatabaseComponents mix{{rec_methane, 0.9}, {rec_h2s, 0.1}};
    EXPECT_TRUE(near_rel(mix.gas_viscosity_at(300.0, 0.00729986109946481), 0.0114185688707, 1e-8));
}

TEST(GasViscosity, UndeterminedCases) {
    const DatabaseComponents g{{rec_methane, 0.5}, {rec_nitrogen, 0.5}};
    EXPECT_GT(g.gas_viscosity_at(300.0, 0.01), 0.0);
    EXPECT_EQ(g.gas_viscosity_at(0.0, 0.01), -1.0);
    EXPECT_EQ(g.gas_viscosity_at(300.0, 0.0), -1.0);
    EXPECT_EQ(g.gas_viscosity_at(300.0, 0.01, 0), -1.0);
    EXPECT_EQ(g.gas_viscosity_at(300.0, 0.01, 3), -1.0);  // more components than the arrays hold
    EXPECT_EQ(g.gas_viscosity_at(300.0, 0.01, 16), -1.0);
    for (auto field : {&DatabaseComponents::x, &DatabaseComponents::tc, &DatabaseComponents::vc,
                       &DatabaseComponents::omega}) {
        DatabaseComponents h = g;
        (h.*field)[1] = 0.0;
        EXPECT_EQ(h.gas_viscosity_at(300.0, 0.01), -1.0);
    }
    // A dipole of 0 is a non-polar gas, not missing data.
    DatabaseComponents h = g;
    h.dipole[1] = 0.0;
    EXPECT_GT(h.gas_viscosity_at(300.0, 0.01), 0.0);
    // An input that is not a number gives no number.
    EXPECT_EQ(g.gas_viscosity_at(std::nan(""), 0.01), -1.0);
}

// One component whose mixing rules are exact in binary (V* 64 cm3/mol), so
// that T_r is exactly T / 400.
DatabaseComponents exact_liquid() {
    PropertyRecord r;
    r.crit_press = 40.0;
    r.hbt_class = 1;
    r.hbt_vstar = 0.064;
    r.hbt_omega = 0.1;
    r.hbt_crit_temp = 400.0;
    DatabaseComponents c{};
    c.add(r, 1.0);
    return c;
}

// Propane saturated liquid at 60 deg F: COSTALD worked by hand gives
// 87.031015 cm3/mol at 7.6 bar (just below the correlation's own saturation
// pressure 7.727 bar), 0.506647 g/cm3; the published saturated-liquid
// density is 0.507 g/cm3 (GPA Standard 2145, relative density 0.5070), and
// COSTALD claims a few tenths of a per cent for hydrocarbons.
TEST(LiquidMolarVolume, PropaneAgainstHandAndPublishedValues) {
    const DatabaseComponents propane{{rec_propane, 1.0}};
    const LiquidVolume v = propane.liquid_volume_at(t60f, 7.6);
    EXPECT_FALSE(v.outside_range);
    EXPECT_TRUE(near_rel(v.volume, 87.0310150912, 1e-9));
    const double mw = build_tree_record(rec_propane).mol_weight;
    EXPECT_TRUE(near_rel(mw / v.volume, 0.507, 0.005));
    // Compressed to 100 bar (Tait correction): 83.506215 cm3/mol by hand.
    EXPECT_TRUE(near_rel(propane.liquid_volume_at(t60f, 100.0).volume, 83.5062149636, 1e-9));
}

TEST(LiquidMolarVolume, HankinsonThomsonMixture) {
    // Propane 0.2, n-butane 0.3, n-pentane 0.2, n-hexane 0.2, n-heptane 0.1
    // at 300 K and 20 bar: 111.271143 cm3/mol by hand.
    const DatabaseComponents mix{{rec_propane, 0.2}, {rec_butane, 0.3}, {rec_pentane, 0.2}, {rec_hexane, 0.2},
                           {rec_heptane, 0.1}};
    EXPECT_TRUE(near_rel(mix.liquid_volume_at(300.0, 20.0).volume, 111.271142766, 1e-9));
}

TEST(LiquidMolarVolume, TemperatureRangeAndWarning) {
    const DatabaseComponents c = exact_liquid();
    struct Case { double tr; bool warning; double volume; };
    constexpr Case cases[] = {
        {0.90, false, 31.4710994824},  // hand calculation
        {0.96, true, 34.9023832507},   // warned, still computed
        {1.00, true, 0.0},
        {1.20, true, 0.0},
        {0.25, true, 0.0},
        {0.20, true, 0.0},
    };
    for (const Case& k : cases) {
        const LiquidVolume v = c.liquid_volume_at(k.tr * 400.0, 200.0);
        EXPECT_EQ(v.outside_range, k.warning) << k.tr;
        if (k.volume > 0)
            EXPECT_TRUE(near_rel(v.volume, k.volume, 1e-9)) << k.tr;
        else
            EXPECT_EQ(v.volume, 0.0) << k.tr;
    }
    // Near the critical point and far below the saturation pressure B + P is
    // negative: the logarithm of the Tait ratio is no number, so no volume.
    EXPECT_EQ(c.liquid_volume_at(0.96 * 400.0, 50.0).volume, -1.0);
    // Water and methanol half and half at 550 deg F lie above the mixture's
    // pseudo-critical temperature: 0 with the warning, not a number from the
    // pressure correction.
    const DatabaseComponents wm{{rec_water, 0.5}, {rec_methanol, 0.5}};
    const LiquidVolume v = wm.liquid_volume_at((550.0 + 459.67) / 1.8, 100.0);
    EXPECT_TRUE(v.outside_range);
    EXPECT_EQ(v.volume, 0.0);
}

TEST(LiquidMolarVolume, TaitRatioIsCappedAtFive) {
    // At a million bar the ratio (B + P) / (B + Ps) is far above 5: the
    // volume is Vs (1 - C ln 5), 74.219650 cm3/mol by hand for propane at 60 F.
    const DatabaseComponents propane{{rec_propane, 1.0}};
    EXPECT_TRUE(near_rel(propane.liquid_volume_at(t60f, 1e6).volume, 74.2196504902, 1e-9));
    EXPECT_EQ(propane.liquid_volume_at(t60f, 1e6).volume, propane.liquid_volume_at(t60f, 1e9).volume);
}

TEST(LiquidMolarVolume, UndeterminedCases) {
    const DatabaseComponents base{{rec_propane, 0.5}, {rec_butane, 0.5}};
    EXPECT_GT(base.liquid_volume_at(300.0, 20.0).volume, 0.0);
    EXPECT_EQ(base.liquid_volume_at(0.0, 20.0).volume, -1.0);
    EXPECT_EQ(base.liquid_volume_at(300.0, 0.0).volume, -1.0);
    EXPECT_EQ(base.liquid_volume_at(300.0, 20.0, 0).volume, -1.0);
    EXPECT_EQ(base.liquid_volume_at(300.0, 20.0, 16).volume, -1.0);
    for (auto field : {&DatabaseComponents::x, &DatabaseComponents::pc, &DatabaseComponents::vstar,
                       &DatabaseComponents::omega_h, &DatabaseComponents::tc_h}) {
        DatabaseComponents c = base;
        (c.*field)[1] = 0.0;
        const LiquidVolume v = c.liquid_volume_at(300.0, 20.0);
        EXPECT_EQ(v.volume, -1.0);
        EXPECT_FALSE(v.outside_range);  // missing data is not a range warning
    }
    DatabaseComponents c = base;
    c.cls[0] = 0;
    EXPECT_EQ(c.liquid_volume_at(300.0, 20.0).volume, -1.0);
}

TEST(LiquidViscosity, EquationsAndLucasCorrection) {
    // n-Hexane at 300 K: saturated 0.287947 cP from its code-3 equation; at
    // 200 bar with the Lucas correction 0.371062 cP (hand calculation).
    const DatabaseComponents hexane = DatabaseComponents{{rec_hexane, 1.0}}.at_temperature(300.0);
    EXPECT_TRUE(near_rel(hexane.liquid_viscosity_at(300.0, 200.0), 0.37106183987, 1e-9));
    // At its own vapour pressure the correction vanishes.
    EXPECT_TRUE(near_rel(hexane.liquid_viscosity_at(300.0, hexane.pv_psia[0] * 0.06894757), 0.287947231766, 1e-9));

    // The other two equations, a pure component each at 300 K and its own
    // vapour pressure: A T^B and exp(A + B/T).
    DatabaseComponents one = DatabaseComponents{{rec_hexane, 1.0}}.at_temperature(300.0);
    const double at_pv = one.pv_psia[0] * 0.06894757;
    one.visc_eq[0] = 1, one.visc_a[0] = 2.0, one.visc_b[0] = -0.5, one.visc_c[0] = 0, one.visc_d[0] = 0;
    EXPECT_TRUE(near_rel(one.liquid_viscosity_at(300.0, at_pv), 2.0 / std::sqrt(300.0), 1e-12));
    one.visc_eq[0] = 2, one.visc_a[0] = -3.0, one.visc_b[0] = 600.0;
    EXPECT_TRUE(near_rel(one.liquid_viscosity_at(300.0, at_pv), std::exp(-1.0), 1e-12));
    // Code 4 is no equation: the component adds 0 cP to the average.
    DatabaseComponents two = DatabaseComponents{{rec_hexane, 0.5}, {rec_hexane, 0.5}}.at_temperature(300.0);
    two.visc_eq[1] = 4;
    EXPECT_TRUE(near_rel(two.liquid_viscosity_at(300.0, 200.0), 0.5 * 0.37106183987, 1e-9));
}

// Propane 0.3 with n-decane 0.7 at 300 K and 5 bar: propane's own vapour
// pressure (10.0 bar) is above the pressure, so it keeps its saturated
// 0.0943873 cP (the correction would raise a negative number to a real
// power); n-decane is corrected to 0.835655 cP.  0.613275 cP by hand.
TEST(LiquidViscosity, NoCorrectionAboveTheComponentsVaporPressure) {
    const DatabaseComponents mix = DatabaseComponents{{rec_propane, 0.3}, {rec_decane, 0.7}}.at_temperature(300.0);
    EXPECT_TRUE(near_rel(mix.liquid_viscosity_at(300.0, 5.0), 0.6132746335931, 1e-9));
    // Above its critical temperature (T_r 1.01) a component keeps its saturated value too.
    DatabaseComponents hot = DatabaseComponents{{rec_hexane, 1.0}}.at_temperature(300.0);
    hot.tr[0] = 1.01;
    const double mu_s =
        std::exp(hot.visc_a[0] + hot.visc_b[0] / 300.0 + hot.visc_c[0] * 300.0 + hot.visc_d[0] * 300.0 * 300.0);
    EXPECT_TRUE(near_rel(hot.liquid_viscosity_at(300.0, 200.0), mu_s, 1e-12));
}

TEST(LiquidViscosity, UndeterminedCases) {
    const DatabaseComponents base = DatabaseComponents{{rec_hexane, 0.5}, {rec_heptane, 0.5}}.at_temperature(300.0);
    EXPECT_GT(base.liquid_viscosity_at(300.0, 10.0), 0.0);
    EXPECT_EQ(base.liquid_viscosity_at(0.0, 10.0), -1.0);
    EXPECT_EQ(base.liquid_viscosity_at(300.0, 0.0), -1.0);
    EXPECT_EQ(base.liquid_viscosity_at(300.0, 10.0, 0), -1.0);
    EXPECT_EQ(base.liquid_viscosity_at(300.0, 10.0, 16), -1.0);
    for (auto field : {&DatabaseComponents::x, &DatabaseComponents::omega, &DatabaseComponents::tr,
                       &DatabaseComponents::pc, &DatabaseComponents::pv_psia}) {
        DatabaseComponents c = base;
        (c.*field)[1] = 0.0;
        EXPECT_EQ(c.liquid_viscosity_at(300.0, 10.0), -1.0);
    }
    DatabaseComponents c = base;
    c.visc_eq[0] = 0;
    EXPECT_EQ(c.liquid_viscosity_at(300.0, 10.0), -1.0);
    c = base;
    c.visc_a[1] = c.visc_b[1] = c.visc_c[1] = c.visc_d[1] = 0.0;
    EXPECT_EQ(c.liquid_viscosity_at(300.0, 10.0), -1.0);
}

TEST(MoleAverage, SumsOverTheComponents) {
    const double x[] = {0.5, 0.25, 0.25};
    const double v[] = {16.0, 30.0, -2.0};
    EXPECT_DOUBLE_EQ(mole_average(3, x, v), 15.0);
    EXPECT_DOUBLE_EQ(mole_average(2, x, v), 15.5);
    EXPECT_EQ(mole_average(0, x, v), 0.0);
    EXPECT_EQ(mole_average(4, x, v), 0.0);
}

}  // namespace
