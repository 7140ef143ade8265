// Database fluids and mixtures: the vapour-pressure cases, the gas and liquid
// property calculations and how their results are stored, with hand checks
// against published data.
#include "fluids/database_fluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fluids/aga8_detail.h"
#include "fluids/gerg2008.h"
#include "fluids/natural_gas.h"
#include "fluids/property_database.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/natural_gas_samples.h"

namespace {

constexpr double rankine = 459.67;
constexpr double atm = 14.696;

// Records of the database built from data/components.csv.
enum : int { nitrogen = 7, methane = 26, ethane = 29, propane = 34, n_butane = 40, n_hexane = 52 };

PropertyRecord db(int number) {
    PropertyRecord r;
    clear_record(r);
    EXPECT_EQ(find_record(number, r), 1) << "record " << number;
    return r;
}

ComponentTable table_of(FluidKind kind, int eos, const std::vector<std::pair<PropertyRecord, double>>& parts) {
    ComponentTable t;
    for (const auto& [record, x] : parts) {
        MixtureComponent& c = t[t.count++];
        set_component_record(c, record, kind, eos);
        c.mole_fraction = x;
    }
    return t;
}

ComponentTable single(FluidKind kind, int eos, int number) { return table_of(kind, eos, {{db(number), 1.0}}); }

// A tag at 500 psig and 60 deg F with base conditions 14.696 psia, 60 deg F.
CalcRecord tag(double flow_psia = 500.0 + atm, double flow_f = 60.0) {
    CalcRecord r;
    r.base_pressure = atm;
    r.base_temp = 60.0 + rankine;
    r.flow_pressure = flow_psia;
    r.flow_temp = flow_f + rankine;
    return r;
}

std::vector<int> numbers(const FluidMessages& m) {
    std::vector<int> n;
    for (const FluidMessage& x : m) n.push_back(x.number);
    return n;
}

// ---- Hand checks against published data ----
//
// Computed independently (a short Python script, not this code) from the
// constants of Reid, Prausnitz and Poling, "The Properties of Gases and
// Liquids", 4th ed., Appendix A (methane Tc 190.4 K, Pc 46.0 bar, omega
// 0.011, Cp = 19.25 + 5.213e-2 T + 1.197e-5 T^2 - 1.132e-8 T^3 J/(mol K)):
// at 514.696 psia (35.487 bar) and 519.67 R (288.71 K) the Soave-Redlich-
// Kwong cubic Z^3 - Z^2 + (A - B - B^2) Z - AB = 0 has its vapour root
// Z = 0.934737; rho = P M / (Z R T) = 1.58400 lb/ft3; Cp = 35.026 J/(mol K)
// gives the ideal-gas k = Cp / (Cp - R) = 1.3113.  Published references:
// the Standing-Katz chart at Tr = 1.516, Pr = 0.771 reads Z = 0.928 (the
// Dranchuk and Abou-Kassem 1975 fit of the chart), and the Lee, Gonzalez
// and Eakin (1966) correlation gives 0.01170 cP at that density.
TEST(DatabaseGas, MethaneAt500PsigAnd60FBySoaveRedlichKwong) {
    CalcRecord rec = tag();
    ComponentTable t = single(FluidKind::gas, eos_soave_redlich_kwong, methane);
    const FluidResult r = gas_properties(rec, t, eos_soave_redlich_kwong, true);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_FALSE(r.ended);
    // 60 deg F is above methane's critical temperature: no saturation.
    EXPECT_EQ(r.pv_b, no_saturation_psia);
    EXPECT_EQ(r.pv_f, no_saturation_psia);
    EXPECT_TRUE(r.base_available);
    EXPECT_NEAR(r.zf, 0.934737, 2e-5);
    EXPECT_NEAR(r.zf, 0.928, 0.01 * 0.928);
    EXPECT_NEAR(r.rho_f, 1.58400, 1.58400 * 2e-4);
    EXPECT_NEAR(r.zb, 0.998, 0.001);
    EXPECT_NEAR(rec.k_or_fp, 1.3113, 0.002);
    EXPECT_NEAR(rec.viscosity, 0.0117, 0.0117 * 0.04);
    EXPECT_NEAR(rec.viscosity, 0.0115, 0.0004);
    EXPECT_EQ(rec.mw_or_vapor, 16.043);
    EXPECT_EQ(text_of(rec.fluid_name), "METHANE");
}

// A natural gas of 90 % methane, 5 % ethane, 3 % propane and 2 % nitrogen at
// 514.696 psia and 60 deg F.  Reference: Kay's pseudo-critical point (Tpc =
// 200.25 K, Ppc = 45.79 bar) on the Standing-Katz chart (Dranchuk and
// Abou-Kassem fit): Z = 0.9132, computed independently; Mw = 17.8253.
TEST(DatabaseGas, NaturalGasMixtureWithinOnePercentOfTheChart) {
    CalcRecord rec = tag();
    ComponentTable t = table_of(FluidKind::gas, eos_soave_redlich_kwong,
                                {{db(methane), 0.90}, {db(ethane), 0.05}, {db(propane), 0.03}, {db(nitrogen), 0.02}});
    FluidMessages m;
    for (int i = 0; i < t.count; ++i)
        component_vapor_pressures(t[i], FluidKind::gas, false, rec.base_temp, rec.flow_temp, m);
    EXPECT_TRUE(m.empty());
    const FluidResult r = gas_properties(rec, t, eos_soave_redlich_kwong, false);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_FALSE(r.ended);
    EXPECT_NEAR(r.zf, 0.9132, 0.01 * 0.9132);
    EXPECT_NEAR(rec.mw_or_vapor, 17.82528, 1e-9);
    EXPECT_EQ(text_of(rec.fluid_name), "GAS/VAPOR MIX");
    EXPECT_GT(rec.k_or_fp, 1.25);
    EXPECT_GT(rec.viscosity, 0.010);
}

// Liquid propane at 60 deg F and 200 psig.  COSTALD (Hankinson and Thomson
// 1979) with the Tait correction, computed independently with Tc 369.8 K,
// omega_SRK 0.1532, V* 0.2001 l/mol: 31.752 lb/ft3, SG 0.5091 against water
// at 60 deg F (62.366 lb/ft3); the saturated liquid alone gives 0.5072, the
// specific gravity 60/60 of propane in the GPSA Engineering Data Book
// (0.5072).  Wagner vapour pressure at 60 deg F: 107.97 psia (GPSA: 107.1).
TEST(DatabaseLiquid, PropaneAt60FAnd200Psig) {
    CalcRecord rec = tag(200.0 + atm);
    ComponentTable t = single(FluidKind::liquid, 0, propane);
    FluidResult r = liquid_properties(rec, t, true);
    // At base (14.696 psia) propane boils: ERROR #22, flowing only.
    EXPECT_EQ(numbers(r.messages), std::vector<int>{22});
    EXPECT_FALSE(r.base_available);
    EXPECT_NEAR(r.pv_f, 107.97, 0.05);
    EXPECT_NEAR(r.pv_f, 107.1, 107.1 * 0.01);
    EXPECT_NEAR(r.sg_f, 0.5091, 0.0005);
    EXPECT_NEAR(r.rho_f, 31.752, 0.02);
    EXPECT_GT(rec.viscosity, 0.08);
    EXPECT_LT(rec.viscosity, 0.14);
    // The vapour pressure, not the molecular weight, goes into mw_or_vapor.
    EXPECT_EQ(rec.mw_or_vapor, r.pv_f);

    // With a base pressure above the vapour pressure the base is a liquid too.
    rec.base_pressure = 200.0 + atm;
    t = single(FluidKind::liquid, 0, propane);
    r = liquid_properties(rec, t, true);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(r.base_available);
    EXPECT_NEAR(r.sg_b, 0.507, 0.003);
}

// n-Butane at 100 deg F: Wagner vapour pressure 51.71 psia (GPSA: 51.71
// psia); at 40 psia the liquid would boil.
TEST(DatabaseLiquid, ButaneBelowItsVapourPressureIsRefused) {
    CalcRecord rec = tag(40.0, 100.0);
    rec.viscosity = 0.5;
    ComponentTable t = single(FluidKind::liquid, 0, n_butane);
    const FluidResult r = liquid_properties(rec, t, true);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back().number, 23);
    EXPECT_NEAR(r.messages.back().values[0], 51.71, 0.05);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(rec.viscosity, 0.5);
}

// ---- The vapour-pressure cases ----
TEST(DatabaseFluids, VapourPressureCases) {
    PropertyRecord p = db(propane);                 // Tc 369.8 K, vp_tmin 145 K
    PropertyRecord no_eq = p;
    no_eq.vp_equation = 0;
    PropertyRecord no_coeff = p;                    // the equation cannot be evaluated
    no_coeff.vp_a = no_coeff.vp_b = no_coeff.vp_c = no_coeff.vp_d = 0.0;
    const double above_tc = 400.0 * 1.8, normal = 300.0 * 1.8, below_tmin = 140.0 * 1.8;
    const double wagner = [&] {
        MixtureComponent c;
        c.record = p;
        FluidMessages m;
        component_vapor_pressures(c, FluidKind::gas, true, normal, normal, m);
        return c.pv_base;
    }();
    ASSERT_GT(wagner, 100.0);

    struct Case {
        const char* what;
        const PropertyRecord* record;
        FluidKind kind;
        bool single;
        double temp;
        double base, flow;               // psia
        std::vector<int> errors;
    };
    const double none = no_saturation_psia;
    const Case cases[] = {
        {"single gas above Tc", &p, FluidKind::gas, true, above_tc, none, none, {}},
        {"single liquid above Tc", &p, FluidKind::liquid, true, above_tc, none, none, {}},
        {"gas component above Tc", &p, FluidKind::gas, false, above_tc, 0.0, 0.0, {}},
        {"liquid component above Tc", &p, FluidKind::liquid, false, above_tc, 0.0, 0.0, {}},
        {"single gas, no equation", &no_eq, FluidKind::gas, true, normal, none, none, {}},
        {"single liquid, no equation", &no_eq, FluidKind::liquid, true, normal, none, none, {30, 31}},
        {"gas component, no equation", &no_eq, FluidKind::gas, false, normal, 0.0, 0.0, {31}},
        {"liquid component, no equation", &no_eq, FluidKind::liquid, false, normal, 0.0, 0.0, {30, 31}},
        {"single liquid below vp_tmin", &p, FluidKind::liquid, true, below_tmin, 0.01, 0.01, {}},
        {"liquid component below vp_tmin", &p, FluidKind::liquid, false, below_tmin, 0.01, 0.01, {}},
        {"single gas computed", &p, FluidKind::gas, true, normal, wagner, wagner, {}},
        {"single gas undetermined", &no_coeff, FluidKind::gas, true, normal, none, none, {30, 31}},
        {"gas component undetermined", &no_coeff, FluidKind::gas, false, normal, 0.0, 0.0, {30, 31}},
        {"single liquid undetermined", &no_coeff, FluidKind::liquid, true, normal, none, none, {30, 31}},
    };
    for (const Case& c : cases) {
        MixtureComponent m;
        m.record = *c.record;
        FluidMessages messages;
        component_vapor_pressures(m, c.kind, c.single, c.temp, c.temp, messages);
        EXPECT_EQ(m.pv_base, c.base) << c.what;
        EXPECT_EQ(m.pv_flow, c.flow) << c.what;
        EXPECT_EQ(numbers(messages), c.errors) << c.what;
    }
}

TEST(DatabaseFluids, MixtureVapourPressure) {
    const double t = 60.0 + rankine;  // 288.7 K: methane above its Tc, propane below
    ComponentTable g = table_of(FluidKind::gas, 1, {{db(methane), 0.2}, {db(propane), 0.8}});
    FluidMessages m;
    for (int i = 0; i < g.count; ++i) component_vapor_pressures(g[i], FluidKind::gas, false, t, t, m);
    ASSERT_TRUE(m.empty());
    EXPECT_EQ(g[0].pv_flow, 0.0);  // above its Tc: contributes nothing
    EXPECT_DOUBLE_EQ(table_vapor_pressure(g, FluidKind::gas, false, t), 0.8 * g[1].pv_flow);
    // At or above the mole-averaged Tc (0.5 x 190.4 + 0.5 x 369.8 = 280.1 K)
    // the mixture has no saturation state.
    g[0].mole_fraction = g[1].mole_fraction = 0.5;
    EXPECT_EQ(table_vapor_pressure(g, FluidKind::gas, false, t), no_saturation_psia);
    // A gas component without a vapour-pressure equation, wherever it stands
    // in the table, leaves the dew point undetermined: taken as a vapour.
    g[0].mole_fraction = 0.2;
    g[1].mole_fraction = 0.8;
    for (int k = 0; k < 2; ++k) {
        ComponentTable h = g;
        h[k].record.vp_equation = 0;
        EXPECT_EQ(table_vapor_pressure(h, FluidKind::gas, false, t), no_saturation_psia) << k;
    }
}

TEST(DatabaseFluids, MoleFractionsMustSumToOneAtSixDecimals) {
    CalcRecord rec = tag();
    struct Case {
        double a, b;
        bool complete;
    };
    for (const Case& c : {Case{0.5, 0.5, true}, Case{0.5, 0.499999, false}, Case{0.5, 0.4999996, true},
                          Case{0.5, 0.5000006, false}}) {
        ComponentTable t = table_of(FluidKind::gas, 1, {{db(methane), c.a}, {db(ethane), c.b}});
        EXPECT_EQ(mole_fractions_complete(t), c.complete) << c.b;
        const FluidResult g = gas_properties(rec, t, 1, false);
        const FluidResult l = liquid_properties(rec, t, false);
        EXPECT_EQ(g.sum_refused, !c.complete);
        EXPECT_EQ(l.sum_refused, !c.complete);
        if (!c.complete) {
            EXPECT_EQ(numbers(g.messages), std::vector<int>{26});
        }
    }
}

// ---- Failures of the gas calculation ----
TEST(DatabaseGas, Failures) {
    // n-Hexane at 60 deg F is a liquid at base: ERROR #20, flowing only (at
    // 400 deg F and 50 psia it is a vapour).
    {
        CalcRecord rec = tag(50.0, 400.0);
        ComponentTable t = single(FluidKind::gas, 1, n_hexane);
        const FluidResult r = gas_properties(rec, t, 1, true);
        EXPECT_EQ(numbers(r.messages), std::vector<int>{20});
        EXPECT_FALSE(r.base_available);
        EXPECT_FALSE(r.ended);
        EXPECT_EQ(r.zb, 0.0);
        EXPECT_GT(r.zf, 0.9);
    }
    // Propane at 60 deg F and 500 psig is a liquid: ERROR #21 ends the
    // selection before the record is touched.
    {
        CalcRecord rec = tag();
        rec.mw_or_vapor = 5.0;
        ComponentTable t = single(FluidKind::gas, 1, propane);
        const FluidResult r = gas_properties(rec, t, 1, true);
        EXPECT_EQ(numbers(r.messages), std::vector<int>{21});
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(rec.mw_or_vapor, 5.0);
    }
    // A component without its acentric factor: Z undetermined, ERROR #27,
    // k and U cleared.
    {
        CalcRecord rec = tag();
        rec.k_or_fp = 1.3;
        rec.viscosity = 0.01;
        PropertyRecord m = db(methane);
        m.acentric = 0.0;
        ComponentTable t = table_of(FluidKind::gas, 1, {{m, 1.0}});
        const FluidResult r = gas_properties(rec, t, 1, true);
        EXPECT_EQ(numbers(r.messages), std::vector<int>{27});
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(rec.k_or_fp, 0.0);
        EXPECT_EQ(rec.viscosity, 0.0);
    }
    // No heat capacity and no critical volume: k and U undetermined.
    {
        CalcRecord rec = tag();
        PropertyRecord m = db(methane);
        m.cp_a = 0.0;
        m.crit_vol = 0.0;
        ComponentTable t = table_of(FluidKind::gas, 1, {{m, 1.0}});
        const FluidResult r = gas_properties(rec, t, 1, true);
        EXPECT_EQ(numbers(r.messages), (std::vector<int>{28, 29}));
        EXPECT_FALSE(r.ended);
        EXPECT_EQ(rec.k_or_fp, 0.0);
        EXPECT_EQ(rec.viscosity, 0.0);
    }
}

// A damaged property.dat whose molecular weight and critical volume hold
// bit patterns that are no number (NaN, infinity): read through the record
// codec they count as not available, so the calculation refuses the fluid
// (ERROR #27) and no NaN reaches the record's Mw.
TEST(DatabaseGas, ConstantsThatAreNoNumberInTheFileAreNotAvailable) {
    uint8_t bytes[property_record_size];
    encode_property_record(db(methane), bytes);
    std::memset(bytes + 62, 0xFF, 8);                  // mol_weight: a NaN
    const uint8_t inf[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x7F};
    std::memcpy(bytes + 102, inf, 8);                  // crit_vol: +infinity
    PropertyRecord m;
    decode_property_record(m, bytes);
    EXPECT_EQ(m.mol_weight, 0.0);
    EXPECT_EQ(m.crit_vol, 0.0);
    EXPECT_EQ(m.crit_temp, db(methane).crit_temp);

    CalcRecord rec = tag();
    ComponentTable t = table_of(FluidKind::gas, 1, {{m, 1.0}});
    const FluidResult r = gas_properties(rec, t, 1, true);
    EXPECT_EQ(numbers(r.messages), std::vector<int>{27});
    EXPECT_TRUE(r.ended);
    EXPECT_TRUE(std::isfinite(rec.mw_or_vapor));
}

// ---- Failures of the liquid calculation ----
TEST(DatabaseLiquid, Failures) {
    // Below a quarter of the critical temperature the correlation has no
    // volume: WARNING #25, no flowing density and no viscosity.
    {
        CalcRecord rec = tag(200.0, 90.0 * 1.8 - rankine);
        rec.viscosity = 0.3;
        ComponentTable t = single(FluidKind::liquid, 0, propane);
        const FluidResult r = liquid_properties(rec, t, true);
        EXPECT_EQ(numbers(r.messages), (std::vector<int>{22, 25}));
        EXPECT_EQ(r.messages.back().family, MessageFamily::warning);
        EXPECT_FALSE(r.ended);
        EXPECT_EQ(r.sg_f, 0.0);
        EXPECT_EQ(rec.viscosity, 0.0);
        EXPECT_EQ(rec.mw_or_vapor, 0.01);  // below vp_tmin
    }
    // A liquid mixture whose vapour pressure is 0 (its one component has no
    // vapour-pressure equation: ERROR #30 and #31 when it was added): ERROR #27.
    {
        CalcRecord rec = tag(200.0 + atm);
        PropertyRecord p = db(propane);
        p.vp_equation = 0;
        ComponentTable t = table_of(FluidKind::liquid, 0, {{p, 1.0}});
        FluidMessages m;
        component_vapor_pressures(t[0], FluidKind::liquid, false, rec.base_temp, rec.flow_temp, m);
        EXPECT_EQ(numbers(m), (std::vector<int>{30, 31}));
        const FluidResult r = liquid_properties(rec, t, false);
        EXPECT_EQ(numbers(r.messages), std::vector<int>{27});
        EXPECT_TRUE(r.ended);
    }
    // Missing density data: a single liquid's base volume is undetermined.
    {
        CalcRecord rec = tag(200.0 + atm);
        rec.base_pressure = 200.0 + atm;
        PropertyRecord p = db(propane);
        p.hbt_vstar = 0.0;
        ComponentTable t = table_of(FluidKind::liquid, 0, {{p, 1.0}});
        const FluidResult r = liquid_properties(rec, t, true);
        EXPECT_EQ(numbers(r.messages), std::vector<int>{27});
        EXPECT_TRUE(r.ended);
    }
    // With the saturated-liquid correction on, mw_or_vapor keeps the user's
    // vapour density.
    {
        CalcRecord rec = tag(200.0 + atm);
        rec.use_sat_liquid = 1;
        rec.mw_or_vapor = 0.75;
        ComponentTable t = single(FluidKind::liquid, 0, propane);
        liquid_properties(rec, t, true);
        EXPECT_EQ(rec.mw_or_vapor, 0.75);
    }
}

// ---- Storing ----
TEST(DatabaseFluids, StoredPropertiesFollowTheFlowEquation) {
    FluidResult r;
    r.base_available = true;
    r.zb = 0.998;
    r.zf = 0.93;
    r.rho_b = 0.04;
    r.rho_f = 1.5;
    r.sg_b = 0.51;
    r.sg_f = 0.50;
    struct Case {
        int eq;
        bool base;
        double base_prop, flow_prop;
    };
    const Case cases[] = {
        {eq_gas_vol_pvt_base, true, 0.998, 0.93},   {eq_vapor_mass_pvt, false, 0.0, 0.93},
        {eq_gas_vol_dens_flow, true, 0.04, 1.5},    {eq_vapor_mass_density, false, 0.0, 1.5},
        {eq_liq_vol_sg_base, true, 0.51, 0.50},     {eq_liquid_mass_sg, false, 0.0, 0.50},
        {eq_liq_vol_dens_base, true, 0.04, 1.5},    {eq_liq_mass_density, false, 0.0, 1.5},
    };
    for (const Case& c : cases) {
        CalcRecord rec;
        rec.flow_equation = static_cast<int16_t>(c.eq);
        r.base_available = c.base;
        store_fluid_properties(rec, r);
        EXPECT_EQ(rec.base_prop, c.base_prop) << c.eq;
        EXPECT_EQ(rec.flow_prop, c.flow_prop) << c.eq;
    }
}

TEST(DatabaseFluids, ANewFlowCategoryClearsTheFlows) {
    struct Case {
        int from, to;
        bool kept;
    };
    for (const Case& c : {Case{eq_gas_vol_pvt_base, eq_gas_vol_dens_base, true},
                          Case{eq_gas_vol_pvt_base, eq_gas_vol_pvt_flow, false},
                          Case{eq_gas_vol_pvt_base, eq_liq_vol_sg_base, false},
                          Case{eq_liquid_mass_sg, eq_liq_mass_density, true}}) {
        CalcRecord rec;
        rec.flow_equation = static_cast<int16_t>(c.from);
        rec.flow_max = 1000.0;
        rec.flow_norm = 800.0;
        rec.use_quality = rec.use_water_vapor = 1;
        set_selected_flow_equation(rec, c.to);
        EXPECT_EQ(rec.flow_equation, c.to);
        EXPECT_EQ(rec.flow_max, c.kept ? 1000.0 : 0.0);
        EXPECT_EQ(rec.flow_norm, c.kept ? 800.0 : 0.0);
        EXPECT_EQ(rec.use_quality, 0);
        EXPECT_EQ(rec.use_water_vapor, 0);
    }
}

// A liquid equation after a gas one: k_or_fp held the gas's k, which is no
// liquid compressibility factor; Fp starts at 1.0.  Between liquid
// equations, and for a gas equation, the value stays.
TEST(DatabaseFluids, FpStartsAtOneAfterAGasEquation) {
    struct Case {
        int from, to;
        double k_or_fp;
    };
    for (const Case& c : {Case{eq_gas_vol_pvt_base, eq_liq_vol_sg_base, 1.0},
                          Case{eq_vapor_mass_density, eq_liq_mass_density, 1.0},
                          Case{eq_liq_vol_sg_base, eq_liquid_mass_sg, 1.31},
                          Case{eq_gas_vol_pvt_base, eq_vapor_mass_pvt, 1.31}}) {
        CalcRecord rec;
        rec.flow_equation = static_cast<int16_t>(c.from);
        rec.k_or_fp = 1.31;
        set_selected_flow_equation(rec, c.to);
        EXPECT_EQ(rec.k_or_fp, c.k_or_fp) << c.from << " -> " << c.to;
    }
}

// ---- The natural-gas equations ----

constexpr int ethylene = 28, carbon_dioxide = 11;

// A gas of the natural-gas components as a table of their database records.
ComponentTable natural_gas_table(int eos, const GasComposition& x) {
    std::vector<std::pair<PropertyRecord, double>> parts;
    for (int i = 0; i < natural_gas_component_count; ++i)
        if (x[static_cast<std::size_t>(i)] > 0.0)
            parts.push_back({db(natural_gas_components[static_cast<std::size_t>(i)].record_number),
                             x[static_cast<std::size_t>(i)]});
    return table_of(FluidKind::gas, eos, parts);
}

// The pipeline gas at 600 psig and 60 deg F: Zb, Zf, the densities, the
// molar mass and kappa are the equation's own, the viscosity Chung's.
TEST(DatabaseGas, PipelineGasByTheNaturalGasEquations) {
    for (const int eos : {eos_aga8_detail, eos_gerg_2008}) {
        CalcRecord rec = tag(600.0 + atm);
        ComponentTable t = natural_gas_table(eos, pipeline_gas);
        EXPECT_EQ(natural_gas_composition(t), pipeline_gas);
        const FluidResult r = gas_properties(rec, t, eos, false);
        EXPECT_TRUE(r.messages.empty()) << eos;
        ASSERT_FALSE(r.ended);
        ASSERT_TRUE(r.base_available);
        const NaturalGasEquation e = natural_gas_equation(eos, pipeline_gas);
        const GasState flowing = natural_gas_state(e, kelvin_of(rec.flow_temp), rec.flow_pressure * kpa_per_psi);
        const GasState base = natural_gas_state(e, kelvin_of(rec.base_temp), rec.base_pressure * kpa_per_psi);
        EXPECT_EQ(r.zf, flowing.z);
        EXPECT_EQ(r.zb, base.z);
        EXPECT_NEAR(r.rho_f, flowing.mass_density() / 16.01846337396, 1e-12);
        EXPECT_EQ(rec.k_or_fp, flowing.kappa);
        EXPECT_EQ(rec.mw_or_vapor, flowing.molar_mass);
        EXPECT_NEAR(r.zf, 0.9024, 0.0005);      // 0.90235 by DETAIL, 0.90261 by GERG-2008
        EXPECT_NEAR(rec.k_or_fp, 1.3192, 0.0003);  // kappa, not the ideal-gas Cp/Cv of 1.29
        EXPECT_NEAR(rec.viscosity, 0.0115, 0.0004);
        EXPECT_EQ(text_of(rec.fluid_name), "GAS/VAPOR MIX");
    }
}

// A component that is none of the 21 is refused before anything is
// computed: ERROR #38 names it and the record stays as it was.
TEST(DatabaseGas, NaturalGasEquationsRefuseOtherComponents) {
    for (const int eos : {eos_aga8_detail, eos_gerg_2008}) {
        CalcRecord rec = tag();
        set_text(rec.fluid_name, "BEFORE");
        rec.k_or_fp = 1.4;
        const auto before_a = encode_block_a(rec);
        ComponentTable t = table_of(FluidKind::gas, eos, {{db(methane), 0.9}, {db(ethylene), 0.1}});
        const FluidResult r = gas_properties(rec, t, eos, false);
        EXPECT_TRUE(r.refused);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0], calc_error(38, {}, "ETHYLENE"));
        EXPECT_EQ(encode_block_a(rec), before_a);
    }
    // The other equations take any record.
    ComponentTable t = table_of(FluidKind::gas, eos_soave_redlich_kwong, {{db(methane), 0.9}, {db(ethylene), 0.1}});
    EXPECT_TRUE(natural_gas_refusal(t, eos_soave_redlich_kwong).empty());
}

// Outside the normal range of the equation: one warning for the composition
// and one for the state, however many quantities or conditions are outside.
TEST(DatabaseGas, RangeWarningsOncePerSelection) {
    GasComposition rich = pipeline_gas;  // propane 5 %, butanes 2 %
    rich[0] -= 0.0555;
    rich[4] += 0.038;
    rich[5] += 0.0175;
    struct Case {
        const char* what;
        int eos;
        const GasComposition* gas;
        double psig, flow_f, base_f;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"normal", eos_aga8_detail, &pipeline_gas, 600.0, 60.0, 60.0, {}},
        {"pressure", eos_aga8_detail, &pipeline_gas, 2000.0, 60.0, 60.0,
         {"AGA-8 DETAIL: pressure 2014.7 psia (normal up to 1750 psia)"}},
        {"temperature at base and flowing conditions", eos_aga8_detail, &pipeline_gas, 600.0, 0.0, 0.0,
         {"AGA-8 DETAIL: temperature 0.0 deg F (normal 17 to 143 deg F)"}},
        {"composition and state", eos_aga8_detail, &rich, 2000.0, 60.0, 60.0,
         {"AGA-8 DETAIL: propane 5.0000 % (normal 0 to 3.5 %) +1",
          "AGA-8 DETAIL: pressure 2014.7 psia (normal up to 1750 psia)"}},
        {"GERG-2008 takes any composition", eos_gerg_2008, &rich, 600.0, 60.0, 60.0, {}},
        {"GERG-2008 pressure", eos_gerg_2008, &pipeline_gas, 6000.0, 60.0, 60.0,
         {"GERG-2008: pressure 41.470 MPa (normal up to 35 MPa)"}},
    };
    for (const Case& c : cases) {
        CalcRecord rec = tag(c.psig + atm, c.flow_f);
        rec.base_temp = c.base_f + rankine;
        ComponentTable t = natural_gas_table(c.eos, *c.gas);
        const FluidResult r = gas_properties(rec, t, c.eos, false);
        EXPECT_FALSE(r.ended) << c.what;
        std::vector<std::string> texts;
        for (const FluidMessage& m : r.messages) {
            EXPECT_EQ(m.family, MessageFamily::warning) << c.what;
            EXPECT_EQ(m.number, 27) << c.what;
            texts.push_back(m.text);
        }
        EXPECT_EQ(texts, c.warnings) << c.what;
    }
}

// Where the equation gives no physical density the state is an error, not a
// number: carbon dioxide at 305 K (above its critical temperature, so no
// saturation is found) and 20 MPa, where the DETAIL search does not
// converge; the effects are those of ERROR #27.
TEST(DatabaseGas, NoPhysicalDensityIsAnError) {
    CalcRecord rec = tag(20000.0 / kpa_per_psi, 305.0 * 1.8 - rankine);
    rec.k_or_fp = 1.3;
    rec.viscosity = 0.01;
    ComponentTable t = single(FluidKind::gas, eos_aga8_detail, carbon_dioxide);
    const FluidResult r = gas_properties(rec, t, eos_aga8_detail, true);
    EXPECT_EQ(r.messages, (FluidMessages{calc_error(39, {}, "AGA-8 DETAIL at the flowing conditions")}));
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.base_available);
    EXPECT_EQ(r.zf, 0.0);
    EXPECT_EQ(r.zb, 0.0);
    EXPECT_EQ(rec.k_or_fp, 0.0);
    EXPECT_EQ(rec.viscosity, 0.0);
    // GERG-2008 finds the dense supercritical state.
    CalcRecord again = tag(20000.0 / kpa_per_psi, 305.0 * 1.8 - rankine);
    const FluidResult g = gas_properties(again, t, eos_gerg_2008, true);
    EXPECT_FALSE(g.ended);
    EXPECT_GT(g.zf, 0.3);
}

}  // namespace
