// IAPWS-IF97 checked against itself: the backward equations invert the
// forward ones within their stated tolerances, the saturation line inverts
// itself, the isentropic exponent agrees with a numerical derivative of the
// basic equations, the regions meet within their published inconsistencies,
// and the region 3 density iteration finds the root of its own branch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "steam/if97.h"

namespace {

using namespace if97;

// Tolerances of the backward equations (R7-97, SR3-03): 25 mK in T, 1e-4 in v.
constexpr double backward_T_tolerance = 0.025;  // K
constexpr double backward_v_tolerance = 1e-4;   // relative

// Calls f(p, T) over a grid of (p, T) in [p_lo, p_hi] x [T_lo, T_hi] whose
// pressures are spaced evenly in ln p.
void over_grid(double p_lo, double p_hi, int np, double T_lo, double T_hi, int nt,
               const std::function<void(double, double)>& f) {
    for (int i = 0; i <= np; ++i) {
        const double p = p_lo * std::pow(p_hi / p_lo, static_cast<double>(i) / np);
        for (int j = 0; j <= nt; ++j) f(p, T_lo + (T_hi - T_lo) * j / nt);
    }
}

// ---- Backward equations ----

TEST(If97Backward, Region1RoundTrip) {
    double worst_h = 0.0, worst_s = 0.0, worst_exact = 0.0;
    over_grid(psat_T_min, p_max, 60, T_min, T_13, 70, [&](double p, double T) {
        if (region_of(p, T) != 1) return;
        const Properties x = region1(p, T);
        worst_h = std::fmax(worst_h, std::fabs(region1_T_ph(p, x.h) - T));
        worst_s = std::fmax(worst_s, std::fabs(region1_T_ps(p, x.s) - T));
        const StateResult e = state_ph(p, x.h);
        ASSERT_EQ(e.status, Status::ok) << p << " MPa " << T << " K";
        worst_exact = std::fmax(worst_exact, std::fabs(e.state.phase.T - T));
    });
    EXPECT_LE(worst_h, backward_T_tolerance);
    EXPECT_LE(worst_s, backward_T_tolerance);
    EXPECT_GT(worst_h, 1e-3);  // the backward equation alone is no exact inverse
    EXPECT_LE(worst_exact, 1e-8);
}

TEST(If97Backward, Region2RoundTripInEachSubregion) {
    double worst_h = 0.0, worst_s = 0.0, worst_exact = 0.0;
    int seen[3] = {0, 0, 0};
    over_grid(1e-3, p_max, 80, T_min, T_25, 100, [&](double p, double T) {
        if (region_of(p, T) != 2) return;
        const Properties x = region2(p, T);
        ++seen[region2_ph_subregion(p, x.h) - 'a'];
        worst_h = std::fmax(worst_h, std::fabs(region2_T_ph(p, x.h) - T));
        worst_s = std::fmax(worst_s, std::fabs(region2_T_ps(p, x.s) - T));
        const StateResult e = state_ps(p, x.s);
        ASSERT_EQ(e.status, Status::ok) << p << " MPa " << T << " K";
        EXPECT_EQ(e.state.region, 2);
        worst_exact = std::fmax(worst_exact, std::fabs(e.state.phase.T - T));
    });
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_LE(worst_h, backward_T_tolerance);
    EXPECT_LE(worst_s, backward_T_tolerance);
    EXPECT_LE(worst_exact, 1e-8);
}

TEST(If97Backward, Region3RoundTripOfTemperatureAndVolume) {
    double worst_T = 0.0, worst_v = 0.0, worst_exact = 0.0;
    int seen = 0;
    over_grid(16.6, p_max, 50, T_13 + 0.05, T_B23_max, 120, [&](double p, double T) {
        if (region_of(p, T) != 3) return;
        const StateResult r = state_pT(p, T);
        ASSERT_EQ(r.status, Status::ok);
        const Properties& x = r.state.phase;
        ++seen;
        worst_T = std::fmax(worst_T, std::fabs(region3_T_ph(p, x.h) - T));
        worst_T = std::fmax(worst_T, std::fabs(region3_T_ps(p, x.s) - T));
        worst_v = std::fmax(worst_v, std::fabs(region3_v_ph(p, x.h) / x.v - 1.0));
        worst_v = std::fmax(worst_v, std::fabs(region3_v_ps(p, x.s) / x.v - 1.0));
        const StateResult e = state_ph(p, x.h);
        ASSERT_EQ(e.status, Status::ok) << p << " MPa " << T << " K";
        EXPECT_EQ(e.state.region, 3);
        worst_exact = std::fmax(worst_exact, std::fabs(e.state.phase.T - T));
    });
    EXPECT_GT(seen, 1000);
    EXPECT_LE(worst_T, backward_T_tolerance);
    EXPECT_LE(worst_v, backward_v_tolerance);
    EXPECT_LE(worst_exact, 1e-7);
}

// Region 5 has no backward equation: (p, h) is solved from 1073.15 K.
TEST(If97Backward, Region5AndWetStatesFromEnthalpyAndEntropy) {
    for (const double p : {0.01, 1.0, 30.0, 50.0}) {
        for (const double T : {1100.0, 1600.0, 2273.0}) {
            const Properties x = region5(p, T);
            const StateResult h = state_ph(p, x.h), s = state_ps(p, x.s);
            ASSERT_EQ(h.status, Status::ok);
            ASSERT_EQ(s.status, Status::ok);
            EXPECT_EQ(h.state.region, 5);
            EXPECT_NEAR(h.state.phase.T, T, 1e-8);
            EXPECT_NEAR(s.state.phase.T, T, 1e-8);
        }
    }
    // Wet states: the quality comes back, below and above 623.15 K.
    for (const double p : {0.01, 1.0, 10.0, 18.0, 21.5}) {
        for (const double q : {0.1, 0.5, 0.9}) {
            const StateResult wet = saturated_at_p(p, q);
            ASSERT_EQ(wet.status, Status::ok);
            const StateResult back = state_ph(p, wet.state.phase.h);
            ASSERT_EQ(back.status, Status::ok) << p << " MPa, x " << q;
            EXPECT_EQ(back.state.region, 4);
            EXPECT_NEAR(back.state.quality, q, 1e-12);
            EXPECT_NEAR(state_ps(p, wet.state.phase.s).state.quality, q, 1e-12);
        }
    }
    // Outside the formulation: no state.
    EXPECT_EQ(state_ph(0.1, -100.0).status, Status::out_of_range);
    EXPECT_EQ(state_ph(60.0, 6000.0).status, Status::out_of_range);
    EXPECT_EQ(state_ph(120.0, 2000.0).status, Status::out_of_range);
}

// ---- Saturation line ----

TEST(If97Saturation, LineInvertsItself) {
    double worst_T = 0.0, worst_p = 0.0;
    for (int i = 0; i <= 4000; ++i) {
        const double T = T_min + (Tc - T_min) * i / 4000.0;
        worst_T = std::fmax(worst_T, std::fabs(Tsat(psat(T)) / T - 1.0));
        const double p = psat_T_min * std::pow(pc / psat_T_min, i / 4000.0);
        worst_p = std::fmax(worst_p, std::fabs(psat(Tsat(p)) / p - 1.0));
    }
    EXPECT_LE(worst_T, 5e-14);
    EXPECT_LE(worst_p, 1e-12);
    EXPECT_NEAR(psat(T_min), psat_T_min, 1e-15);
    EXPECT_NEAR(psat(Tc), pc, 1e-9);
    EXPECT_NEAR(psat(T_13), 16.52916425260448, 1e-12);
}

// ---- Isentropic exponent ----

// kappa = -(v/p)(dp/dv)_s from central differences of the basic equations:
// in (p, T) (dv/dp)_s = (dv/dp)_T - (dv/dT)_p (ds/dp)_T / (ds/dT)_p; in
// (rho, T) (dp/drho)_s = (dp/drho)_T - (dp/dT)_rho (ds/drho)_T / (ds/dT)_rho.
double numerical_kappa_gibbs(Properties (*region)(double, double), double p, double T) {
    const double dp = 1e-5 * p, dT = 1e-5 * T;
    const Properties pp = region(p + dp, T), pm = region(p - dp, T);
    const Properties tp = region(p, T + dT), tm = region(p, T - dT);
    const double dv_dp = (pp.v - pm.v) / (2 * dp), dv_dT = (tp.v - tm.v) / (2 * dT);
    const double ds_dp = (pp.s - pm.s) / (2 * dp), ds_dT = (tp.s - tm.s) / (2 * dT);
    const double dv_dp_s = dv_dp - dv_dT * ds_dp / ds_dT;
    return -region(p, T).v / (p * dv_dp_s);
}

double numerical_kappa_region3(double rho, double T) {
    const double dr = 1e-5 * rho, dT = 1e-5 * T;
    const Properties rp = region3(rho + dr, T), rm = region3(rho - dr, T);
    const Properties tp = region3(rho, T + dT), tm = region3(rho, T - dT);
    const double dp_dr = (rp.p - rm.p) / (2 * dr), dp_dT = (tp.p - tm.p) / (2 * dT);
    const double ds_dr = (rp.s - rm.s) / (2 * dr), ds_dT = (tp.s - tm.s) / (2 * dT);
    return rho / region3(rho, T).p * (dp_dr - dp_dT * ds_dr / ds_dT);
}

TEST(If97Kappa, AgreesWithANumericalDerivativeOfTheBasicEquation) {
    struct Case {
        int region;
        double p, T;
    };
    const Case cases[] = {
        {1, 0.1, 298.15}, {1, 3, 300}, {1, 80, 500}, {1, 20, 620},     {2, 0.0035, 300}, {2, 1, 500},
        {2, 1.13, 460},   {2, 30, 700}, {2, 90, 1000}, {3, 25, 650},   {3, 22.2, 647.5}, {3, 50, 700},
        {3, 20, 640},     {5, 0.5, 1500}, {5, 30, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " MPa " << c.T << " K");
        const StateResult r = state_pT(c.p, c.T);
        ASSERT_EQ(r.status, Status::ok);
        ASSERT_EQ(r.state.region, c.region);
        const Properties& x = r.state.phase;
        const double numeric = c.region == 1   ? numerical_kappa_gibbs(region1, c.p, c.T)
                               : c.region == 2 ? numerical_kappa_gibbs(region2, c.p, c.T)
                               : c.region == 5 ? numerical_kappa_gibbs(region5, c.p, c.T)
                                               : numerical_kappa_region3(x.rho, c.T);
        EXPECT_NEAR(r.state.kappa / numeric, 1.0, 1e-6);
        // kappa = rho w^2 / p, with p in Pa.
        EXPECT_NEAR(r.state.kappa, x.rho * x.w * x.w / (c.p * 1e6), 1e-12 * r.state.kappa);
    }
}

// The isentropic exponent is not cp/cv (they agree only for an ideal gas).
TEST(If97Kappa, IsNotTheRatioOfHeatCapacities) {
    const StateResult r = state_pT(1.0, 500.0);
    EXPECT_NEAR(r.state.kappa, 1.30056, 5e-6);
    EXPECT_NEAR(r.state.phase.cp / r.state.phase.cv, 1.36492, 5e-6);
    const StateResult sat = saturated_at_p(1.0, 1.0);
    EXPECT_NEAR(sat.state.phase.T, 453.035632, 1e-6);
    EXPECT_NEAR(sat.state.kappa, 1.2910, 5e-5);
    EXPECT_NEAR(state_pT(0.1, 298.15).state.kappa, 2.24e4, 0.01e4);
}

// ---- Region boundaries ----

// The regions do not meet exactly.  The bounds are the inconsistencies of
// the formulation along each boundary (about 2.8e-5 in v and 0.03 kJ/kg in
// h between regions 1 and 3, 1.8e-4 and 0.13 kJ/kg along B23, 1.2e-4, 0.09
// kJ/kg and 7e-4 in cp between regions 2 and 5), rounded up to what these
// dense grids meet; a wrong coefficient shows up far beyond them.
TEST(If97Boundaries, Regions1And3At623K) {
    double worst_v = 0.0, worst_h = 0.0;
    for (double p = 16.6; p <= 100.0; p += 0.2) {
        const Properties a = region1(p, T_13);
        const DensitySolution d = region3_density(p, T_13, Branch::liquid, region3_subregion(p, T_13));
        const Properties b = region3(d.rho, T_13);
        ASSERT_NEAR(b.p / p, 1.0, 1e-11);
        worst_v = std::fmax(worst_v, std::fabs(a.v / b.v - 1.0));
        worst_h = std::fmax(worst_h, std::fabs(a.h - b.h));
    }
    EXPECT_LE(worst_v, 4e-5);
    EXPECT_LE(worst_h, 0.035);
}

TEST(If97Boundaries, Regions2And3AlongB23) {
    double worst_v = 0.0, worst_h = 0.0;
    for (double T = 650.0; T <= T_B23_max; T += 0.5) {
        const double p = b23_pressure(T);
        const Properties a = region2(p, T);
        const DensitySolution d = region3_density(p, T, Branch::single, region3_subregion(p, T));
        const Properties b = region3(d.rho, T);
        ASSERT_NEAR(b.p / p, 1.0, 1e-11);
        worst_v = std::fmax(worst_v, std::fabs(a.v / b.v - 1.0));
        worst_h = std::fmax(worst_h, std::fabs(a.h - b.h));
    }
    EXPECT_LE(worst_v, 2e-4);
    EXPECT_LE(worst_h, 0.14);
    // B23 starts on the saturation line at 623.15 K and its two forms agree.
    EXPECT_NEAR(b23_pressure(T_13), psat(T_13), 2e-11);
    EXPECT_NEAR(b23_temperature(b23_pressure(700.0)), 700.0, 1e-9);
}

TEST(If97Boundaries, Regions2And5At1073K) {
    double worst_v = 0.0, worst_h = 0.0, worst_cp = 0.0;
    for (double p = 0.001; p <= p_max5; p *= 1.05) {
        const Properties a = region2(p, T_25), b = region5(p, T_25);
        worst_v = std::fmax(worst_v, std::fabs(a.v / b.v - 1.0));
        worst_h = std::fmax(worst_h, std::fabs(a.h - b.h));
        worst_cp = std::fmax(worst_cp, std::fabs(a.cp / b.cp - 1.0));
    }
    EXPECT_LE(worst_v, 1.3e-4);
    EXPECT_LE(worst_h, 0.1);
    EXPECT_LE(worst_cp, 8e-4);
}

// The saturated states at 623.15 K from regions 1 and 2 and from region 3.
TEST(If97Boundaries, SaturatedStatesAt623K) {
    const double p = psat(T_13);
    const Properties l12 = region1(p, T_13), v12 = region2(p, T_13);
    EXPECT_NEAR(l12.v, 0.00174007055, 0.5e-11);
    EXPECT_NEAR(l12.h, 1670.8582, 0.5e-4);
    EXPECT_NEAR(v12.v, 0.00880093193, 0.5e-11);
    EXPECT_NEAR(v12.h, 2563.5920, 0.5e-4);
    const Properties l3 = region3(region3_saturated_density(p, T_13, true).rho, T_13);
    const Properties v3 = region3(region3_saturated_density(p, T_13, false).rho, T_13);
    EXPECT_NEAR(l3.v, 0.00174012791, 0.5e-11);
    EXPECT_NEAR(l3.h, 1670.8889, 0.5e-4);
    EXPECT_NEAR(v3.v, 0.00880183251, 0.5e-11);
    EXPECT_NEAR(v3.h, 2563.6307, 0.5e-4);
    // On the line the states come from regions 1 and 2; just above, from region 3.
    EXPECT_EQ(saturated_at_T(T_13, 0.0).state.phase.v, l12.v);
    EXPECT_NEAR(saturated_at_T(T_13 + 1e-9, 0.0).state.phase.v, l3.v, 1e-13);
}

// ---- Region 3 density ----

// Each SR5-05 start value lies within the accuracy of its subregion's
// equation, which shows that each state picks its own subregion, and the
// iteration then reaches the root.
TEST(If97Region3, StartValuesAndRootsOverTheRegion) {
    double worst_start[3] = {0.0, 0.0, 0.0};  // 3a..3t, 3u..3x, 3y and 3z
    double worst_residual = 0.0;
    int most_steps = 0;
    over_grid(16.6, p_max, 90, T_13 + 0.01, T_B23_max, 300, [&](double p, double T) {
        if (region_of(p, T) != 3) return;
        const DensitySolution d = region3_density(p, T);
        const char sub = d.start_subregion;
        const int group = sub <= 't' ? 0 : sub <= 'x' ? 1 : 2;
        const double start = region3_subregion_volume(sub, p, T) * d.rho;
        worst_start[group] = std::fmax(worst_start[group], std::fabs(start - 1.0));
        worst_residual = std::fmax(worst_residual, std::fabs(region3_pressure(d.rho, T).p / p - 1.0));
        most_steps = std::max(most_steps, d.steps);
    });
    // And densely around the critical point, where the near-critical subregions lie.
    over_grid(21.05, 22.5, 60, 640.0, 650.0, 400, [&](double p, double T) {
        if (region_of(p, T) != 3 || (T < Tc && std::fabs(p / psat(T) - 1.0) < 1e-6)) return;
        const DensitySolution d = region3_density(p, T);
        const char sub = d.start_subregion;
        const int group = sub <= 't' ? 0 : sub <= 'x' ? 1 : 2;
        worst_start[group] = std::fmax(worst_start[group], std::fabs(region3_subregion_volume(sub, p, T) * d.rho - 1.0));
        worst_residual = std::fmax(worst_residual, std::fabs(region3_pressure(d.rho, T).p / p - 1.0));
    });
    EXPECT_LE(worst_start[0], 1e-5);
    EXPECT_LE(worst_start[1], 1e-3);
    EXPECT_LE(worst_start[2], 2e-2);  // 3y and 3z, hard by the critical point
    EXPECT_LE(worst_residual, 2e-12);
    EXPECT_LE(most_steps, 4);  // away from the critical point Newton alone does it
}

// Both phases on the saturation line above 623.15 K: each on its own side of
// the critical density, on a rising part of the isotherm; two Newton steps
// from the start value are enough to 1e-10 up to 646 K.
TEST(If97Region3, SaturatedLiquidAndVapourOnTheirBranches) {
    for (double T = T_13 + 0.01; T < Tc; T += 0.0731) {
        SCOPED_TRACE(T);
        const double p = psat(T);
        const StateResult l = saturated_at_T(T, 0.0), v = saturated_at_T(T, 1.0);
        ASSERT_EQ(l.status, Status::ok);
        ASSERT_EQ(v.status, Status::ok);
        const double rl = l.state.phase.rho, rv = v.state.phase.rho;
        EXPECT_GT(rl, rhoc);
        EXPECT_LT(rv, rhoc);
        EXPECT_GT(region3_pressure(rl, T).dp_drho, 0.0);
        EXPECT_GT(region3_pressure(rv, T).dp_drho, 0.0);
        EXPECT_LE(std::fabs(region3_pressure(rl, T).p / p - 1.0), 1e-12);
        EXPECT_LE(std::fabs(region3_pressure(rv, T).p / p - 1.0), 1e-12);
        if (T <= 646.0) {
            for (const bool liquid : {true, false}) {
                const DensitySolution two = region3_density(p, T, liquid ? Branch::liquid : Branch::vapour,
                                                            region3_saturation_subregion(p, liquid), 2);
                EXPECT_LE(std::fabs(region3_pressure(two.rho, T).p / p - 1.0), 1e-10);
            }
        }
    }
    // At the critical point the phases are one.
    const StateResult c = saturated_at_p(pc, 1.0);
    ASSERT_EQ(c.status, Status::ok);
    EXPECT_EQ(c.state.phase.rho, rhoc);
}

// cp = cv + T (dp/dT)^2 / (rho^2 (dp/drho)_T) is defined only where the
// isotherm rises.  At the critical point (dp/drho)_T of region 3 is zero to
// a hair (about -1e-12 by rounding), and inside the two-phase dome it is
// negative: cp is NaN there, however the state is asked for, while cv, w and
// kappa stay.  Just above Tc cp is large but defined.
TEST(If97Region3, HeatCapacityOnlyWhereTheIsothermRises) {
    const StateResult critical[] = {
        saturated_at_T(Tc, 0.0), saturated_at_T(Tc, 1.0), saturated_at_p(pc, 1.0),
        state_ph(pc, 2087.5468), state_ps(pc, 4.41202),
    };
    for (const StateResult& r : critical) {
        SCOPED_TRACE(testing::Message() << "T " << r.state.phase.T << " rho " << r.state.phase.rho);
        ASSERT_EQ(r.status, Status::ok);
        EXPECT_TRUE(std::isnan(r.state.phase.cp)) << r.state.phase.cp;
        EXPECT_NEAR(r.state.phase.cv, 4.5387, 1e-3);
        EXPECT_NEAR(r.state.phase.w, 314.56, 0.01);
        EXPECT_NEAR(r.state.kappa, 1.4440, 1e-3);
    }
    EXPECT_TRUE(std::isnan(region3(rhoc, Tc - 0.01).cp));  // inside the dome
    EXPECT_GT(region3(rhoc, Tc + 0.01).cp, 7e4);
}

// ---- Range ----

TEST(If97Range, RegionsOfPressureAndTemperature) {
    struct Case {
        double p, T;
        int region;
    };
    const Case cases[] = {
        {0.1, 273.15, 1},  {0.1, 273.14, 0}, {100.0, 623.15, 1}, {100.1, 500.0, 0}, {0.001, 300.0, 2},
        {psat(400.0), 400.0, 1}, {psat(400.0) * 0.999, 400.0, 2}, {b23_pressure(700.0), 700.0, 2},
        {b23_pressure(700.0) * 1.001, 700.0, 3}, {100.0, 863.15, 2}, {30.0, 1073.15, 2}, {30.0, 1073.16, 5},
        {50.0, 2273.15, 5}, {50.1, 1500.0, 0}, {10.0, 2273.2, 0}, {0.0, 400.0, 0}, {-1.0, 400.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(region_of(c.p, c.T), c.region) << c.p << " MPa " << c.T << " K";
    EXPECT_EQ(state_pT(120.0, 500.0).status, Status::out_of_range);
    EXPECT_EQ(saturated_at_T(Tc + 0.01, 1.0).status, Status::out_of_range);
    EXPECT_EQ(saturated_at_p(pc * 1.001, 1.0).status, Status::out_of_range);
    EXPECT_EQ(saturated_at_p(1.0, 1.5).status, Status::out_of_range);
    // On the saturation line the liquid, or the vapour when asked for.
    const double p400 = psat(400.0);
    EXPECT_EQ(state_pT(p400, 400.0).state.region, 1);
    EXPECT_EQ(state_pT(p400, 400.0, true).state.region, 2);
    EXPECT_EQ(state_pT(p400, 400.0, true).state.phase.rho, region2(p400, 400.0).rho);
    const double p640 = psat(640.0);
    EXPECT_GT(state_pT(p640, 640.0).state.phase.rho, rhoc);
    EXPECT_LT(state_pT(p640, 640.0, true).state.phase.rho, rhoc);
}

}  // namespace
