// The steam screens' calculations, the state checks (ERROR #18, #19), the
// isentropic exponent and the range-error reports of the steam library.
#include <gtest/gtest.h>

#include <cmath>

#include "steam/ifc67_constants.h"
#include "steam/steam_properties.h"

namespace {

// The saturation and vapour routines called here take deg F, while the screen calculations and
// their results use deg R, so R is added or subtracted only for the latter.
constexpr double R = ifc67::rankine_offset;

// GoogleTest builds a new fixture object for each test, so a failed or altered context never
// reaches the next one.
class SteamTest : public ::testing::Test {
protected:
    void SetUp() override { steam_init(ctx); }
    SteamContext ctx;
};

// Checks a result for plausibility rather than against reference values: density and viscosity
// finite and positive, exponent above 1, molecular weight exact. EXPECT is used throughout, so a
// bad status still shows which values are wrong.
void expect_finite_steam(const SteamResult& r) {
    EXPECT_EQ(r.status, SteamStatus::ok);
    EXPECT_TRUE(std::isfinite(r.values.flow_prop) && r.values.flow_prop > 0.0);
    EXPECT_TRUE(std::isfinite(r.values.viscosity) && r.values.viscosity > 0.0);
    EXPECT_TRUE(std::isfinite(r.values.k_or_fp) && r.values.k_or_fp > 1.0);
    EXPECT_EQ(r.values.mw_or_vapor, 18.01534);
}

TEST_F(SteamTest, SaturatedSteamAtAtmosphericPressure) {
    const SteamResult r = saturated_steam_at_pressure(ctx, 14.696);
    ASSERT_EQ(r.status, SteamStatus::ok);
    EXPECT_NEAR(r.values.flow_temp - R, 212.0, 0.001);
    EXPECT_EQ(r.values.flow_pressure, 14.696);
    EXPECT_NEAR(r.values.flow_prop, 0.0373, 0.00005);
    EXPECT_NEAR(r.values.viscosity, 0.01226835, 1e-7);
    EXPECT_EQ(r.values.mw_or_vapor, 18.01534);
    EXPECT_NEAR(r.values.k_or_fp, 1.32, 0.01);
    EXPECT_EQ(saturated_steam_name, "SATURATED STEAM");
}

TEST_F(SteamTest, SaturatedSteamAtTemperature) {
    const SteamResult r = saturated_steam_at_temperature(ctx, 212.0 + R);
    ASSERT_EQ(r.status, SteamStatus::ok);
    EXPECT_EQ(r.values.flow_temp, 212.0 + R);
    EXPECT_NEAR(r.values.flow_pressure, 14.695987, 1e-6);
    EXPECT_NEAR(r.values.flow_prop, 0.0373, 0.00005);
}

// Across the saturation range, including the critical point (705.47 deg F is
// accepted) and the ends.
TEST_F(SteamTest, SaturatedSteamOverTheWholeLine) {
    for (double t : {32.0, 100.0, 400.0, 662.0, 690.0, 705.0, 705.47}) {
        SCOPED_TRACE(t);
        const SteamResult r = saturated_steam_at_temperature(ctx, t + R);
        expect_finite_steam(r);
    }
    for (double p : {0.0887, 1.0, 500.0, 2398.0, 2800.0, 3200.0, ifc67::crit_pressure}) {
        SCOPED_TRACE(p);
        expect_finite_steam(saturated_steam_at_pressure(ctx, p));
    }
    // These four lie just outside the ends accepted above: 705.5 against 705.47 deg F, and 0.05
    // against 0.0887 psia. They must come back as a status, not as a library error.
    EXPECT_EQ(saturated_steam_at_temperature(ctx, 705.5 + R).status, SteamStatus::out_of_range);
    EXPECT_EQ(saturated_steam_at_temperature(ctx, 31.9 + R).status, SteamStatus::out_of_range);
    EXPECT_EQ(saturated_steam_at_pressure(ctx, 3208.3).status, SteamStatus::out_of_range);
    EXPECT_EQ(saturated_steam_at_pressure(ctx, 0.05).status, SteamStatus::out_of_range);
}

// Superheated steam exactly at Psat(T) is vapour; 0.001 psi more is liquid
// (ERROR #18) unless the temperature is above the critical temperature.
TEST_F(SteamTest, SuperheatedSteamAtTheSaturationPressure) {
    for (double t : {100.0, 212.0, 500.0, 650.0, 680.0, 700.0, 705.47}) {
        SCOPED_TRACE(t);
        // The pressure is passed on unrounded, because the next call tests the state check at
        // exact equality; a rounded value could fall on the liquid side.
        const double psat = sat_pressure(ctx, t);
        const SteamResult at = superheated_steam(ctx, psat, t + R);
        expect_finite_steam(at);
        EXPECT_EQ(at.error_number(), 0);
        const SteamResult above = superheated_steam(ctx, psat + 0.001, t + R);
        EXPECT_EQ(above.status, SteamStatus::liquid_state);
        EXPECT_EQ(above.error_number(), 18);
    }
    // Below 32 deg F there is no saturation pressure to compare with: liquid.
    EXPECT_EQ(superheated_steam(ctx, 0.01, 20.0 + R).error_number(), 18);
    // Just above the critical temperature no pressure counts as liquid: 705.5 deg F is accepted at
    // 5000 psia, whereas 705.47 deg F was refused at Psat + 0.001.
    expect_finite_steam(superheated_steam(ctx, 5000.0, 705.5 + R));
    expect_finite_steam(superheated_steam(ctx, 15000.0, 706.0 + R));
}

TEST_F(SteamTest, SuperheatedSteamStates) {
    struct Case { double p, t, df; };
    // Df from the sub-region 2 and 3 volumes of the check tables.
    constexpr Case cases[] = {
        {14.696, 300, 1 / 30.523525}, {1000, 1000, 1 / 0.82954379}, {3500, 750, 1 / 0.10478792},
        {5000, 750, 1 / 0.03382211},  {5000, 1400, 1 / 0.20503840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " psia " << c.t << " F");
        const SteamResult r = superheated_steam(ctx, c.p, c.t + R);
        expect_finite_steam(r);
        // The tolerance is relative because the densities run from about 0.033 (1 / 30.523525) to
        // about 29.6 (1 / 0.03382211); one absolute limit could not suit both.
        EXPECT_NEAR(r.values.flow_prop, c.df, 1e-7 * c.df);
        EXPECT_EQ(r.values.flow_temp, c.t + R);
    }
    // Low pressure and low temperature: enthalpies below those of the
    // sub-region 3 range, still in sub-region 2.
    expect_finite_steam(superheated_steam(ctx, 0.1, 40.0 + R));
    expect_finite_steam(superheated_steam(ctx, 0.5, 80.0 + R));
}

// The exponent against one computed here by bisection on the isentrope.
TEST_F(SteamTest, IsentropicExponentFollowsTheIsentrope) {
    struct Case { double p, t; };  // t < 0: saturated vapour at p
    constexpr Case cases[] = {{14.696, 300}, {100, 500}, {1000, 1000}, {2650, 680}, {3500, 750},
                              {5000, 1400}, {14.696, -1}, {1000, -1}, {2800, -1}};
    // Each case is copied, since the table is constexpr and a negative temperature is replaced by
    // the saturation temperature at that pressure.
    for (Case c : cases) {
        if (c.t < 0) c.t = sat_temperature(ctx, c.p);
        SCOPED_TRACE(testing::Message() << c.p << " psia " << c.t << " F");
        const double h = vapor_enthalpy(ctx, c.t, c.p);
        const double s = vapor_entropy(ctx, c.t, c.p);
        const double va = vapor_volume(ctx, c.t, c.p);
        const double pb = 1.05 * c.p;
        // At constant entropy a 5 percent rise in pressure raises the temperature, so the answer
        // lies above c.t; the bracket assumes that the rise stays under 100 deg F.
        double lo = c.t, hi = c.t + 100.0;
        // Entropy grows with temperature, so a midpoint with too little entropy becomes the lower
        // end. Sixty halvings shrink 100 deg F to below the spacing of doubles at these
        // temperatures.
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            (vapor_entropy(ctx, mid, pb) < s ? lo : hi) = mid;
        }
        // From p v^k = constant between the two states, k = ln(pa / pb) / ln(vb / va). With pb =
        // 1.05 pa the first ratio is 1 / 1.05; both logarithms are negative, so k is positive.
        const double k_ref = std::log(1.0 / 1.05) / std::log(vapor_volume(ctx, lo, pb) / va);
        const double k = isentropic_exponent(ctx, h, c.p);
        // This has to stop the test: a failed context would turn the remaining cases into NaN as
        // well.
        ASSERT_FALSE(steam_failed(ctx)) << ctx.error.routine;
        // The reference is an average over the 5 percent pressure step, not a value at a point,
        // hence the half percent allowed.
        EXPECT_NEAR(k, k_ref, 0.005 * k_ref);
    }
}

TEST_F(SteamTest, CompressedWaterAtSixtyDegrees) {
    // The flowing state comes first, then the base state. Both are the same here, so flow_prop and
    // base_prop must agree.
    const SteamResult r = compressed_water(ctx, 14.696, 60.0 + R, 14.696, 60.0 + R);
    ASSERT_EQ(r.status, SteamStatus::ok);
    EXPECT_NEAR(r.values.flow_prop, 62.37, 0.005);
    EXPECT_NEAR(r.values.base_prop, 62.37, 0.005);
    EXPECT_NEAR(r.values.viscosity, 1.12, 0.005);
    EXPECT_EQ(r.values.k_or_fp, 1.0);
    // The vapour pressure of a liquid: Psat at 60 deg F, 0.2563 psia (steam tables).
    EXPECT_NEAR(r.values.mw_or_vapor, 0.2563, 0.0005);
}

TEST_F(SteamTest, CompressedWaterStateCheck) {
    // Above the critical temperature, below 32 deg F, or below Psat: vapour (ERROR #19).
    for (double t : {705.48, 705.5, 800.0, 31.0}) {
        // At 5000 psia the pressure is far above Psat at 31 deg F, so the refusal there can come
        // only from the temperature limit.
        const SteamResult r = compressed_water(ctx, 5000.0, t + R, 14.696, 60.0 + R);
        EXPECT_EQ(r.status, SteamStatus::vapor_state) << t;
        EXPECT_EQ(r.error_number(), 19) << t;
    }
    for (double t : {212.0, 500.0, 680.0, 705.47}) {
        const double psat = sat_pressure(ctx, t);
        // This mirrors the superheated check: 0.001 psi below Psat is vapour, while Psat itself is
        // accepted both here and by superheated_steam.
        EXPECT_EQ(compressed_water(ctx, psat - 0.001, t + R, 14.696, 60.0 + R).error_number(), 19) << t;
        const SteamResult at = compressed_water(ctx, psat, t + R, 14.696, 60.0 + R);
        EXPECT_EQ(at.status, SteamStatus::ok) << t;
        // Saturated liquid gets lighter as it nears the critical point, so the bound of 19 is
        // really tested by the 705.47 deg F case.
        EXPECT_TRUE(std::isfinite(at.values.flow_prop) && at.values.flow_prop > 19.0) << t;
    }
    // Sub-region 4 liquid: the check-table volume.
    const SteamResult r = compressed_water(ctx, 3000.0, 680.0 + R, 14.696, 60.0 + R);
    EXPECT_NEAR(r.values.flow_prop, 1.0 / 0.02885344, 1e-5);
    EXPECT_NEAR(r.values.viscosity, 0.06368897, 1e-7);
}

// A range error of the library is returned with the report's words, and the
// context can be used again afterwards.
TEST_F(SteamTest, RangeErrorIsReportedNotFatal) {
    // The flowing state is good; it is the base state, 680 deg F at 14.696 psia, that fails. It
    // ends as a library error from VPT3 and not as a vapour state, and the report gives its
    // temperature in deg F.
    const SteamResult r = compressed_water(ctx, 3000.0, 600.0 + R, 14.696, 680.0 + R);
    ASSERT_EQ(r.status, SteamStatus::library_error);
    EXPECT_EQ(r.error_number(), 0);
    const std::vector<std::string> lines = steam_error_lines(r.error);
    // The count is asserted first because the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "ERROR OCCURRED WHILE CALLING FUNCTION VPT3 (PIN,TIN)");
    EXPECT_EQ(lines[1], "\tWITH PARAMETER 1    = 14.696");
    EXPECT_EQ(lines[2], "\tWITH PARAMETER 2    = 680");

    // At 1500 deg F the liquid check does not apply, so zero pressure gets as far as VPT2, which
    // refuses it.
    const SteamResult zero = superheated_steam(ctx, 0.0, 1500.0 + R);
    ASSERT_EQ(zero.status, SteamStatus::library_error);
    EXPECT_EQ(steam_error_lines(zero.error)[0], "ERROR OCCURRED WHILE CALLING FUNCTION VPT2 (PIN,TIN)");

    EXPECT_EQ(compressed_water(ctx, 14.696, 60.0 + R, 14.696, 60.0 + R).status, SteamStatus::ok);
}

TEST_F(SteamTest, FailedContextStaysFailedUntilCleared) {
    // Calling a library routine directly leaves the failure in the context, unlike the screen
    // calculations above, which could be repeated without clearing.
    EXPECT_TRUE(std::isnan(VPT1(ctx, 17000.0, 60.0)));
    ASSERT_TRUE(steam_failed(ctx));
    EXPECT_EQ(ctx.error.routine, "VPT1 (PIN,TIN)");
    // Later calls return NaN and keep the first report.
    EXPECT_TRUE(std::isnan(VPT2(ctx, 100.0, 500.0)));
    // vapor_volume takes temperature before pressure, the reverse of VPT2, so this is the same
    // state as the call above.
    EXPECT_TRUE(std::isnan(vapor_volume(ctx, 500.0, 100.0)));
    EXPECT_EQ(ctx.error.routine, "VPT1 (PIN,TIN)");
    steam_clear_error(ctx);
    // The same arguments gave NaN before the clearing, so only the stored failure stood in the
    // way.
    EXPECT_NEAR(VPT2(ctx, 100.0, 500.0), 5.5877185, 1e-7);
}

TEST_F(SteamTest, EachRoutineRefusesWithItsName) {
    struct Case { std::string_view name; double (*call)(SteamContext&); };
    // The lambdas capture nothing, which lets them convert to plain function pointers; the context
    // therefore comes in as an argument.
    const Case cases[] = {
        {"P23T (TIN)", [](SteamContext& c) { return P23T(c, 1700.0); }},
        {"VPT1 (PIN,TIN)", [](SteamContext& c) { return VPT1(c, 100.0, -300.0); }},
        {"VPT2 (PIN,TIN)", [](SteamContext& c) { return VPT2(c, -1.0, 500.0); }},
        {"HPT2 (PIN,TIN)", [](SteamContext& c) { return HPT2(c, 100.0, 1700.0); }},
        {"SPT2 (PIN,TIN)", [](SteamContext& c) { return SPT2(c, 16001.0, 500.0); }},
        {"COMT3 (VIN,TIN)", [](SteamContext& c) { return COMT3(c, 0.2, 700.0); }},
        {"HVT3 (VIN,TIN)", [](SteamContext& c) { return HVT3(c, 0.05, 600.0); }},
        {"SVT3 (VIN,TIN)", [](SteamContext& c) { return SVT3(c, 0.01, 700.0); }},
        {"VPT3 (PIN,TIN)", [](SteamContext& c) { return VPT3(c, 2000.0, 700.0, 'D'); }},
        {"TPH (PIN,HIN)", [](SteamContext& c) { return TPH(c, 100.0, 1900.0, 'H'); }},
        {"TPH (PIN,HIN)", [](SteamContext& c) { return TPH(c, 5000.0, 400.0, 'D'); }},
        {"TPS (PIN,SIN)", [](SteamContext& c) { return TPS(c, 100.0, 3.5, 'H'); }},
        {"VPH (PIN,HIN)", [](SteamContext& c) { return VPH(c, -5.0, 1200.0, 'H'); }},
        {"SPH (PIN,HIN,STATE)", [](SteamContext& c) { return SPH(c, 100.0, 2000.0, 'D'); }},
    };
    for (const Case& c : cases) {
        // Without a fresh start for each case the first failure would persist, and every later
        // case would report the first routine's name.
        steam_init(ctx);
        EXPECT_TRUE(std::isnan(c.call(ctx))) << c.name;
        EXPECT_EQ(ctx.error.routine, c.name);
    }
}

// Needs no context: the reports are built by hand from routine, first parameter, second parameter
// and state.
TEST(SteamErrorLines, ParameterTwoAndStateOnlyWhenGiven) {
    using Lines = std::vector<std::string>;
    // A second parameter of 0 and a state of 0 both count as not given, so two lines remain.
    EXPECT_EQ(steam_error_lines({"P23T (TIN)", 1700.0, 0.0, 0}),
              (Lines{"ERROR OCCURRED WHILE CALLING FUNCTION P23T (TIN)", "\tWITH PARAMETER 1    = 1700"}));
    EXPECT_EQ(steam_error_lines({"SPH (PIN,HIN,STATE)", 100.0, 2000.0, 'D'}),
              (Lines{"ERROR OCCURRED WHILE CALLING FUNCTION SPH (PIN,HIN,STATE)",
                     "\tWITH PARAMETER 1    = 100", "\tWITH PARAMETER 2    = 2000",
                     "\tWITH STATE VARIABLE = D"}));
    // Negative second parameters and blank states are left out; numbers in the
    // default stream format.
    EXPECT_EQ(steam_error_lines({"TPH (PIN,HIN)", 0.123456789, -5.0, ' '}),
              (Lines{"ERROR OCCURRED WHILE CALLING FUNCTION TPH (PIN,HIN)", "\tWITH PARAMETER 1    = 0.123457"}));
}

// Wet and superheated branches of the enthalpy routines.
TEST_F(SteamTest, WetAndSuperheatedFromEnthalpy) {
    const double p = 100.0;
    const double tsat = sat_temperature(ctx, p);
    const double hg = vapor_enthalpy(ctx, tsat, p), vg = vapor_volume(ctx, tsat, p);
    const double sg = vapor_entropy(ctx, tsat, p);
    // 100 Btu/lb below saturated vapour is still wet at 100 psia, and a wet state must return the
    // saturation temperature exactly, without iteration error.
    EXPECT_EQ(TPH(ctx, p, hg - 100.0, 'H'), tsat);
    EXPECT_NEAR(VPH(ctx, p, hg, 'H'), vg, 1e-12);
    EXPECT_LT(VPH(ctx, p, hg - 100.0, 'H'), vg);
    // Along the wet line pressure and temperature are constant, so ds = dh / T, with T absolute;
    // hence the R.
    EXPECT_NEAR(SPH(ctx, p, hg - 100.0, 'H'), sg - 100.0 / (tsat + R), 1e-12);
    // Superheated: the temperature comes back within the enthalpy tolerance.
    const double h500 = vapor_enthalpy(ctx, 500.0, p);
    const double t = TPH(ctx, p, h500, 'H');
    // The comparison is made in enthalpy, not temperature, because that is the quantity the
    // tolerance limits.
    EXPECT_NEAR(vapor_enthalpy(ctx, t, p), h500, ifc67::tol_enthalpy);
    EXPECT_NEAR(TPS(ctx, p, vapor_entropy(ctx, 500.0, p), 'H'), 500.0, 0.1);
    EXPECT_FALSE(steam_failed(ctx)) << ctx.error.routine;
}

}  // namespace
