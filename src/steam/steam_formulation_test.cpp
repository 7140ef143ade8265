// The two formulations behind one interface: the states for scripts by
// IFC-67 (with cp, cv and w from numerical derivatives) and by IAPWS-IF97
// agree within the differences of the formulations, and the saturated, wet
// and refused states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "steam/ifc67.h"
#include "steam/steam_formulation.h"

namespace {

constexpr double R = 459.67;

SteamStateResult state_of(SteamFormulation f, SteamStateRequest q) {
    SteamContext ctx;
    steam_init(ctx);
    return steam_tables(f).state(ctx, q);
}

SteamStateRequest at(double p, double t_f) { return {SteamStateKind::pressure_temperature, p, t_f + R, 1.0}; }
SteamStateRequest saturated_at(double p, double quality) {
    return {SteamStateKind::saturated_at_pressure, p, 0.0, quality};
}

// IFC-67 and IF97 differ by a few tenths of a percent in density and
// viscosity; in the derivatives IFC-67 is weaker: cp and cv of steam near
// saturation differ by up to 5 %, the speed of sound of water by up to 2 %.
// A fault in the derivatives of the IFC-67 state (a unit, a sign, a step
// into the other phase) is far outside these bounds.
struct BothStates {
    SteamStateResult ifc67, if97;
};
BothStates both_states(const SteamStateRequest& q) {
    return {state_of(SteamFormulation::ifc67, q), state_of(SteamFormulation::if97, q)};
}
void expect_derivatives_agree(const SteamState& a, const SteamState& b) {
    EXPECT_NEAR(a.cp / b.cp, 1.0, 0.06);
    EXPECT_NEAR(a.cv / b.cv, 1.0, 0.06);
    EXPECT_NEAR(a.w / b.w, 1.0, 0.025);
    EXPECT_NEAR(a.kappa / b.kappa, 1.0, 0.05);
}
std::string where(const SteamStateRequest& q) {
    return (testing::Message() << q.p << " psia " << q.t - R << " deg F, kind " << static_cast<int>(q.kind))
        .GetString();
}

TEST(SteamStates, Ifc67AgreesWithIf97WithinTheirDifferences) {
    for (const SteamStateRequest& q : {
             at(14.696, 60.0),            // water at 60 deg F
             at(1000.0, 400.0),           // boiler feedwater
             saturated_at(164.696, 1.0),  // 150 psig saturated steam
             saturated_at(164.696, 0.0),  // its condensate
             at(600.0, 750.0),            // superheated steam
             at(1800.0, 1000.0),          // main steam
             at(14.696, 300.0),           // low-pressure steam
         }) {
        SCOPED_TRACE(where(q));
        const auto [ifc, iapws] = both_states(q);
        ASSERT_EQ(ifc.status, SteamStatus::ok);
        ASSERT_EQ(iapws.status, SteamStatus::ok);
        const SteamState& a = ifc.state;
        const SteamState& b = iapws.state;
        EXPECT_EQ(a.region, b.region);
        EXPECT_NEAR(a.rho / b.rho, 1.0, 4e-3);
        EXPECT_NEAR(a.v * a.rho, 1.0, 1e-12);
        EXPECT_NEAR(a.h - b.h, 0.0, 3.0);    // kJ/kg
        EXPECT_NEAR(a.s - b.s, 0.0, 0.005);  // kJ/(kg K)
        expect_derivatives_agree(a, b);
        EXPECT_NEAR(a.mu / b.mu, 1.0, 0.02);
    }
}

// The derivatives of an IFC-67 state come from the equation of its own
// sub-region, also when the points beside it lie across a sub-region
// boundary; at the ends of the range (1600 deg F, 16000 psia) they step
// inwards, and so does the isentrope of kappa.
TEST(SteamStates, Ifc67DerivativesAtTheBoundariesAndTheEndsOfItsRange) {
    SteamContext ctx;
    steam_init(ctx);
    const double p23 = P23T(ctx, 800.0);  // the 2/3 boundary at 800 deg F
    for (const SteamStateRequest& q : {
             at(5000.0, 661.99), at(5000.0, 662.01),  // sub-regions 1 and 3 of the liquid
             at(p23 * (1.0 - 1e-5), 800.0), at(p23 * (1.0 + 1e-5), 800.0),  // sub-regions 2 and 3 of steam
             at(100.0, 1600.0), at(3000.0, 1600.0), at(1000.0, 1599.0),
         }) {
        SCOPED_TRACE(where(q));
        const auto [ifc, iapws] = both_states(q);
        ASSERT_EQ(ifc.status, SteamStatus::ok) << ifc.error.routine;
        ASSERT_EQ(iapws.status, SteamStatus::ok);
        expect_derivatives_agree(ifc.state, iapws.state);
    }
    // Above the range of IF97: sub-regions 1, 3 (to its top) and 2.
    for (const double t : {500.0, 800.0, 1124.45, 1600.0}) {
        SCOPED_TRACE(t);
        const SteamStateResult r = state_of(SteamFormulation::ifc67, at(16000.0, t));
        ASSERT_EQ(r.status, SteamStatus::ok) << r.error.routine;
        EXPECT_GT(r.state.cv, 0.0);
        EXPECT_GT(r.state.cp, r.state.cv);
        EXPECT_GT(r.state.w, 700.0);
        EXPECT_GT(r.state.kappa, 1.3);
    }
}

TEST(SteamStates, WetStatesAndTheSaturationLine) {
    for (const SteamFormulation f : {SteamFormulation::ifc67, SteamFormulation::if97}) {
        SCOPED_TRACE(static_cast<int>(f));
        const SteamStateResult l = state_of(f, saturated_at(100.0, 0.0));
        const SteamStateResult g = state_of(f, saturated_at(100.0, 1.0));
        const SteamStateResult wet = state_of(f, saturated_at(100.0, 0.25));
        ASSERT_EQ(wet.status, SteamStatus::ok);
        EXPECT_EQ(wet.state.region, 4);
        EXPECT_NEAR(wet.state.v, l.state.v + 0.25 * (g.state.v - l.state.v), 1e-12);
        EXPECT_NEAR(wet.state.h, l.state.h + 0.25 * (g.state.h - l.state.h), 1e-9);
        EXPECT_NEAR(wet.state.t, g.state.t, 1e-9);
        EXPECT_TRUE(std::isnan(wet.state.cp) && std::isnan(wet.state.w) && std::isnan(wet.state.kappa) &&
                    std::isnan(wet.state.mu));
        // The same state from its temperature.
        const SteamStateResult at_t = state_of(f, {SteamStateKind::saturated_at_temperature, 0.0, g.state.t, 1.0});
        EXPECT_NEAR(at_t.state.p / 100.0, 1.0, 1e-6);
        // Off the saturation line: no state.
        EXPECT_EQ(state_of(f, saturated_at(3300.0, 1.0)).status, SteamStatus::out_of_range);
        EXPECT_EQ(state_of(f, {SteamStateKind::saturated_at_temperature, 0.0, 710.0 + R, 1.0}).status,
                  SteamStatus::out_of_range);
    }
}

// The ends of each saturation line, given as the entry limits of the
// screens (in psia and deg R), are on the line: the conversion to SI does not
// carry them off it.  The screens accept them too.
TEST(SteamStates, EndsOfTheSaturationLine) {
    for (const SteamFormulation f : {SteamFormulation::ifc67, SteamFormulation::if97}) {
        const SteamTables& t = steam_tables(f);
        SCOPED_TRACE(std::string(t.label));
        for (const double p : {t.sat_min_pressure, t.sat_max_pressure}) {
            EXPECT_EQ(state_of(f, saturated_at(p, 1.0)).status, SteamStatus::ok) << p;
            SteamContext ctx;
            steam_init(ctx);
            EXPECT_EQ(t.saturated_at_pressure(ctx, p).status, SteamStatus::ok) << p;
        }
        for (const double T : {t.sat_min_temp, t.sat_max_temp}) {
            EXPECT_EQ(state_of(f, {SteamStateKind::saturated_at_temperature, 0.0, T, 0.0}).status, SteamStatus::ok)
                << T;
            SteamContext ctx;
            steam_init(ctx);
            EXPECT_EQ(t.saturated_at_temperature(ctx, T).status, SteamStatus::ok) << T;
        }
    }
    // 22.064 MPa typed in MPa reaches the critical point: one phase.
    const SteamStateResult c = state_of(SteamFormulation::if97, saturated_at(22.064 / 0.006894757293168361, 1.0));
    ASSERT_EQ(c.status, SteamStatus::ok);
    EXPECT_EQ(c.state.rho, 322.0);
}

TEST(SteamStates, OutsideTheRangeOfEachFormulation) {
    EXPECT_EQ(state_of(SteamFormulation::if97, at(15000.0, 800.0)).status, SteamStatus::outside_range);
    EXPECT_EQ(state_of(SteamFormulation::if97, at(7300.0, 2000.0)).status, SteamStatus::outside_range);
    EXPECT_EQ(state_of(SteamFormulation::if97, at(7000.0, 3600.0)).status, SteamStatus::ok);
    EXPECT_EQ(state_of(SteamFormulation::if97, at(100.0, 20.0)).status, SteamStatus::outside_range);
    EXPECT_EQ(state_of(SteamFormulation::ifc67, at(15000.0, 800.0)).status, SteamStatus::ok);
    EXPECT_EQ(state_of(SteamFormulation::ifc67, at(17000.0, 800.0)).status, SteamStatus::outside_range);
    EXPECT_EQ(state_of(SteamFormulation::ifc67, at(100.0, 1700.0)).status, SteamStatus::outside_range);
}

// The base density of compressed water is the liquid's at the base
// conditions, also where the liquid is metastable.  Above 623.15 K IFC-67
// takes the liquid root of its sub-region 3 equation there, and IAPWS-IF97
// the root on region 3's liquid branch; where the branch has none (far below
// the saturation pressure) both report the routine that found none, and
// above Tc both take the one phase.  ERROR #45 is for states outside IF97.
TEST(SteamStates, BaseDensityOfCompressedWaterAbove623K) {
    constexpr double kg_m3_per_lb_ft3 = 16.018463373960138;
    const auto water = [](SteamFormulation f, double base_p, double base_t_f) {
        SteamContext ctx;
        steam_init(ctx);
        return steam_tables(f).compressed_water(ctx, 1000.0, 100.0 + R, base_p, base_t_f + R);
    };
    // 20 psi below psat(680 deg F) = 2708 psia: a little lighter than the saturated liquid.
    const SteamResult near = water(SteamFormulation::if97, 2690.0, 680.0);
    ASSERT_EQ(near.status, SteamStatus::ok);
    const double saturated =
        state_of(SteamFormulation::if97, {SteamStateKind::saturated_at_temperature, 0.0, 680.0 + R, 0.0}).state.rho;
    EXPECT_LT(near.values.base_prop * kg_m3_per_lb_ft3, saturated);
    EXPECT_GT(near.values.base_prop * kg_m3_per_lb_ft3, 0.99 * saturated);
    EXPECT_NEAR(near.values.base_prop / water(SteamFormulation::ifc67, 2690.0, 680.0).values.base_prop, 1.0, 0.01);

    const SteamResult none = water(SteamFormulation::if97, 14.696, 680.0);
    EXPECT_EQ(none.status, SteamStatus::library_error);
    EXPECT_EQ(none.error.routine, "IF97 region 3 density (PIN,TIN)");
    EXPECT_EQ(water(SteamFormulation::ifc67, 14.696, 680.0).status, SteamStatus::library_error);

    const SteamResult above_tc = water(SteamFormulation::if97, 4000.0, 720.0);
    ASSERT_EQ(above_tc.status, SteamStatus::ok);
    EXPECT_DOUBLE_EQ(above_tc.values.base_prop * kg_m3_per_lb_ft3,
                     state_of(SteamFormulation::if97, at(4000.0, 720.0)).state.rho);
    EXPECT_NEAR(above_tc.values.base_prop / water(SteamFormulation::ifc67, 4000.0, 720.0).values.base_prop, 1.0, 0.01);

    EXPECT_EQ(water(SteamFormulation::if97, 15000.0, 680.0).status, SteamStatus::outside_range);
}

TEST(SteamFormulations, KeysAndFluidNames) {
    EXPECT_EQ(formulation_of_key("ifc67"), SteamFormulation::ifc67);
    EXPECT_EQ(formulation_of_key("if97"), SteamFormulation::if97);
    EXPECT_EQ(formulation_of_key("IF97"), std::nullopt);
    for (const SteamFormulation f : {SteamFormulation::ifc67, SteamFormulation::if97}) {
        const SteamTables& t = steam_tables(f);
        EXPECT_EQ(formulation_of_key(t.key), f);
        for (const std::string_view name : {t.saturated_name, t.superheated_name, t.water_name}) {
            EXPECT_LE(name.size(), 15u) << "the fluid name field shows 15 characters";
            EXPECT_EQ(formulation_of_fluid_name(name), f);
        }
    }
    EXPECT_EQ(formulation_of_fluid_name("NATURAL GAS"), std::nullopt);
    // IFC-67 keeps the names and entry limits of the steam screens as they were.
    const SteamTables& old = steam_tables(SteamFormulation::ifc67);
    EXPECT_EQ(old.saturated_name, "SATURATED STEAM");
    EXPECT_EQ(old.superheated_name, "SPRHTD STEAM");
    EXPECT_EQ(old.water_name, "WATER");
    EXPECT_EQ(old.title_mark, "");
}

}  // namespace
