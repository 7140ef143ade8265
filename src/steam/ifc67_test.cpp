// Check values of the IFC-67 routines in English units (regression values of
// the formulation computed in double precision) and of the 1985 IAPS
// viscosity.  Each expected value is written with the digits it was given
// with; it must be met to half a unit in its last digit (about 1e-8 relative).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"
#include "steam/steam_properties.h"

namespace {

using namespace ifc67;

// Half a unit in the last written digit of `text`, plus a little for the
// rounding of the written value itself.
double printed_tolerance(std::string_view text) {
    const auto dot = text.find('.');
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals) * 1.02;
}

::testing::AssertionResult matches_printed(double actual, std::string_view text) {
    const double expected = std::strtod(std::string(text).c_str(), nullptr);
    const double tol = printed_tolerance(text);
    if (std::isfinite(actual) && std::fabs(actual - expected) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << std::setprecision(12) << actual << ", expected " << text << " +- " << tol;
}

class Ifc67Test : public ::testing::Test {
protected:
    void SetUp() override { steam_init(ctx); }
    void TearDown() override { EXPECT_FALSE(steam_failed(ctx)) << ctx.error.routine; }
    SteamContext ctx;
};

TEST_F(Ifc67Test, SaturationPressure) {
    struct Case { double t; std::string_view psat; };
    constexpr Case cases[] = {
        {32.018, "0.08865351"}, {100, "0.9492355"}, {212, "14.695987"}, {400, "247.25940"},
        {600, "1543.2192"},     {700, "3094.3291"}, {705.47, "3208.2348"},
    };
    for (const Case& c : cases) EXPECT_TRUE(matches_printed(sat_pressure(ctx, c.t), c.psat)) << c.t;
    EXPECT_EQ(sat_pressure(ctx, crit_temp_f), crit_pressure);  // betaK(1) = 1 exactly
}

TEST_F(Ifc67Test, SaturationPressureDerivativeIsAnalytic) {
    for (double t : {32.5, 100.0, 300.0, 500.0, 650.0, 700.0, 705.0}) {
        const double d = 1e-4;
        const double numeric = (sat_pressure(ctx, t + d) - sat_pressure(ctx, t - d)) / (2 * d);
        sat_pressure(ctx, t);
        EXPECT_NEAR(ctx.dpsat_dt, numeric, 1e-7 * numeric) << t;
    }
}

TEST_F(Ifc67Test, SaturationTemperature) {
    struct Case { double p; std::string_view tsat; };
    constexpr Case cases[] = {
        {1.0, "101.73686"}, {14.696, "212.00005"}, {100, "327.82283"},
        {1000, "544.58051"}, {2000, "635.80275"},  {3000, "695.32685"},
    };
    for (const Case& c : cases) {
        const double t = sat_temperature(ctx, c.p);
        // The iteration stops within 0.0001 psi of the pressure.
        EXPECT_LE(std::fabs(sat_pressure(ctx, t) - c.p), 1e-4) << c.p;
        EXPECT_LT(ctx.sat_temperature_steps, 199) << c.p;
        const double allowed = 1e-4 / ctx.dpsat_dt + printed_tolerance(c.tsat);
        EXPECT_NEAR(t, std::strtod(std::string(c.tsat).c_str(), nullptr), allowed) << c.p;
    }
}

// Over the whole line, from Psat(32 deg F) to the critical pressure: within
// 0.0001 psi of the pressure, rising with it, in a few Newton steps from the
// Clausius-Clapeyron start (the secant from the ends of the range took up to 62).
TEST_F(Ifc67Test, SaturationTemperatureAcrossTheLine) {
    double last = 0.0;
    for (int i = 0; i <= 2000; ++i) {
        const double p = std::min(sat_min_pressure() * std::pow(crit_pressure / sat_min_pressure(), i / 2000.0),
                                  crit_pressure);
        const double t = sat_temperature(ctx, p);
        ASSERT_EQ(sat_temp_in_range(t), 1) << p;
        EXPECT_LE(std::fabs(sat_pressure(ctx, t) - p), 1e-4) << p;
        EXPECT_LE(ctx.sat_temperature_steps, 3) << p;
        EXPECT_GT(t, last) << p;
        last = t;
    }
}

// The context remembers the last saturation temperature and the last
// sub-region 2 point; calls interleaved on one context give exactly what a
// fresh context gives for each call.
TEST_F(Ifc67Test, RememberedResultsAreTheResultsOfTheCall) {
    struct Call {
        char routine;  // 'T' sat_temperature, 'V' VPT2, 'H' HPT2, 'S' SPT2
        double p, t;
    };
    const Call calls[] = {
        {'T', 150.0, 0}, {'V', 150.0, 400.0}, {'H', 150.0, 400.0}, {'T', 14.696, 0}, {'S', 150.0, 400.0},
        {'V', 14.696, 300.0}, {'T', 150.0, 0}, {'H', 150.0, 400.0}, {'S', 14.696, 300.0}, {'V', 150.0, 400.0},
        {'H', 150.0, 400.5}, {'T', 14.696, 0}, {'V', 150.0, 400.5},
    };
    auto call = [](SteamContext& c, const Call& k) {
        switch (k.routine) {
        case 'T': return sat_temperature(c, k.p);
        case 'V': return VPT2(c, k.p, k.t);
        case 'H': return HPT2(c, k.p, k.t);
        default: return SPT2(c, k.p, k.t);
        }
    };
    for (const Call& k : calls) {
        SteamContext fresh;
        steam_init(fresh);
        const double want = call(fresh, k);
        EXPECT_EQ(call(ctx, k), want) << k.routine << " " << k.p << " " << k.t;
        if (k.routine == 'T') {
            EXPECT_EQ(ctx.temperature, want) << k.p;
        }
    }
}

TEST_F(Ifc67Test, SaturationTemperatureAtCriticalPressureNeedsNoStep) {
    EXPECT_EQ(sat_temperature(ctx, 3208.234758592228), 705.47);
    EXPECT_EQ(ctx.sat_temperature_steps, 0);
}

TEST_F(Ifc67Test, SaturationRange) {
    EXPECT_EQ(sat_temp_in_range(32.0), 1);
    EXPECT_EQ(sat_temp_in_range(705.47), 1);
    EXPECT_EQ(sat_temp_in_range(31.99), 0);
    EXPECT_EQ(sat_temp_in_range(705.5), 0);
    EXPECT_EQ(sat_pressure_in_range(crit_pressure), 1);
    EXPECT_EQ(sat_pressure_in_range(crit_pressure + 1e-9), 0);
    // The lowest saturation pressure is Psat(32 deg F): below it no
    // temperature of the saturation range answers.
    EXPECT_EQ(sat_pressure_in_range(0.0886), 1);
    EXPECT_EQ(sat_pressure_in_range(0.0885), 0);
    EXPECT_EQ(sat_pressure_in_range(0.01), 0);
    EXPECT_LE(sat_min_pressure(), sat_pressure(ctx, 32.0));
    EXPECT_NEAR(sat_min_pressure(), sat_pressure(ctx, 32.0), 1e-6);
    EXPECT_EQ(sat_pressure(ctx, 31.0), 0.0);
    EXPECT_EQ(sat_temperature(ctx, 4000.0), 0.0);
}

// Single-phase states from (p, t): sub-region 1, 2, 3 (vapour side, just
// above the L-line, dense) and 4 (liquid 662 to 705.47 deg F).
struct StateCase {
    int region;
    double p, t;
    std::string_view v, h, s;
};
constexpr StateCase state_cases[] = {
    {1, 14.696, 60, "0.01603243", "28.10045", "0.05549964"},
    {1, 1000, 200, "0.01658181", "170.32969", "0.29280444"},
    {1, 3000, 500, "0.01994968", "487.52426", "0.67957824"},
    {1, 5000, 600, "0.02193684", "604.63489", "0.78795084"},
    {2, 14.696, 300, "30.523525", "1192.60998", "1.81576100"},
    {2, 100, 500, "5.5877185", "1279.33264", "1.70882119"},
    {2, 1000, 1000, "0.82954379", "1505.44366", "1.65304844"},
    {2, 3000, 1100, "0.27696681", "1509.35134", "1.54339218"},
    {2, 5000, 1400, "0.20503840", "1669.97561", "1.58625509"},
    {3, 2650, 680, "0.12274608", "1091.76206", "1.23005007"},
    {3, 3500, 750, "0.10478792", "1127.05694", "1.24495436"},
    {3, 5000, 750, "0.03382211", "854.90022", "1.00703666"},
    {3, 6000, 800, "0.03965280", "945.10361", "1.07463245"},
    {4, 3000, 680, "0.02885344", "745.79662", "0.92401290"},
    {4, 5000, 700, "0.02678332", "746.02676", "0.91529449"},
};

TEST_F(Ifc67Test, SinglePhaseStates) {
    for (const StateCase& c : state_cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << " at " << c.p << " psia, " << c.t << " F");
        double v = 0, h = 0, s = 0;
        if (c.region == 1 || c.region == 4) {
            v = liquid_volume(ctx, c.t, c.p);
            if (c.region == 1) {
                const Ifc67Reduced r = region1_reduced(c.p / crit_pressure, (c.t + rankine_offset) / crit_temp_r);
                h = r.eps * pv_crit;
                s = r.sigma * pv_crit_per_t;
            } else {
                h = HVT3(ctx, v, c.t);
                s = SVT3(ctx, v, c.t);
            }
        } else {
            v = vapor_volume(ctx, c.t, c.p);
            h = vapor_enthalpy(ctx, c.t, c.p);
            s = vapor_entropy(ctx, c.t, c.p);
        }
        EXPECT_TRUE(matches_printed(v, c.v));
        EXPECT_TRUE(matches_printed(h, c.h));
        EXPECT_TRUE(matches_printed(s, c.s));
    }
}

TEST_F(Ifc67Test, SubRegionRoutinesByName) {
    EXPECT_TRUE(matches_printed(VPT1(ctx, 14.696, 60), "0.01603243"));
    EXPECT_TRUE(matches_printed(VPT2(ctx, 100, 500), "5.5877185"));
    EXPECT_TRUE(matches_printed(HPT2(ctx, 100, 500), "1279.33264"));
    EXPECT_TRUE(matches_printed(SPT2(ctx, 100, 500), "1.70882119"));
    EXPECT_TRUE(matches_printed(VPT3(ctx, 5000, 750, 'D'), "0.03382211"));
    EXPECT_TRUE(matches_printed(VPT3(ctx, 3000, 680, 'L'), "0.02885344"));
    EXPECT_EQ(VPT3(ctx, crit_pressure, crit_temp_f, 'D'), crit_volume);
    // The L-line meets the saturation line at 662 deg F and 2398.2 psia.
    EXPECT_NEAR(P23T(ctx, 662.0), region23_min_pressure, 1e-8);
    EXPECT_NEAR(P23T(ctx, 662.0), sat_pressure(ctx, 662.0), 1e-6);
}

// The sub-region 3 evaluator from (v, t), without a root search.
TEST_F(Ifc67Test, Region3FromVolumeAndTemperature) {
    struct Case { double v, t; int terms; std::string_view p, h, s; };
    // terms: 0 sub-region 3 only, 1 with the sub-region 4 terms, -1 as the evaluator chooses.
    constexpr Case cases[] = {
        {0.05077852889545364, 705.47, -1, "3208.23476", "906.00741", "1.0611600"},
        {0.05, 720, -1, "3528.83760", "918.38882", "1.0691714"},
        {0.1, 800, -1, "4103.06127", "1164.58641", "1.2661132"},
        {0.12, 680, -1, "2664.65926", "1086.53264", "1.2251726"},
        {0.03, 700, 0, "3637.62335", "773.51063", "0.9451011"},
        {0.03, 700, 1, "3637.69592", "773.71951", "0.9452806"},
        {0.03, 700, -1, "3637.69592", "773.71951", "0.9452806"},
        {0.025, 670, 0, "4749.92029", "697.76608", "0.8741816"},
        {0.025, 670, 1, "4763.04756", "702.00625", "0.8778294"},
        {0.025, 670, -1, "4763.04756", "702.00625", "0.8778294"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " ft3/lb, " << c.t << " F, terms " << c.terms);
        double p, h, s;
        if (c.terms < 0) {
            p = COMT3(ctx, c.v, c.t);
            h = HVT3(ctx, c.v, c.t);
            s = SVT3(ctx, c.v, c.t);
        } else {
            const Ifc67Reduced r = region3_reduced(c.v / crit_volume, (c.t + rankine_offset) / crit_temp_r, c.terms == 1);
            p = r.chi_or_beta * crit_pressure;
            h = r.eps * pv_crit;
            s = r.sigma * pv_crit_per_t;
        }
        EXPECT_TRUE(matches_printed(p, c.p));
        EXPECT_TRUE(matches_printed(h, c.h));
        EXPECT_TRUE(matches_printed(s, c.s));
    }
}

TEST(Ifc67Region3, PressureDerivativeIsAnalytic) {
    for (double chi : {0.45, 0.6, 0.9, 1.0, 1.3, 2.0, 2.7})
        for (double theta : {0.95, 0.99, 1.0, 1.05, 1.3})
            for (bool liquid : {false, true}) {
                const double d = 1e-6;
                const double numeric = (region3_reduced(chi + d, theta, liquid).chi_or_beta -
                                        region3_reduced(chi - d, theta, liquid).chi_or_beta) / (2 * d);
                EXPECT_NEAR(region3_reduced(chi, theta, liquid).dbeta_dchi, numeric, 1e-6 * (1 + std::fabs(numeric)))
                    << chi << " " << theta << " " << liquid;
            }
}

// The volume iteration meets the pressure on both branches below Tc and on
// the single branch above, near the critical point included.
TEST_F(Ifc67Test, Region3VolumeMeetsThePressure) {
    struct Case { double p, t; char state; };
    constexpr Case cases[] = {
        {2500, 670, 'D'}, {2900, 700, 'D'}, {3100, 704, 'D'}, {3000, 680, 'L'}, {3675, 700, 'L'},
        {6000, 670, 'L'}, {15000, 700, 'L'}, {3208.3, 705.47, 'D'}, {3300, 705.5, 'D'},
        {3675, 712, 'D'}, {3500, 750, 'D'}, {10000, 800, 'D'}, {15000, 706, 'D'}, {16000, 1124, 'D'},
    };
    for (const Case& c : cases) {
        const double v = VPT3(ctx, c.p, c.t, c.state);
        EXPECT_NEAR(COMT3(ctx, v, c.t), c.p, 1e-6) << c.p << " psia " << c.t << " F " << c.state;
        if (c.t < crit_temp_f) {
            EXPECT_EQ(v < crit_volume, c.state == 'L') << c.p << " psia " << c.t << " F";
        }
    }
}

// Saturated liquid and vapour at the K-function pressure: sub-regions 1 and 2
// below 662 deg F, 4 and 3 above.
TEST_F(Ifc67Test, SaturatedStates) {
    struct Case { double p; std::string_view tsat, vl, hl, sl, vv, hv, sv; };
    constexpr Case cases[] = {
        {14.696, "212.00005", "0.01671860", "180.16543", "0.31214072", "26.798816", "1150.47670", "1.75680211"},
        {1000, "544.58051", "0.02159099", "542.55066", "0.74338359", "0.44595532", "1192.93614", "1.39097233"},
        {2800, "684.95991", "0.03134207", "770.68562", "0.94676835", "0.10304859", "1055.83365", "1.19584942"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " psia");
        const double t = sat_temperature(ctx, c.p);
        EXPECT_TRUE(matches_printed(t, c.tsat));
        const double vl = liquid_volume(ctx, t, c.p);
        double hl, sl;
        if (t <= region13_temp) {
            const Ifc67Reduced r = region1_reduced(c.p / crit_pressure, (t + rankine_offset) / crit_temp_r);
            hl = r.eps * pv_crit;
            sl = r.sigma * pv_crit_per_t;
        } else {
            hl = HVT3(ctx, vl, t);
            sl = SVT3(ctx, vl, t);
        }
        EXPECT_TRUE(matches_printed(vl, c.vl));
        EXPECT_TRUE(matches_printed(hl, c.hl));
        EXPECT_TRUE(matches_printed(sl, c.sl));
        EXPECT_TRUE(matches_printed(vapor_volume(ctx, t, c.p), c.vv));
        EXPECT_TRUE(matches_printed(vapor_enthalpy(ctx, t, c.p), c.hv));
        EXPECT_TRUE(matches_printed(vapor_entropy(ctx, t, c.p), c.sv));
    }
}

// The sub-regions join within the inherent differences of IFC-67: 1 and 4 at
// 662 deg F, 2 and 3 along the L-line.
TEST_F(Ifc67Test, ContinuityAcrossBoundaries) {
    for (double p : {2407.6, 4351.1, 14503.8}) {  // 16.6, 30 and 100 MPa
        const double v1 = VPT1(ctx, p, region13_temp);
        const double v4 = VPT3(ctx, p, region13_temp + 1e-9, 'L');
        EXPECT_NEAR(v4 / v1, 1.0, 2e-4) << p;
    }
    for (double t : {662.0, 752.0, 842.0, 932.0, 1094.0}) {  // 350 to 590 C
        const double pl = P23T(ctx, t);
        const double v2 = VPT2(ctx, pl, t), h2 = HPT2(ctx, pl, t), s2 = SPT2(ctx, pl, t);
        const double v3 = VPT3(ctx, pl, t, 'D');
        EXPECT_NEAR(v3 / v2, 1.0, 7e-4) << t;
        EXPECT_NEAR(HVT3(ctx, v3, t), h2, 0.11) << t;
        EXPECT_NEAR(SVT3(ctx, v3, t), s2, 1e-4) << t;
    }
}

// 1985 IAPS viscosity at (T, rho), in micro-Pa s.
TEST(Iaps85Viscosity, FromTemperatureAndDensity) {
    struct Case { double t_k, rho; std::string_view mu; };
    constexpr Case cases[] = {
        {298.15, 998, "890.007027"}, {373.15, 1000, "308.595693"}, {433.15, 1, "14.531120"},
        {433.15, 1000, "216.243239"}, {873.15, 1, "32.624315"},   {873.15, 100, "35.732149"},
        {873.15, 600, "78.135881"},  {1173.15, 1, "44.093972"},   {1173.15, 100, "48.019474"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(matches_printed(iaps85_viscosity(c.t_k, c.rho) * 1000.0, c.mu)) << c.t_k << " K, " << c.rho;
}

TEST_F(Ifc67Test, ViscosityFromPressureAndTemperature) {
    struct Case { char state; double p, t; std::string_view mu; };
    constexpr Case cases[] = {
        {'W', 14.696, 60, "1.121435"},     {'W', 14.696, 212.00005, "0.2816777"},
        {'S', 14.696, 212.00005, "0.01226835"}, {'W', 1000, 200, "0.3046269"},
        {'W', 3000, 500, "0.1062160"},     {'S', 14.696, 300, "0.01413763"},
        {'S', 1000, 1000, "0.03034187"},   {'S', 5000, 750, "0.05559753"},
        {'W', 3000, 680, "0.06368897"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(matches_printed(steam_viscosity(ctx, c.state, c.t, c.p), c.mu))
            << c.state << " " << c.p << " psia " << c.t << " F";
}

}  // namespace
