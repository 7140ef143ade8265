// The two formulations behind one interface: the states for scripts by
// IFC-67 (with cp, cv and w from numerical derivatives) and by IAPWS-IF97
// agree within the differences of the formulations, and the saturated, wet
// and refused states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
TEST(SteamStates, Ifc67AgreesWithIf97WithinTheirDifferences) {
    const SteamStateRequest states[] = {
        at(14.696, 60.0),          // water at 60 deg F
        at(1000.0, 400.0),         // boiler feedwater
        saturated_at(164.696, 1.0),  // 150 psig saturated steam
        saturated_at(164.696, 0.0),  // its condensate
        at(600.0, 750.0),          // superheated steam
        at(1800.0, 1000.0),        // main steam
        at(14.696, 300.0),         // low-pressure steam
    };
    for (const SteamStateRequest& q : states) {
        SCOPED_TRACE(testing::Message() << q.p << " psia " << q.t - R << " deg F, kind " << static_cast<int>(q.kind));
        const SteamStateResult a = state_of(SteamFormulation::ifc67, q);
        const SteamStateResult b = state_of(SteamFormulation::if97, q);
        ASSERT_EQ(a.status, SteamStatus::ok);
        ASSERT_EQ(b.status, SteamStatus::ok);
        EXPECT_EQ(a.state.region, b.state.region);
        EXPECT_NEAR(a.state.rho / b.state.rho, 1.0, 4e-3);
        EXPECT_NEAR(a.state.v * a.state.rho, 1.0, 1e-12);
        EXPECT_NEAR(a.state.h - b.state.h, 0.0, 3.0);    // kJ/kg
        EXPECT_NEAR(a.state.s - b.state.s, 0.0, 0.005);  // kJ/(kg K)
        EXPECT_NEAR(a.state.cp / b.state.cp, 1.0, 0.06);
        EXPECT_NEAR(a.state.cv / b.state.cv, 1.0, 0.06);
        EXPECT_NEAR(a.state.w / b.state.w, 1.0, 0.025);
        EXPECT_NEAR(a.state.kappa / b.state.kappa, 1.0, 0.05);
        EXPECT_NEAR(a.state.mu / b.state.mu, 1.0, 0.02);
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
