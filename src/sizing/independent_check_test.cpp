// Independent checks of the sizing engine against values worked out by hand.
//
// Every expected value below was computed separately, in double precision,
// with a short script that evaluates the published correlations directly
// (Stolz, ASME MFC-3M (1989); Reader-Harris/Gallagher, API 2530/AGA 3 (1992);
// Buckingham, API 2530/AGA 3 (1985); ISA 1932 nozzle; the orifice and
// isentropic expansion factors; the meter equation Sm = N / (K D^2 sqrt(Q) T)
// with S = K beta^2 / sqrt(1 - beta^4); the fixed-point iterations of the
// bore, flow and dP calculations and the four passes of the choked-flow
// sizing) from the inputs written next to each case.  None of the program's
// code was used to obtain them, so the tables catch a wrong constant,
// exponent, branch or beta/diameter basis anywhere along the chain.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "record/calculation_record.h"
#include "sizing/discharge_coefficients.h"
#include "sizing/expansion.h"
#include "sizing/expansion_factors.h"
#include "sizing/solvers.h"
#include "testing/engine_fixture.h"

namespace {

// Relative agreement: the hand values carry 15 significant digits.
void expect_rel(double actual, double hand, double rel, const char* what) {
    EXPECT_NEAR(actual, hand, std::fabs(hand) * rel) << what;
}

class IndependentCheck : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context.prev_meter_type = 0;
        CalcRecord& r = calc_record;
        r.use_manometer = r.use_drain_vent = r.use_water_vapor = r.use_sat_liquid = r.use_quality = 0;
        r.f_drain = r.f_water_vapor = r.f_sat_quality = r.f_manometer = 1.0;
        r.dp_ref_factor = 1.0;
        r.fluid_tap = 0;
    }
};

// ---- discharge coefficients at a given beta, pipe and Reynolds number ----

struct CoefficientCase {
    const char* what;
    int16_t meter_type, meter_style, tap_style, standard;
    double beta, pipe_id, fad, fapd, reynolds;
    double c;                 // hand value of C
    double k0, ep, k;         // Buckingham intermediates (0: not checked)
};

// fad = fapd = 1 unless written: then b = beta and D = pipe_id for every family.
constexpr std::array<CoefficientCase, 22> kCoefficients = {{
    // Stolz flange taps, D above 2.3 in: T1 = 0.09 b^4 / ((1 - b^4) D).
    {"Stolz flange b 0.5 D 4.026 Re 1e5", 1, 1, 1, 1, 0.5, 4.026, 1, 1, 1e5, 0.605785876900931, 0, 0, 0},
    // Stolz flange taps, D below 2.3 in: T1 = 0.039 b^4 / (1 - b^4).
    {"Stolz flange b 0.6 D 2.067 Re 5e4", 1, 1, 1, 1, 0.6, 2.067, 1, 1, 5e4, 0.613415857436163, 0, 0, 0},
    {"Stolz radius b 0.55 D 8.071 Re 3e5", 1, 1, 3, 1, 0.55, 8.071, 1, 1, 3e5, 0.606154092927286, 0, 0, 0},
    {"pipe taps b 0.4 D 6.065 Re 2e5", 1, 1, 4, 1, 0.4, 6.065, 1, 1, 2e5, 0.665522321372114, 0, 0, 0},
    // Stolz with b = fad beta / fapd and D = pipe_id fapd (fad 1.0021, fapd 1.0013).
    {"Stolz flange, thermal factors", 1, 1, 1, 1, 0.5, 4.026, 1.0021, 1.0013, 1e5, 0.605801245691645, 0, 0, 0},
    // Reader-Harris/Gallagher, API 2530/AGA 3 (1992): flange taps with L1 = L2 = 1/D in the
    // upstream term (0.0433 + 0.0712 e^-8.5L1 - 0.1145 e^-6L1) and M2 = 2 L2 / (1 - b);
    // below 2.8 in the M1 term acts.
    {"RHG flange b 0.6 D 4.026 Re 5e5", 1, 1, 1, 2, 0.6, 4.026, 1, 1, 5e5, 0.607034011083799, 0, 0, 0},
    {"RHG flange b 0.3 D 2.067 Re 4e4", 1, 1, 1, 2, 0.3, 2.067, 1, 1, 4e4, 0.601417261481406, 0, 0, 0},
    // Corner taps, L1 = L2 = 0: no tap terms, the Reynolds-number terms stay.
    {"RHG corner b 0.3 D 2.067 Re 4e4", 1, 1, 2, 2, 0.3, 2.067, 1, 1, 4e4, 0.602887764369961, 0, 0, 0},
    // RHG uses beta and pipe_id as they are, whatever the thermal factors.
    {"RHG flange, thermal factors ignored", 1, 1, 1, 2, 0.5, 4.026, 1.0021, 1.0013, 2e5, 0.6049553100605, 0, 0,
     0},
    // Buckingham: C = sqrt(1 - b^4) K with b = fad beta, D = pipe_id fapd.
    {"Buckingham flange b 0.45 (b < 0.5 term)", 1, 1, 1, 3, 0.45, 4.026, 1, 1, 2e5, 0.602666624676896,
     0.614705241461355, 514.374106497898, 0.615416665494862},
    {"Buckingham flange b 0.72 (b > 0.7 term)", 1, 1, 1, 3, 0.72, 4.026, 1, 1, 2e5, 0.605039913520521,
     0.703189734365006, 1716.33595564463, 0.707534609734037},
    {"Buckingham flange b 0.3 D 1.049 (small-line term)", 1, 1, 1, 3, 0.3, 1.049, 1, 1, 2e4, 0.601366742385543,
     0.602270363769585, 171.219934641762, 0.603817174154405},
    {"Buckingham corner b 0.45", 1, 1, 2, 3, 0.45, 4.026, 1, 1, 2e5, 0.605127443402937, 0.61533356517415,
     0.00188671270252828, 0.617929545406835},
    {"Buckingham radius b 0.5 D 6.065", 1, 1, 3, 3, 0.5, 6.065, 1, 1, 3e5, 0.601012389392621, 0.619196062741095,
     0.00135061874899113, 0.620722926661853},
    {"Buckingham pipe b 0.2 D 3.068 (b < 0.25 term)", 1, 1, 4, 3, 0.2, 3.068, 1, 1, 1e5, 0.611190072574158,
     0.611292068831158, 316.98704, 0.611679612158107},
    {"Buckingham flange, thermal factors", 1, 1, 1, 3, 0.5, 4.026, 1.0021, 1.0013, 2e5, 0.604385348067107,
     0.623372915392943, 646.083004381191, 0.624381906448902},
    // Segmental plates: rows switch at a flowing pipe of 4 in.; no Reynolds-number term.
    {"segmental flange b 0.5 D 6.065", 1, 2, 1, 1, 0.5, 6.065, 1, 1, 1e5, 0.627607038133145, 0, 0, 0},
    {"segmental vena contracta b 0.45 D 3.826", 1, 2, 2, 1, 0.45, 3.826, 1, 1, 1e5, 0.635560634632289, 0, 0, 0},
    // Eccentric, vena contracta 90 deg, above 4 in: B4 = 0.0955 b^4 / (1 - b^8).
    {"eccentric VC 90 b 0.5 D 6.065 Re 1e5", 1, 3, 4, 1, 0.5, 6.065, 1, 1, 1e5, 0.62784458185561, 0, 0, 0},
    {"integral orifice 1/2 in square-edged b 0.4 Re 2e4", 1, 4, 2, 1, 0.4, 0.5, 1, 1, 2e4, 0.616630649595301, 0,
     0, 0},
    {"honed run corner b 0.5 D 1.049 Re 3e4", 1, 5, 2, 1, 0.5, 1.049, 1, 1, 3e4, 0.60725551354228, 0, 0, 0},
    {"ISA 1932 nozzle b 0.6 Re 5e5", 2, 3, 0, 1, 0.6, 6.065, 1, 1, 5e5, 0.961619984165462, 0, 0, 0},
}};

TEST_F(IndependentCheck, DischargeCoefficientsMatchHandValues) {
    for (const CoefficientCase& c : kCoefficients) {
        CalcRecord& r = calc_record;
        r.meter_type = c.meter_type;
        r.meter_style = c.meter_style;
        r.tap_style = c.tap_style;
        r.standard = c.standard;
        r.beta = c.beta;
        r.pipe_id = c.pipe_id;
        r.fad = c.fad;
        r.fapd = c.fapd;
        r.reynolds = c.reynolds;
        r.k0_or_quad_r = r.ep_or_ftp = r.k_flow = 0.0;
        expect_rel(discharge_coefficient(calc_record, messages), c.c, 1e-13, c.what);
        if (c.k0 != 0.0) {
            expect_rel(r.k0_or_quad_r, c.k0, 1e-13, c.what);
            expect_rel(r.ep_or_ftp, c.ep, 1e-13, c.what);
            expect_rel(r.k_flow, c.k, 1e-13, c.what);
        }
    }
}

TEST_F(IndependentCheck, ThroatTapAndVenturiNozzles) {
    CalcRecord& r = calc_record;
    r.meter_type = meter_nozzle;
    r.fad = r.fapd = 1.0;
    r.pipe_id = 6.065;
    r.meter_style = 2;  // ASME throat tap, polynomial of L = ln(Re / 10000)
    r.beta = 0.4;
    r.reynolds = 1e6;
    expect_rel(discharge_coefficient(calc_record, messages), 0.996750151700221, 1e-13, "throat tap b 0.4 Re 1e6");
    r.meter_style = 4;  // venturi nozzle: 0.9858 - 0.196 b^4.5
    r.beta = 0.5;
    expect_rel(discharge_coefficient(calc_record, messages), 0.977137941930465, 1e-13, "venturi nozzle b 0.5");
}

TEST_F(IndependentCheck, SegmentOfTheEquivalentBore) {
    // Dc = 0.98 D, beta_s = beta / 0.98, and the height whose segment has the
    // area ratio beta_s^2: acos(a) - 2a sqrt(h/Dc - (h/Dc)^2) = pi beta_s^2,
    // a = 1 - 2h/Dc, solved by bisection to 1e-15.
    CalcRecord& r = calc_record;
    r.pipe_id = 6.065;
    r.beta = 0.5;
    r.bore = 3.0325;
    segment_geometry(calc_record);
    expect_rel(r.dc, 5.9437, 1e-15, "Dc");
    expect_rel(r.beta, 0.510204081632653, 1e-14, "segment beta");
    EXPECT_NEAR(r.hs, 1.82368837299851, 1e-6);
}

// ---- expansion factors ----

struct ExpansionCase {
    const char* what;
    int16_t meter_type, meter_style, tap_style, fluid_tap;
    double beta, dp, pf, k;
    double y;
};

// Orifice: Y1 = 1 - F r / k, Y2 = sqrt(1 + r) - F r / (k sqrt(1 + r)), r = dP / (27.73 Pf).
// Nozzle: the isentropic form with tau = 1 - r (upstream) or 1 / (1 + r) (downstream).
constexpr std::array<ExpansionCase, 5> kExpansion = {{
    {"orifice flange, upstream", 1, 1, 1, 0, 0.5, 100, 100, 1.3, 0.988019778634636},
    {"orifice flange, downstream", 1, 1, 1, 1, 0.5, 100, 100, 1.3, 1.00610144318825},
    {"orifice pipe taps, upstream", 1, 1, 4, 0, 0.6, 200, 50, 1.4, 0.914948221773429},
    {"nozzle, upstream", 2, 1, 0, 0, 0.6, 200, 50, 1.4, 0.906148507572556},
    {"nozzle, downstream", 2, 1, 0, 1, 0.6, 200, 50, 1.4, 0.982132675950806},
}};

TEST_F(IndependentCheck, ExpansionFactorsMatchHandValues) {
    for (const ExpansionCase& c : kExpansion) {
        CalcRecord& r = calc_record;
        r.meter_type = c.meter_type;
        r.meter_style = c.meter_style;
        r.tap_style = c.tap_style;
        r.fluid_tap = c.fluid_tap;
        r.beta = c.beta;
        r.fad = 1.0;
        r.dp_norm = c.dp;
        r.flow_pressure = c.pf;
        r.k_or_fp = c.k;
        expect_rel(expansion_factor(calc_record, context.prev_meter_type), c.y, 1e-13, c.what);
    }
}

TEST_F(IndependentCheck, ThermalExpansionFactorsAt100F) {
    // 1 + alpha(t) (T - 527.67) with the range-1 polynomials at t = 100 deg F,
    // and 1 + S(t) / 2 for 5 % chrome moly.
    expect_rel(material_expansion_factor(2, 559.67), 1.0002924738592, 1e-14, "300 series SS");
    expect_rel(material_expansion_factor(1, 559.67), 1.0001960966656, 1e-14, "carbon steel");
    expect_rel(material_expansion_factor(4, 559.67), 1.00018581504013, 1e-14, "5% chrome moly");
}

// ---- the meter equation of the twelve flow equations ----

struct EquationCase {
    int16_t flow_equation;
    double base_prop, flow_prop;
    double sm, reynolds;
};

// q = 1000 in the unit of the equation, dP = 50 in. wc, X = 0.9998, Pb 14.73,
// Tb 519.67, Pf 214.7, Tf 559.67, Fp 0.99, Mw 20, pipe 4.026 in. with
// FaD 1.0003, 0.5 cP: Sm = N / (K (D FaD)^2 sqrt(Q) T), Re = A / (B FaD D).
constexpr std::array<EquationCase, 12> kEquations = {{
    {0, 0.997, 0.95, 0.00148395461421864, 166.193639146685},
    {1, 0.0528, 0.71, 0.00152247164891365, 165.615036531663},
    {2, 0, 0.95, 0.0210774024166508, 2360.53729529104},
    {3, 0, 0.71, 0.0204726301274374, 2227.02037760381},
    {4, 0, 0.95, 0.0280073376728313, 3136.64671820757},
    {5, 0, 0.71, 0.0288346903203343, 3136.64841916029},
    {6, 0.85, 0.83, 0.0420908691215177, 38899.1951133045},
    {7, 53.0, 51.8, 0.0420672591190841, 38890.9068530381},
    {8, 0, 0.83, 1.3950685628255, 1289283.05246242},
    {9, 0, 51.8, 1.39555317717317, 1303211.93516189},
    {10, 0, 0.83, 0.00339400755578369, 3136.64613926838},
    {11, 0, 51.8, 0.00339282913388722, 3136.64841916029},
}};

void equation_state(int16_t equation, double base_prop, double flow_prop) {
    CalcRecord& r = calc_record;
    r.flow_equation = equation;
    r.calc_type = calc_bore;  // at flow_norm = flow_max, dp_norm = dp_max
    r.flow_max = r.flow_norm = 1000.0;
    r.dp_max = 50.0;
    r.dp_ref_factor = 0.9998;
    r.base_pressure = 14.73;
    r.base_temp = 519.67;
    r.base_prop = base_prop;
    r.flow_pressure = 214.7;
    r.flow_temp = 559.67;
    r.flow_prop = flow_prop;
    r.k_or_fp = 0.99;
    r.mw_or_vapor = 20.0;
    r.pipe_id = 4.026;
    r.fapd = 1.0003;
    r.viscosity = 0.5;
}

TEST_F(IndependentCheck, SizingFactorAndReynoldsNumberOfEveryEquation) {
    for (const EquationCase& c : kEquations) {
        equation_state(c.flow_equation, c.base_prop, c.flow_prop);
        const std::string what = "equation " + std::to_string(c.flow_equation);
        expect_rel(sizing_factor(calc_record), c.sm, 1e-14, what.c_str());
        expect_rel(calc_record.dp_norm, 50.0, 1e-15, what.c_str());
        expect_rel(pipe_reynolds(calc_record, 1000.0), c.reynolds, 1e-14, what.c_str());
    }
    // A saturated liquid flows with the viscosity of its liquid part, (1 - x) mu.
    equation_state(eq_liquid_mass_sg, 0, 0.83);
    calc_record.use_sat_liquid = 1;
    calc_record.quality_pct = 20.0;
    expect_rel(pipe_reynolds(calc_record, 1000.0), 3920.80767408548, 1e-14, "saturated liquid");
    // Wet vapour: the vapour part x q of the flow.
    equation_state(eq_vapor_mass_pvt, 0, 0.95);
    calc_record.use_quality = 1;
    calc_record.quality_pct = 90.0;
    expect_rel(pipe_reynolds(calc_record, 1000.0), 2822.98204638682, 1e-14, "wet vapour");
}

// ---- whole solutions ----

// Natural gas, GAS-VOLUME-PVT-BASE: Mw 16.8, Zb 0.998, Zf 0.92, 514.7 psia,
// 100 deg F, 0.0108 cP, k 1.3, 500000 / 400000 scfh at 100 in. wc, 4.026 in.
// carbon steel pipe, 300 series stainless plate, concentric flange taps.
void natural_gas_at_100f(int16_t standard) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_gas_vol_pvt_base;
    r.calc_type = calc_bore;
    r.meter_type = meter_orifice;
    r.meter_style = 1;
    r.tap_style = 1;
    r.standard = standard;
    r.dp_ref_temp = standard == 1 ? 527.67 : 519.67;  // no reference-temperature warning
    r.meter_mat = 2;
    r.pipe_mat = 1;
    r.mw_or_vapor = 16.8;
    r.base_prop = 0.998;
    r.flow_prop = 0.92;
    r.base_pressure = 14.69595;
    r.base_temp = 519.67;
    r.flow_pressure = 514.7;
    r.flow_temp = 559.67;
    r.viscosity = 0.0108;
    r.k_or_fp = 1.3;
    r.flow_max = 5.0e5;
    r.flow_norm = 4.0e5;
    r.dp_max = 100.0;
    r.pipe_id = 4.026;
}

struct GasBoreCase {
    int16_t standard;
    double bore, beta, disch_coef, exp_factor;
};

// Sm = 0.304644012013926 and Re = 2576941.58108172 in all three; dp_norm 64.
constexpr std::array<GasBoreCase, 3> kGasBore = {{
    {1, 2.70055995775746, 0.670779919959628, 0.60551840222893, 0.998340990154786},
    {2, 2.70141499161587, 0.670992297967181, 0.605037971479564, 0.998340679886768},
    {3, 2.70168810545915, 0.671060135484142, 0.604884593047311, 0.998340580179464},
}};

TEST_F(IndependentCheck, GasBoreSizingByThreeStandards) {
    for (const GasBoreCase& c : kGasBore) {
        natural_gas_at_100f(c.standard);
        ASSERT_EQ(size_bore(calc), 1) << "standard " << c.standard;
        const CalcRecord& r = calc_record;
        expect_rel(r.size_factor, 0.304644012013926, 1e-13, "Sm");
        expect_rel(r.reynolds, 2576941.58108172, 1e-13, "pipe Reynolds number");
        expect_rel(r.dp_norm, 64.0, 1e-15, "normal differential");
        expect_rel(r.fad, 1.0002924738592, 1e-14, "Fa");
        expect_rel(r.fapd, 1.0001960966656, 1e-14, "FaD");
        // The same iteration from the same start: agreement to rounding.
        expect_rel(r.bore, c.bore, 1e-12, "bore");
        expect_rel(r.beta, c.beta, 1e-12, "beta");
        expect_rel(r.disch_coef, c.disch_coef, 1e-12, "C");
        expect_rel(r.exp_factor, c.exp_factor, 1e-12, "Y");
    }
}

// A calculation file of each earlier standard (1 to 3) holds its code as it
// was and, read back into a new record, sizes the same bore; standard 2 the
// bore of the published 1992 tap terms.
TEST_F(IndependentCheck, FilesOfTheEarlierStandardsReadBackAndCalculateAsBefore) {
    for (const GasBoreCase& c : kGasBore) {
        natural_gas_at_100f(c.standard);
        const auto a = encode_block_a(calc_record);
        const auto b = encode_block_b(calc_record);
        record_new_defaults();
        decode_block_a(calc_record, a.data());
        decode_block_b(calc_record, b.data());
        EXPECT_EQ(calc_record.standard, c.standard);
        ASSERT_EQ(size_bore(calc), 1) << "standard " << c.standard;
        expect_rel(calc_record.bore, c.bore, 1e-12, "bore");
        expect_rel(calc_record.disch_coef, c.disch_coef, 1e-12, "C");
    }
}

// Water, LIQUID-VOLUME-SG-FLOWING: Gf 0.998, Fp 1.0, 114.7 psia, 100 deg F,
// 0.68 cP, a 3.000 in. bore in a 6.065 in. line, 100 / 64 in. wc.
struct LiquidFlowCase {
    const char* what;
    int16_t tap_style, standard;
    double flow_norm, flow_max, size_factor, reynolds, disch_coef;
};

constexpr std::array<LiquidFlowCase, 2> kLiquidFlow = {{
    {"Buckingham corner taps", 2, 3, 255.187728669824, 318.98466083728, 0.152824058713366, 195062.813999989,
     0.605504361030784},
    {"Stolz flange taps", 1, 1, 254.694321950125, 318.367902437657, 0.152528568894046, 194685.659096449,
     0.604333600512152},
}};

TEST_F(IndependentCheck, LiquidFlowCalculation) {
    for (const LiquidFlowCase& c : kLiquidFlow) {
        CalcRecord& r = calc_record;
        r.flow_equation = eq_liq_vol_sg_flow;
        r.calc_type = calc_flow;
        r.meter_type = meter_orifice;
        r.meter_style = 1;
        r.tap_style = c.tap_style;
        r.standard = c.standard;
        r.dp_ref_temp = c.standard == 1 ? 527.67 : 519.67;
        r.meter_mat = 2;
        r.pipe_mat = 1;
        r.flow_prop = 0.998;
        r.k_or_fp = 1.0;
        r.flow_pressure = 114.7;
        r.flow_temp = 559.67;
        r.viscosity = 0.68;
        r.bore = 3.0;
        r.pipe_id = 6.065;
        r.dp_max = 100.0;
        r.dp_norm = 64.0;
        ASSERT_EQ(size_flow(calc), 1) << c.what;
        expect_rel(r.beta, 0.494689047797886, 1e-14, c.what);
        expect_rel(r.flow_norm, c.flow_norm, 1e-12, c.what);
        expect_rel(r.flow_max, c.flow_max, 1e-12, c.what);
        expect_rel(r.size_factor, c.size_factor, 1e-12, c.what);
        expect_rel(r.reynolds, c.reynolds, 1e-12, c.what);
        expect_rel(r.disch_coef, c.disch_coef, 1e-12, c.what);
    }
}

TEST_F(IndependentCheck, NozzleDifferentialCalculation) {
    // Gas, GAS-VOLUME-DENSITY-FLOWING: Df 0.35 lb/ft3, 64.7 psia, 140 deg F,
    // 0.012 cP, k 1.4, 60000 / 50000 ft3/h, ISA 1932 nozzle of 4.8 in. in a
    // 7.981 in. line: the differential iterates with the isentropic Y.
    CalcRecord& r = calc_record;
    r.flow_equation = eq_gas_vol_dens_flow;
    r.calc_type = calc_dp;
    r.meter_type = meter_nozzle;
    r.meter_style = 3;
    r.standard = 1;
    r.dp_ref_temp = 527.67;
    r.meter_mat = 2;
    r.pipe_mat = 1;
    r.flow_prop = 0.35;
    r.flow_pressure = 64.7;
    r.flow_temp = 599.67;
    r.viscosity = 0.012;
    r.k_or_fp = 1.4;
    r.flow_max = 60000.0;
    r.flow_norm = 50000.0;
    r.bore = 4.8;
    r.pipe_id = 7.981;
    ASSERT_EQ(size_dp(calc), 1);
    expect_rel(r.beta, 0.601557551611647, 1e-14, "beta");
    expect_rel(r.reynolds, 1153572.02894082, 1e-13, "Re");
    expect_rel(r.disch_coef, 0.961622341549724, 1e-13, "C");
    expect_rel(r.dp_norm, 12.0974741464502, 1e-12, "dp_norm");
    expect_rel(r.dp_max, 17.4203627708883, 1e-12, "dp_max");
    expect_rel(r.exp_factor, 0.995657736920433, 1e-12, "Y");
    expect_rel(r.size_factor, 0.371660875092949, 1e-12, "S");
}

// Steam, VAPOR-MASS-PVT-FLOWING, choked: Mw 18.015, Zf 0.95, 150 psia,
// 800 deg R, 0.015 cP, k 1.3, 4.026 in. carbon steel line, 300 series plate.
void choked_steam() {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_vapor_mass_pvt;
    r.standard = 1;
    r.meter_style = 1;
    r.tap_style = 1;
    r.meter_mat = 2;
    r.pipe_mat = 1;
    r.mw_or_vapor = 18.015;
    r.flow_prop = 0.95;
    r.flow_pressure = 150.0;
    r.flow_temp = 800.0;
    r.viscosity = 0.015;
    r.k_or_fp = 1.3;
    r.pipe_id = 4.026;
    r.reynolds = 0.0;
    r.dp_max = 0.0;
}

TEST_F(IndependentCheck, ChokedSteamBoreAndFlow) {
    CalcRecord& r = calc_record;
    // Bore for 10000 lb/h through an ASME long-radius nozzle (type 7).
    choked_steam();
    r.calc_type = calc_crit_bore;
    r.meter_type = meter_crit_nozzle_7;
    r.flow_max = 10000.0;
    ASSERT_EQ(size_critical_gas(calc), 1);
    expect_rel(r.bore, 1.26356769914519, 1e-13, "bore");
    expect_rel(r.beta, 0.313851887517433, 1e-13, "beta");
    expect_rel(r.reynolds, 3329960.6672421, 1e-13, "bore Re");
    expect_rel(r.disch_coef, 0.988988026598988, 1e-13, "C");
    expect_rel(r.exp_factor, 0.684596727534565, 1e-13, "Ycr");
    expect_rel(r.ep_or_ftp, 1.00214390181953, 1e-13, "Ftp");

    // Flow through a 1.25 in. toroidal-throat nozzle (type 8).
    choked_steam();
    r.calc_type = calc_crit_flow;
    r.meter_type = meter_crit_nozzle_8;
    r.bore = 1.25;
    r.flow_max = r.flow_norm = 0.0;
    ASSERT_EQ(size_critical_gas(calc), 1);
    expect_rel(r.flow_max, 9822.39562360177, 1e-13, "flow_max");
    expect_rel(r.flow_norm, 9822.39562360177, 1e-13, "flow_norm");
    expect_rel(r.reynolds, 3296100.93619117, 1e-13, "bore Re");
    expect_rel(r.disch_coef, 0.992700018749017, 1e-13, "C");
    expect_rel(r.ep_or_ftp, 1.00206875098112, 1e-13, "Ftp");
}

TEST_F(IndependentCheck, ChokedGasThroughAnOrificeByDensity) {
    // VAPOR-MASS-DENSITY-FLOWING, Df 0.42 lb/ft3 (Z from Pf Mw / (Tf Df R)),
    // square-edged orifice (type 9, C 0.83932) of 1.5 in.: F' = sqrt(Ftp).
    CalcRecord& r = calc_record;
    choked_steam();
    r.flow_equation = eq_vapor_mass_density;
    r.flow_prop = 0.42;
    r.calc_type = calc_crit_flow;
    r.meter_type = meter_crit_orifice_9;
    r.bore = 1.5;
    r.flow_max = r.flow_norm = 0.0;
    ASSERT_EQ(size_critical_gas(calc), 1);
    expect_rel(r.flow_max, 13465.4479052098, 1e-13, "flow_max");
    expect_rel(r.reynolds, 3762041.20938392, 1e-13, "bore Re");
    expect_rel(r.disch_coef, 0.83932, 1e-15, "C");
    expect_rel(r.exp_factor, 0.770786171901646, 1e-13, "Ycr");
    expect_rel(r.ep_or_ftp, 1.00428976203445, 1e-13, "Ftp");
    expect_rel(r.beta, 0.3725782414307, 1e-13, "beta");
}

TEST_F(IndependentCheck, FlashingLiquidBore) {
    // LIQUID-MASS-DENSITY-FLOWING at a critical drop: 50000 lb/h of a liquid of
    // 62.0 lb/ft3 at 114.7 psia with Pv 14.7 psia, 70.33 deg F, 1.1 cP, through
    // a square-edged plate with the fixed C 0.6 in a 3.068 in. line:
    // dP = (Pf - Pv) 27.72976, beta = (1 + (C / Sm)^2)^-1/4 at flowing
    // temperature, brought back to 68 deg F by FaD / Fa.
    CalcRecord& r = calc_record;
    r.flow_equation = eq_liq_mass_density;
    r.calc_type = calc_crit_bore;
    r.meter_type = meter_crit_orifice_11;
    r.meter_style = 1;
    r.tap_style = 1;
    r.standard = 1;
    r.dp_ref_temp = 527.67;
    r.disch_coef = 0.6;
    r.meter_mat = 2;
    r.pipe_mat = 1;
    r.flow_prop = 62.0;
    r.mw_or_vapor = 14.7;
    r.flow_pressure = 114.7;
    r.flow_temp = 530.0;
    r.viscosity = 1.1;
    r.k_or_fp = 1.0;
    r.flow_max = 50000.0;
    r.pipe_id = 3.068;
    ASSERT_EQ(size_bore(calc), 1);
    expect_rel(r.dp_max, 2772.976, 1e-15, "dp_max");
    expect_rel(r.dp_norm, 2772.976, 1e-15, "dp_norm");
    expect_rel(r.flow_norm, 50000.0, 1e-15, "flow_norm");
    expect_rel(r.size_factor, 0.0356921125851068, 1e-14, "Sm");
    expect_rel(r.reynolds, 93574.1139750081, 1e-14, "pipe Re");
    expect_rel(r.beta, 0.243682255080995, 1e-14, "beta");
    expect_rel(r.bore, 0.747617158588493, 1e-14, "bore");
    EXPECT_EQ(r.disch_coef, 0.6);
}

}  // namespace
