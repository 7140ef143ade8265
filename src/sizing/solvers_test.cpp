#include "sizing/solvers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "sizing/correction_factors.h"
#include "sizing/discharge_coefficients.h"
#include "sizing/expansion.h"
#include "sizing/expansion_factors.h"
#include "sizing/secant.h"
#include "testing/engine_fixture.h"
#include "testing/gas_meter_equations.h"
#include "testing/iso_5167_forms.h"
#include "testing/sample_tags.h"

namespace {

// ---- Independent forms of the equations, written out from the standards ----

// Stolz equation, ASME MFC-3M (1989) / ISO 5167, concentric orifice.
double stolz(double b, double df, double re, int taps) {
    double c = 0.5959 + 0.0312 * std::pow(b, 2.1) - 0.184 * std::pow(b, 8) +
               91.71 * std::pow(b, 2.5) / std::pow(re, 0.75);
    const double b4 = std::pow(b, 4);
    if (taps == 1) {  // flange taps
        c += df < 2.3 ? 0.039 * b4 / (1 - b4) : 0.09 * b4 / ((1 - b4) * df);
        c -= 0.0337 * std::pow(b, 3) / df;
    }
    return c;
}

// Orifice expansion factor with upstream taps: Y1 = 1 - (0.41 + 0.35 b^4) dP / (27.73 Pf k).
double orifice_y1(double b, double dp, double pf, double k) {
    return 1.0 - (0.41 + 0.35 * std::pow(b, 4)) * dp / (27.73 * pf * k);
}

double velocity_term(double beta) { return beta * beta / std::sqrt(1 - std::pow(beta, 4)); }

// ---- Cases ----

class Solvers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        set_text(calc_record.date_text, "Dec 22, 2026");
        context.prev_meter_type = 0;
    }

    // Natural gas in a 4-inch schedule 40 line (4.026 in.), concentric orifice
    // with flange taps under ASME/ISO (Stolz), 500 psig and 60 deg F.
    static void natural_gas_orifice() {
        CalcRecord& r = calc_record;
        load_natural_gas_orifice(r);
    }

    // Water at 60 deg F and 100 psig in a 6-inch schedule 40 line (6.065 in.),
    // liquid volume at flowing conditions, concentric orifice with corner taps.
    static void water_orifice() {
        CalcRecord& r = calc_record;
        r.flow_equation = eq_liq_vol_dens_flow;
        r.calc_type = calc_bore;
        r.meter_type = meter_orifice;
        r.meter_style = 1;
        r.tap_style = 2;
        r.standard = 1;
        r.flow_prop = 62.37;       // lb/ft3
        r.flow_pressure = 114.7;
        r.flow_temp = 519.67;
        r.viscosity = 1.12;
        r.k_or_fp = 1.0;           // Fp
        r.flow_max = 600.0;        // US gpm
        r.flow_norm = 480.0;
        r.dp_max = 100.0;
        r.pipe_id = 6.065;
    }

    // Sm and Re of the liquid volume-flowing density equation.
    static double water_sm(double q, double dp) {
        const CalcRecord& r = calc_record;
        const double df = r.pipe_id * r.fapd;
        return q * std::sqrt(r.k_or_fp * r.flow_prop) / (44.74932 * df * df * std::sqrt(dp * r.dp_ref_factor));
    }
    static double water_reynolds(double q) {
        const CalcRecord& r = calc_record;
        return r.flow_prop * 2266.97 * q / (r.viscosity * 44.74932 * r.fapd * r.pipe_id);
    }

    // The flowing beta of the solution (the bore solver stores the beta at
    // the reference temperature; the flow and dP solvers the flowing one).
    static double flowing_beta() {
        const CalcRecord& r = calc_record;
        return r.fad * r.bore / (r.fapd * r.pipe_id);
    }

    // Meter equation of a gas orifice at the solution: Sm = C Y beta^2 / sqrt(1 - beta^4),
    // C and Y recomputed from the solved beta and the record's flow and differential.
    static void expect_gas_orifice_balances() {
        const CalcRecord& r = calc_record;
        const double beta = flowing_beta();
        const double re = gas_pvt_base_reynolds(r, r.flow_norm);
        const double c = stolz(r.fad * beta / r.fapd, r.pipe_id * r.fapd, re, r.tap_style);
        const double y = orifice_y1(r.fad * beta, r.dp_norm, r.flow_pressure, r.k_or_fp);
        const double sm = gas_pvt_base_sm(r, r.flow_norm, r.dp_norm);
        EXPECT_NEAR(r.disch_coef, c, 1e-6);
        EXPECT_NEAR(r.exp_factor, y, 1e-7);
        EXPECT_NEAR(r.reynolds, re, 1e-6 * r.reynolds);
        EXPECT_NEAR(c * y * velocity_term(beta), sm, 1e-6 * sm);
    }
    static void expect_water_orifice_balances() {
        const CalcRecord& r = calc_record;
        const double beta = flowing_beta();
        const double c = stolz(r.fad * beta / r.fapd, r.pipe_id * r.fapd, water_reynolds(r.flow_norm), r.tap_style);
        const double sm = water_sm(r.flow_norm, r.dp_norm);
        EXPECT_NEAR(r.disch_coef, c, 1e-6);
        EXPECT_EQ(r.exp_factor, 1.0);
        EXPECT_NEAR(c * velocity_term(beta), sm, 1e-6 * sm);
    }

    bool raised(MessageFamily family, int number) const {
        for (const CalcMessage& m : messages)
            if (m.family == family && m.number == number) return true;
        return false;
    }
    int errors_raised() const {
        int n = 0;
        for (const CalcMessage& m : messages) n += m.family == MessageFamily::error;
        return n;
    }
};

TEST_F(Solvers, GasBoreSizingBalancesTheMeterEquation) {
    natural_gas_orifice();
    ASSERT_EQ(size_bore(calc), 1);
    const CalcRecord& r = calc_record;
    EXPECT_EQ(r.calculated, 1);
    EXPECT_DOUBLE_EQ(r.dp_norm, 64.0);  // 80 % flow: (0.8)^2 x 100
    EXPECT_GT(r.beta, 0.2);
    EXPECT_LT(r.beta, 0.75);
    EXPECT_NEAR(r.bore, r.pipe_id * r.beta, 1e-12);
    EXPECT_NEAR(r.size_factor, gas_pvt_base_sm(calc_record, r.flow_norm, r.dp_norm), 1e-12);
    expect_gas_orifice_balances();
    EXPECT_EQ(errors_raised(), 0);
    EXPECT_STREQ(r.calc_by, "J. ENGINEER");
    EXPECT_STREQ(r.calc_date, "Dec 22, 2026");
}

TEST_F(Solvers, GasFlowAndDpCalculationsBalanceAndInvertTheBoreSizing) {
    natural_gas_orifice();
    ASSERT_EQ(size_bore(calc), 1);
    const double bore = calc_record.bore;
    CalcRecord& r = calc_record;

    // Flow: the sized bore at the same differentials passes the same flow.
    r.calc_type = calc_flow;
    r.flow_max = r.flow_norm = 0.0;
    r.dp_max = 100.0;
    r.dp_norm = 64.0;
    ASSERT_EQ(size_flow(calc), 1);
    EXPECT_EQ(r.bore, bore);
    expect_gas_orifice_balances();
    EXPECT_NEAR(r.flow_norm, 4.0e5, 0.5);
    EXPECT_NEAR(r.flow_max, r.flow_norm * 1.25, 1e-6);

    // dP: the sized bore at the same flows needs the same differentials.
    r.calc_type = calc_dp;
    r.flow_max = 5.0e5;
    r.flow_norm = 4.0e5;
    r.dp_max = r.dp_norm = 0.0;
    ASSERT_EQ(size_dp(calc), 1);
    expect_gas_orifice_balances();
    EXPECT_NEAR(r.dp_norm, 64.0, 1e-3);
    EXPECT_NEAR(r.dp_max, r.dp_norm / 0.64, 1e-9);
    EXPECT_EQ(errors_raised(), 0);
}

// ISO 5167-2:2003 (standard 6): the three solvers balance the meter equation
// with C and the expansibility of the published SI forms, at the flowing beta
// and the flowing pipe of 25.4 x 4.026 x FaD mm, p2 = p1 - dP / 27.73.
TEST_F(Solvers, Iso5167_2003BoreFlowAndDpBalance) {
    natural_gas_orifice();
    CalcRecord& r = calc_record;
    r.standard = standard_iso_5167_2003;
    r.dp_ref_temp = 527.67;
    const auto expect_balances = [&](const char* what) {
        SCOPED_TRACE(what);
        const double beta = flowing_beta();
        const double re = gas_pvt_base_reynolds(calc_record, r.flow_norm);
        const double c = iso_5167_2_coefficient(beta, 25.4 * r.pipe_id * r.fapd, re, r.tap_style);
        const double p1 = r.flow_pressure;
        const double y = iso_5167_2_expansibility(beta, p1, p1 - r.dp_norm / 27.73, r.k_or_fp);
        const double sm = gas_pvt_base_sm(calc_record, r.flow_norm, r.dp_norm);
        EXPECT_NEAR(r.disch_coef, c, 1e-6);
        EXPECT_NEAR(r.exp_factor, y, 1e-7);
        EXPECT_NEAR(c * y * velocity_term(beta), sm, 1e-6 * sm);
    };
    ASSERT_EQ(size_bore(calc), 1);
    expect_balances("bore");
    const double bore = r.bore;

    r.calc_type = calc_flow;
    r.flow_max = r.flow_norm = 0.0;
    r.dp_norm = 64.0;
    ASSERT_EQ(size_flow(calc), 1);
    expect_balances("flow");
    EXPECT_NEAR(r.flow_norm, 4.0e5, 0.5);

    r.calc_type = calc_dp;
    r.flow_max = 5.0e5;
    r.flow_norm = 4.0e5;
    r.dp_max = r.dp_norm = 0.0;
    ASSERT_EQ(size_dp(calc), 1);
    expect_balances("dP");
    EXPECT_NEAR(r.dp_norm, 64.0, 1e-3);
    EXPECT_EQ(r.bore, bore);
    // 4.026 in. at 500 psig is within every ISO limit: no warning, no error.
    EXPECT_TRUE(messages.empty());
}

TEST_F(Solvers, LiquidBoreFlowAndDpBalance) {
    water_orifice();
    calc_record.flow_norm = 360.0;  // 60 % of the maximum flow
    ASSERT_EQ(size_bore(calc), 1);
    CalcRecord& r = calc_record;
    EXPECT_DOUBLE_EQ(r.dp_norm, 36.0);  // 0.36 dp_max
    expect_water_orifice_balances();
    const double bore = r.bore;

    r.calc_type = calc_flow;
    r.dp_norm = 36.0;
    ASSERT_EQ(size_flow(calc), 1);
    expect_water_orifice_balances();
    EXPECT_NEAR(r.flow_norm, 360.0, 1e-3);
    EXPECT_NEAR(r.flow_max, 600.0, 1e-3);

    r.calc_type = calc_dp;
    r.bore = bore;
    r.dp_max = r.dp_norm = 0.0;
    ASSERT_EQ(size_dp(calc), 1);
    expect_water_orifice_balances();
    EXPECT_NEAR(r.dp_norm, 36.0, 1e-3);
    EXPECT_NEAR(r.dp_max, 100.0, 1e-3);
}

// An ASME throat-tap nozzle near Re = 2e8, where its coefficient falls
// steeply with the Reynolds number: the flow iteration settles into a
// two-point cycle inside the accepted range of S and never converges.
TEST_F(Solvers, FlowIterationWithoutConvergenceFailsAfter200Passes) {
    CalcRecord& r = calc_record;
    auto setup = [&r] {
        r.flow_equation = eq_liq_mass_density;
        r.calc_type = calc_flow;
        r.meter_type = meter_nozzle;
        r.meter_style = 2;
        r.flow_prop = 62.37;
        r.flow_pressure = 1014.7;
        r.flow_temp = 527.67;
        r.viscosity = 0.0024;
        r.k_or_fp = 1.0;
        r.pipe_id = 10.02;
        r.bore = 5.01;
        r.dp_max = r.dp_norm = 400.0;
    };
    // The passes of the iteration, taken step by step: S stays within
    // (0, 1.1) and successive values stay far apart, so only the bound on
    // the passes can end it.
    setup();
    r.fad = r.fapd = 1.0;
    r.beta = 0.5;
    r.exp_factor = 1.0;
    r.disch_coef = 0.95;
    double s = flow_sizing_value(calc_record);
    r.size_factor = s;
    double closest = 1.0;
    for (int n = 0; n < solver_max_passes; ++n) {
        ASSERT_GT(s, 0.0);
        ASSERT_LT(s, largest_sizing_value);
        r.flow_norm = 1.0 / sizing_factor(calc_record);
        r.reynolds = pipe_reynolds(calc_record, r.flow_norm);
        r.disch_coef = discharge_coefficient(calc_record, messages);
        const double previous = s;
        s = flow_sizing_value(calc_record);
        r.size_factor = s;
        closest = std::min(closest, std::fabs(s - previous));
    }
    ASSERT_GT(closest, 0.1);

    record_new_defaults();
    setup();
    set_text(r.calc_by, "");
    EXPECT_EQ(size_flow(calc), 0);
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(r.flow_norm, 0.0);
    EXPECT_EQ(r.flow_max, 0.0);
    EXPECT_STREQ(r.calc_by, "J. ENGINEER");  // flow failures are stamped
}

// The pass limit counts passes, not failures to converge: an iteration
// that needs all 200 passes fails even when the last one lands within the
// tolerance; one pass fewer succeeds.  The same throat-tap nozzle as above,
// at viscosities where the oscillation of S dies out slowly (the pass
// counts follow from the meter equation and the throat-tap polynomial).
TEST_F(Solvers, ConvergenceOnTheLastAllowedPassStillFails) {
    CalcRecord& r = calc_record;
    auto run = [&r, this](double viscosity) {
        record_new_defaults();
        r.flow_equation = eq_liq_mass_density;
        r.calc_type = calc_flow;
        r.meter_type = meter_nozzle;
        r.meter_style = 2;
        r.flow_prop = 62.37;
        r.flow_pressure = 1014.7;
        r.flow_temp = 527.67;
        r.viscosity = viscosity;
        r.k_or_fp = 1.0;
        r.pipe_id = 10.02;
        r.bore = 5.01;
        r.dp_max = r.dp_norm = 400.0;
        return size_flow(calc);
    };
    EXPECT_EQ(run(0.0025805), 1);      // 199 passes
    EXPECT_EQ(run(0.00258046875), 0);  // converges on pass 200
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(r.flow_norm, 0.0);
}

TEST_F(Solvers, OversizedFlowFailsAtOnce) {
    natural_gas_orifice();
    calc_record.pipe_id = 1.0;  // Sm > 1: no bore can pass this flow
    calc_record.flow_max = calc_record.flow_norm = 5.0e7;
    set_text(calc_record.calc_by, "EARLIER USER");
    set_text(calc_record.calc_date, "Jan  1, 2020");
    EXPECT_EQ(size_bore(calc), 0);
    const CalcRecord& r = calc_record;
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(r.size_factor, 0.0);
    EXPECT_EQ(r.bore, 0.0);
    EXPECT_EQ(r.disch_coef, 0.0);
    EXPECT_EQ(errors_raised(), 0);  // the failure is the driver's to report
    // No stamp after a failed bore calculation.
    EXPECT_STREQ(r.calc_by, "EARLIER USER");
    EXPECT_STREQ(r.calc_date, "Jan  1, 2020");
}

TEST_F(Solvers, CoefficientRoutineErrorFailsTheBoreSizing) {
    // A honed meter run exists only from 1/2 to 1-1/2 inch: its coefficient
    // routine refuses the 4-inch line and the sizing fails after it.
    natural_gas_orifice();
    calc_record.meter_style = 5;
    EXPECT_EQ(size_bore(calc), 0);
    ASSERT_EQ(errors_raised(), 1);
    EXPECT_EQ(messages.back().number, 2);
}

TEST_F(Solvers, ShowZeroFailsSilently) {
    natural_gas_orifice();
    calc_record.pipe_id = 1.0;
    calc_record.flow_max = calc_record.flow_norm = 5.0e7;
    EXPECT_EQ(size_bore(calc), 0);
    EXPECT_EQ(errors_raised(), 0);
}

TEST_F(Solvers, StampsFollowFlowAndDpFailuresButNotBoreFailures) {
    struct Case {
        int16_t calc_type;
        int (*solver)(Calculation&);
        bool stamped;
    } cases[] = {{calc_bore, size_bore, false}, {calc_flow, size_flow, true}, {calc_dp, size_dp, true}};
    for (const Case& c : cases) {
        record_new_defaults();
        natural_gas_orifice();
        CalcRecord& r = calc_record;
        r.calc_type = c.calc_type;
        r.pipe_id = 1.0;
        r.bore = 0.999;          // beta near 1: S far above 1.1
        r.flow_max = r.flow_norm = 5.0e7;
        r.dp_norm = 64.0;
        set_text(r.ds_element_mat, "");
        set_text(r.calc_by, "EARLIER USER");
        set_text(r.calc_date, "Jan  1, 2020");
        messages.clear();
        EXPECT_EQ(c.solver(calc), 0) << c.calc_type;
        EXPECT_EQ(std::strcmp(r.calc_by, "J. ENGINEER") == 0, c.stamped) << c.calc_type;
        EXPECT_EQ(std::strcmp(r.calc_date, "Dec 22, 2026") == 0, c.stamped) << c.calc_type;
        EXPECT_EQ(std::strcmp(r.ds_element_mat, "300+ SS") == 0, c.stamped) << c.calc_type;
    }
}

TEST_F(Solvers, BoreEqualToPipeWithExpandingBoreFailsInsteadOfStoringNaN) {
    // The brass bore grows more than the carbon-steel pipe at 600 deg F: the
    // flowing beta exceeds 1 and the meter equation has no real value.
    natural_gas_orifice();
    CalcRecord& r = calc_record;
    r.calc_type = calc_flow;
    r.meter_mat = 9;  // brass
    r.pipe_mat = 1;
    r.flow_temp = 1059.67;
    r.bore = r.pipe_id;
    r.dp_norm = 64.0;
    EXPECT_EQ(size_flow(calc), 0);
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(r.flow_max, 0.0);
    EXPECT_EQ(r.flow_norm, 0.0);
    EXPECT_EQ(r.size_factor, 0.0);

    r.calc_type = calc_dp;
    r.flow_max = 5.0e5;
    r.flow_norm = 4.0e5;
    messages.clear();
    EXPECT_EQ(size_dp(calc), 0);
    EXPECT_EQ(r.dp_norm, 0.0);
}

TEST_F(Solvers, CorruptInputFailsInsteadOfStoringNaN) {
    natural_gas_orifice();
    calc_record.viscosity = std::nan("");  // from a damaged calculation file
    EXPECT_EQ(size_bore(calc), 0);
    EXPECT_EQ(calc_record.bore, 0.0);
    EXPECT_EQ(calc_record.beta, 0.0);
}

TEST_F(Solvers, ZeroIsentropicExponentOrFpBecomesOne) {
    water_orifice();
    calc_record.k_or_fp = 0.0;
    ASSERT_EQ(size_bore(calc), 1);
    EXPECT_EQ(calc_record.k_or_fp, 1.0);

    natural_gas_orifice();
    calc_record.calc_type = calc_flow;
    calc_record.bore = 2.0;
    calc_record.dp_norm = 64.0;
    calc_record.k_or_fp = 0.0;
    size_flow(calc);
    EXPECT_EQ(calc_record.k_or_fp, 1.0);
}

TEST_F(Solvers, LiquidCriticalDropUsesTheFlashingDifferential) {
    water_orifice();
    CalcRecord& r = calc_record;
    r.meter_type = meter_crit_orifice_11;
    r.disch_coef = 0.6;
    r.mw_or_vapor = 14.7;  // Pv, psia
    r.calc_type = calc_crit_bore;
    r.flow_max = 300.0;
    r.flow_norm = 1.0;
    r.dp_max = r.dp_norm = 5.0;
    ASSERT_EQ(size_bore(calc), 1);
    const double choked = (114.7 - 14.7) * 27.72976;
    EXPECT_DOUBLE_EQ(r.dp_max, choked);
    EXPECT_DOUBLE_EQ(r.dp_norm, choked);
    EXPECT_EQ(r.flow_norm, 300.0);
    EXPECT_EQ(r.disch_coef, 0.6);
    // Meter equation at the fixed coefficient.
    EXPECT_NEAR(0.6 * velocity_term(flowing_beta()), water_sm(300.0, choked), 1e-6 * r.size_factor);

    const double bore = r.bore;
    r.calc_type = calc_crit_flow;
    r.dp_max = r.dp_norm = 5.0;
    ASSERT_EQ(size_flow(calc), 1);
    EXPECT_DOUBLE_EQ(r.dp_max, choked);
    EXPECT_EQ(r.flow_max, r.flow_norm);
    EXPECT_NEAR(r.flow_norm, 300.0, 1e-3);
    EXPECT_EQ(r.bore, bore);
}

TEST_F(Solvers, EnteredAndFixedCoefficientsAreNeverChanged) {
    struct Case {
        int16_t meter_type;
        int16_t calc_type;
        double coefficient;
    } cases[] = {
        {meter_special, calc_bore, 0.6123}, {meter_special, calc_flow, 0.6123}, {meter_special, calc_dp, 0.6123},
        {meter_crit_10, calc_crit_bore, 0.81}, {meter_crit_orifice_11, calc_crit_flow, 0.6},
        {meter_crit_orifice_12, calc_crit_bore, 0.899},
    };
    for (const Case& c : cases) {
        record_new_defaults();
        water_orifice();
        CalcRecord& r = calc_record;
        context.prev_meter_type = meter_orifice;
        r.meter_type = c.meter_type;
        r.calc_type = c.calc_type;
        r.disch_coef = c.coefficient;
        r.mw_or_vapor = 14.7;
        r.bore = 3.0;
        r.dp_norm = 36.0;
        const int solved = c.calc_type == calc_bore || c.calc_type == calc_crit_bore ? size_bore(calc)
                           : c.calc_type == calc_dp                                 ? size_dp(calc)
                                                                                    : size_flow(calc);
        EXPECT_EQ(solved, 1) << c.meter_type << " " << c.calc_type;
        EXPECT_EQ(r.disch_coef, c.coefficient) << c.meter_type << " " << c.calc_type;

        // A failed solution keeps the coefficient too.
        r.pipe_id = 0.5;
        r.bore = 0.4999;
        r.flow_max = r.flow_norm = 1.0e6;
        if (c.calc_type == calc_bore || c.calc_type == calc_crit_bore) EXPECT_EQ(size_bore(calc), 0);
        else if (c.calc_type == calc_dp) EXPECT_EQ(size_dp(calc), 0);
        else EXPECT_EQ(size_flow(calc), 0);
        EXPECT_EQ(r.disch_coef, c.coefficient) << c.meter_type << " " << c.calc_type;
    }
}

TEST_F(Solvers, ComputedCoefficientIsClearedAfterFailure) {
    natural_gas_orifice();
    calc_record.disch_coef = 0.6;
    calc_record.pipe_id = 1.0;
    calc_record.flow_max = calc_record.flow_norm = 5.0e7;
    EXPECT_EQ(size_bore(calc), 0);
    EXPECT_EQ(calc_record.disch_coef, 0.0);
}

TEST_F(Solvers, ReferenceTemperatureWarnings) {
    struct Case {
        int16_t standard;
        double dp_ref_temp;
        int (*solver)(Calculation&);
        bool w15, w16;
        int16_t meter_style = 1;
    } cases[] = {
        {1, 527.67, size_bore, false, false}, {1, 519.67, size_bore, false, true},
        {2, 519.67, size_bore, false, false}, {2, 527.67, size_bore, true, false},
        // Code 4 of the integral orifice: no warning from the bore solver, 60 deg F for the others.
        {4, 527.67, size_bore, false, false, 4}, {4, 527.67, size_flow, true, false, 4},
        // Code 4 left on a concentric plate: as the integral orifice's code.
        {4, 527.67, size_bore, false, false}, {4, 527.67, size_flow, true, false},
        // ISO 5167-2:2003: 68 deg F in all three solvers.
        {6, 527.67, size_bore, false, false}, {6, 527.67, size_flow, false, false},
        {6, 519.67, size_bore, false, true},  {6, 519.67, size_dp, false, true},
        {3, 519.67, size_dp, false, false},   {3, 527.67, size_dp, true, false},
        // A reference converted from deg C carries rounding noise; it is the same temperature.
        {1, 527.67 + 1e-9, size_flow, false, false},
    };
    for (const Case& c : cases) {
        record_new_defaults();
        natural_gas_orifice();
        calc_record.standard = c.standard;
        calc_record.meter_style = c.meter_style;
        calc_record.dp_ref_temp = c.dp_ref_temp;
        calc_record.calc_type = c.solver == size_bore ? calc_bore : c.solver == size_flow ? calc_flow : calc_dp;
        calc_record.bore = 2.0;
        calc_record.dp_norm = 64.0;
        messages.clear();
        c.solver(calc);
        EXPECT_EQ(raised(MessageFamily::warning, 15), c.w15) << c.standard << " " << c.dp_ref_temp;
        EXPECT_EQ(raised(MessageFamily::warning, 16), c.w16) << c.standard << " " << c.dp_ref_temp;
    }
}

TEST_F(Solvers, BoreSolverStoresTheRoundedReferenceTemperature) {
    natural_gas_orifice();
    calc_record.dp_ref_temp = 527.674999;
    size_bore(calc);
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_temp, 527.67);
}

// A segmental orifice sized for a bore gets the same segment back from a flow
// calculation with that bore.
TEST_F(Solvers, SegmentGeometryIsTheSameForBoreAndFlowCalculations) {
    water_orifice();
    CalcRecord& r = calc_record;
    r.meter_style = 2;
    r.tap_style = 1;
    r.pipe_id = 7.981;  // 8-inch schedule 40
    ASSERT_EQ(size_bore(calc), 1);
    const double hs = r.hs, dc = r.dc, bore = r.bore;
    EXPECT_DOUBLE_EQ(dc, 0.98 * r.pipe_id);
    // The segment of height hs has the area ratio (beta / 0.98)^2 to its circle.
    const double u = hs / dc, a = 1 - 2 * u;
    const double theta = std::acos(a) - 2 * a * std::sqrt(u - u * u);
    EXPECT_NEAR(std::sqrt(theta / std::numbers::pi), bore / r.pipe_id / 0.98, 1e-6);

    r.calc_type = calc_flow;
    r.hs = r.dc = 0.0;
    r.beta = 0.3;  // whatever the record held before
    ASSERT_EQ(size_flow(calc), 1);
    EXPECT_NEAR(r.hs, hs, 1e-9);
    EXPECT_DOUBLE_EQ(r.dc, dc);
}

TEST_F(Solvers, SizingFactorStoresItsOperatingPoint) {
    natural_gas_orifice();
    CalcRecord& r = calc_record;
    r.fapd = 1.0;
    r.flow_max = 1.0e6;
    r.flow_norm = 6.0e5;  // 60 %
    const double sm = sizing_factor(calc_record);
    EXPECT_DOUBLE_EQ(r.dp_norm, 36.0);
    EXPECT_NEAR(sm, gas_pvt_base_sm(calc_record, 6.0e5, 36.0), 1e-15);
    // Sm is proportional to q and to 1 / sqrt(dP): the flow and dP solvers
    // read the flow and the differential at which the meter passes S.
    r.calc_type = calc_flow;
    r.size_factor = 0.25;
    const double sm_flow = sizing_factor(calc_record);
    EXPECT_DOUBLE_EQ(r.flow_norm, 4.0);
    const double sm_unit_flow = gas_pvt_base_sm(calc_record, 1.0, r.dp_norm);
    EXPECT_NEAR(1.0 / sm_flow, 0.25 / sm_unit_flow, 1e-9 / sm_unit_flow);
    r.calc_type = calc_dp;
    r.flow_norm = 6.0e5;
    r.size_factor = 0.25;
    const double sm_dp = sizing_factor(calc_record);
    EXPECT_DOUBLE_EQ(r.dp_norm, 0.0625);
    EXPECT_NEAR(gas_pvt_base_sm(calc_record, 6.0e5, sm_dp * sm_dp), 0.25, 1e-12);
    r.flow_equation = 12;
    EXPECT_EQ(sizing_factor(calc_record), 0.0);
}

TEST_F(Solvers, PipeReynoldsNumber) {
    natural_gas_orifice();
    CalcRecord& r = calc_record;
    r.fapd = 1.0;
    EXPECT_NEAR(pipe_reynolds(calc_record, 8.0e5), gas_pvt_base_reynolds(calc_record, 8.0e5), 1e-6);
    EXPECT_EQ(pipe_reynolds(calc_record, 0.0), 0.0);
    EXPECT_EQ(pipe_reynolds(calc_record, -1.0), 0.0);
    // Saturated liquid: the viscosity of the liquid part.
    water_orifice();
    r.fapd = 1.0;
    r.use_sat_liquid = 1;
    r.quality_pct = 20.0;
    EXPECT_NEAR(pipe_reynolds(calc_record, 480.0), water_reynolds(480.0) / 0.8, 1e-6);
    // Wet vapour: the vapour part of the flow.
    r.use_sat_liquid = 0;
    r.flow_equation = eq_vapor_mass_density;
    r.flow_prop = 1.2;
    r.viscosity = 0.015;
    r.use_quality = 1;
    r.quality_pct = 90.0;
    EXPECT_NEAR(pipe_reynolds(calc_record, 1000.0), 2266.97 * 900.0 / (0.015 * 358.9268 * 6.065), 1e-6);
    // Critical drop of a gas: the bore Reynolds number.
    r.calc_type = calc_crit_bore;
    r.bore = 1.0;
    r.fad = 1.0;
    EXPECT_NEAR(pipe_reynolds(calc_record, 1000.0), 2266.97 * 900.0 / (0.015 * 358.9268 * 1.0), 1e-6);
}

TEST_F(Solvers, InitialBetaByMeter) {
    struct Case {
        int16_t type, style, tap;
        double reynolds;
        int16_t prev;
        double a, b;
    } cases[] = {
        {1, 1, 1, 1.0e5, 0, 0.6, 0.06},   {1, 4, 3, 2.0e5, 0, 0.6, 0.0},   {1, 5, 4, 1.0e5, 0, 0.61, 0.55},
        {1, 2, 1, 1.0e5, 0, 0.634, 0.062}, {1, 3, 2, 1.0e5, 0, 0.607, 0.088}, {1, 6, 1, 1.0e5, 0, 0.76, 0.26},
        {1, 7, 1, 1.0e5, 0, 0.734, 0.0},  {2, 2, 1, 1.0e5, 0, 0.9975, 0.0}, {2, 3, 1, 1.0e5, 0, 0.9944, -0.118},
        {2, 4, 1, 1.0e5, 0, 0.989, -0.09}, {3, 1, 1, 1.0e5, 0, 0.995, 0.0},  {3, 2, 1, 1.0e5, 0, 0.984, 0.0},
        {3, 3, 1, 1.0e5, 0, 0.985, 0.0},  {4, 1, 1, 1.0e5, 0, 0.9797, 0.0}, {5, 1, 1, 1.0e5, 0, 0.92, -0.31},
        // An entered coefficient starts like the meter it was measured on.
        {6, 1, 1, 1.0e5, 1, 0.6, 0.06},   {6, 1, 1, 1.0e5, 3, 0.995, 0.0},
    };
    const double sm = 0.2;
    for (const Case& c : cases) {
        calc_record.meter_type = c.type;
        calc_record.meter_style = c.style;
        calc_record.tap_style = c.tap;
        calc_record.reynolds = c.reynolds;
        calc_record.size_factor = sm;
        context.prev_meter_type = c.prev;
        const double k = c.a + c.b * sm;
        EXPECT_NEAR(initial_beta(calc_record, context.prev_meter_type), std::pow(1.0 + std::pow(k / sm, 2), -0.25), 1e-15)
            << c.type << "/" << c.style << "/" << c.tap;
    }
    // No estimate: an entered coefficient of an unknown meter, a critical-drop plate.
    for (int16_t type : {6, 11, 12}) {
        calc_record.meter_type = type;
        context.prev_meter_type = 0;
        EXPECT_EQ(initial_beta(calc_record, context.prev_meter_type), 0.0) << type;
    }
}

TEST_F(Solvers, BetaAndSizingValueAreInverse) {
    CalcRecord& r = calc_record;
    r.exp_factor = 0.99;
    r.disch_coef = 0.605;
    r.size_factor = 0.17;
    r.beta = beta_from_sizing_factor(calc_record);
    EXPECT_NEAR(flow_sizing_value(calc_record), 0.17, 1e-15);
    EXPECT_NEAR(0.605 * 0.99 * velocity_term(r.beta), 0.17, 1e-15);
}

double sqrt2_residual(double x) { return x * x - 2.0; }
double no_root(double x) { return x * x + 1.0; }
double flat(double) { return 3.0; }

TEST(SecantSolve, FindsRootAndStopsWithoutOne) {
    EXPECT_NEAR(secant_solve(1.0, 2.0, sqrt2_residual, 1e-12), std::sqrt(2.0), 1e-12);
    // Without a root the method stops after its bounded passes with its last point.
    const double x = secant_solve(1.0, 2.0, no_root, 1e-6);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(secant_solve(1.0, 2.0, flat, 1e-6), 2.0);
    // Already within tolerance at the second point.
    EXPECT_EQ(secant_solve(5.0, std::sqrt(2.0), sqrt2_residual, 1e-6), std::sqrt(2.0));
}

}  // namespace
