// The bore, flow and dP solvers under the ISO 5167-3 and ISO 5167-4 choices.
#include <gtest/gtest.h>

#include <cmath>

#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "sizing/calculate.h"
#include "sizing/discharge_coefficients.h"
#include "sizing/expansion_factors.h"
#include "sizing/limits.h"
#include "sizing/solvers.h"
#include "testing/engine_fixture.h"
#include "testing/gas_meter_equations.h"
#include "testing/iso_5167_forms.h"
#include "testing/sample_tags.h"

namespace {

class IsoSolvers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        set_text(calc_record.date_text, "Dec 22, 2026");
    }

    // The natural gas of the sample tag (514.7 psia, 60 deg F, k 1.3) in
    // an 8-inch schedule 40 line (7.981 in., 202.7 mm), 2,000,000 and
    // 1,600,000 scfh at 100 in. wc, through a meter under an ISO choice.
    static void gas_meter(int meter_type, int meter_style, int standard) {
        CalcRecord& r = calc_record;
        load_natural_gas_orifice(r);
        r.meter_type = static_cast<int16_t>(meter_type);
        r.meter_style = static_cast<int16_t>(meter_style);
        r.tap_style = 1;
        r.standard = static_cast<int16_t>(standard);
        r.pipe_id = 7.981;
        r.flow_max = 2.0e6;
        r.flow_norm = 1.6e6;
        r.dp_ref_temp = 527.67;
    }

    static double flowing_beta() {
        const CalcRecord& r = calc_record;
        return r.fad * r.bore / (r.fapd * r.pipe_id);
    }

    // The meter equation at the solution, by direct substitution: C of the
    // printed ISO form at the flowing beta and the record's Reynolds number,
    // the printed expansibility at p2 = p1 - dPn / 27.73, and
    // C eps beta^2 / sqrt(1 - beta^4) = Sm to 1e-6, the solvers' own
    // tolerance on the sizing value.
    static void expect_balances(const char* what) {
        SCOPED_TRACE(what);
        const CalcRecord& r = calc_record;
        const double beta = flowing_beta();
        const double re = gas_pvt_base_reynolds(calc_record, r.flow_norm);
        const double c = r.meter_type == meter_nozzle ? iso_5167_3_coefficient(r.meter_style, beta, re)
                                                      : iso_5167_4_coefficient(r.meter_style);
        const double p1 = r.flow_pressure;
        const double eps = iso_5167_isentropic_expansibility(beta, p1, p1 - r.dp_norm / 27.73, r.k_or_fp);
        const double sm = gas_pvt_base_sm(calc_record, r.flow_norm, r.dp_norm);
        EXPECT_NEAR(r.reynolds, re, 1e-6 * re);
        EXPECT_NEAR(r.disch_coef, c, 1e-6);
        EXPECT_NEAR(r.exp_factor, eps, 1e-7);
        EXPECT_NEAR(c * eps * beta * beta / std::sqrt(1.0 - std::pow(beta, 4)), sm, 1e-6);
    }
};

TEST_F(IsoSolvers, BoreFlowAndDpBalanceUnderEachChoice) {
    const struct {
        const char* what;
        int meter_type, meter_style, standard;
    } choices[] = {
        {"ISO 5167-3 long radius nozzle", meter_nozzle, 1, standard_iso_5167_3_2003},
        {"ISO 5167-3 ISA 1932 nozzle", meter_nozzle, 3, standard_iso_5167_3_2003},
        {"ISO 5167-3 Venturi nozzle", meter_nozzle, 4, standard_iso_5167_3_2003},
        {"ISO 5167-4 machined", meter_venturi, 1, standard_iso_5167_4_2003},
        {"ISO 5167-4 as cast", meter_venturi, 2, standard_iso_5167_4_2003},
        {"ISO 5167-4 rough-welded", meter_venturi, 3, standard_iso_5167_4_2003},
    };
    for (const auto& ch : choices) {
        SCOPED_TRACE(ch.what);
        SetUp();
        gas_meter(ch.meter_type, ch.meter_style, ch.standard);
        CalcRecord& r = calc_record;
        ASSERT_EQ(size_bore(calc), 1);
        expect_balances("bore");
        EXPECT_GT(r.beta, 0.3);
        EXPECT_LT(r.beta, 0.7);
        const double bore = r.bore;

        r.calc_type = calc_flow;
        r.flow_max = r.flow_norm = 0.0;
        r.dp_max = 100.0;
        r.dp_norm = 64.0;
        ASSERT_EQ(size_flow(calc), 1);
        expect_balances("flow");
        EXPECT_NEAR(r.flow_norm, 1.6e6, 2.0);

        r.calc_type = calc_dp;
        r.flow_max = 2.0e6;
        r.flow_norm = 1.6e6;
        r.dp_max = r.dp_norm = 0.0;
        ASSERT_EQ(size_dp(calc), 1);
        expect_balances("dP");
        EXPECT_NEAR(r.dp_norm, 64.0, 1e-3);
        EXPECT_EQ(r.bore, bore);
        EXPECT_EQ(raised_count(MessageFamily::error, 1), 0);
        // The differential at the 68 deg F reference these standards take: no WARNING #15 or #16.
        EXPECT_EQ(raised_count(MessageFamily::warning, 15) + raised_count(MessageFamily::warning, 16), 0);
    }
}

// A liquid through an ISO 5167-4 venturi: eps is 1 and C the tube's constant.
TEST_F(IsoSolvers, LiquidVenturiTakesTheConstantAndNoExpansion) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_liq_vol_dens_flow;
    r.calc_type = calc_bore;
    r.meter_type = meter_venturi;
    r.meter_style = 2;
    r.tap_style = 1;
    r.standard = standard_iso_5167_4_2003;
    r.flow_prop = 62.37;
    r.flow_pressure = 114.7;
    r.flow_temp = 519.67;
    r.viscosity = 1.12;
    r.k_or_fp = 1.0;
    r.flow_max = 2000.0;
    r.flow_norm = 1600.0;
    r.dp_max = 100.0;
    r.pipe_id = 7.981;
    ASSERT_EQ(size_bore(calc), 1);
    EXPECT_EQ(r.disch_coef, 0.984);
    EXPECT_EQ(r.exp_factor, 1.0);
    const double beta = flowing_beta();
    const double df = r.pipe_id * r.fapd;
    const double sm = r.flow_norm * std::sqrt(r.k_or_fp * r.flow_prop) /
                      (44.74932 * df * df * std::sqrt(r.dp_norm * r.dp_ref_factor));
    EXPECT_NEAR(0.984 * beta * beta / std::sqrt(1.0 - std::pow(beta, 4)), sm, 1e-6 * sm);
}

// At k = 1 the ASME form of the expansion factor is 0 and the sizing fails;
// the ISO form takes its limit, tau^2 (1 - b^4) / (1 - b^4 tau^2) (-ln tau) / (1 - tau).
TEST_F(IsoSolvers, KappaOneTakesTheLimitOfTheIsoForm) {
    gas_meter(meter_nozzle, 1, standard_stolz);
    calc_record.k_or_fp = 1.0;
    EXPECT_EQ(size_bore(calc), 0);

    SetUp();
    gas_meter(meter_nozzle, 1, standard_iso_5167_3_2003);
    CalcRecord& r = calc_record;
    r.k_or_fp = 1.0;
    ASSERT_EQ(size_bore(calc), 1);
    const double b4 = std::pow(flowing_beta(), 4);
    const double tau = 1.0 - r.dp_norm / 27.73 / r.flow_pressure;
    const double eps2 = tau * tau * (1.0 - b4) / (1.0 - b4 * tau * tau) * -std::log(tau) / (1.0 - tau);
    EXPECT_NEAR(r.exp_factor, std::sqrt(eps2), 1e-9);
}

// The whole calculation: the standard's own limits through the warnings.  A
// 10.02 in. (254.5 mm) line is too large for a machined tube (50 to 250 mm:
// WARNING #3 with 250 mm) and within a rough-welded one's (200 to 1200 mm).
TEST_F(IsoSolvers, TheStandardsOwnLimitsRaiseTheLimitWarnings) {
    gas_meter(meter_venturi, 1, standard_iso_5167_4_2003);
    calc_record.pipe_id = 10.02;
    calc_record.flow_max = 3.0e6;
    calc_record.flow_norm = 2.4e6;
    CalcOutcome out = calculate(calc_record, context);
    ASSERT_TRUE(out.solved());
    ASSERT_FALSE(out.messages.empty());
    EXPECT_EQ(out.messages[0], calc_warning(3, {250.0 / 25.4}));

    gas_meter(meter_venturi, 3, standard_iso_5167_4_2003);
    calc_record.pipe_id = 10.02;
    calc_record.flow_max = 3.0e6;
    calc_record.flow_norm = 2.4e6;
    out = calculate(calc_record, context);
    ASSERT_TRUE(out.solved());
    for (const CalcMessage& m : out.messages) EXPECT_NE(m.number, 3);
}

}  // namespace

namespace {

// Files written before these choices hold nozzles and venturis under codes
// 0 to 6 (a code left from an orifice plate among them): they keep the ASME
// equations.  Only code 7 on the long radius, ISA and venturi nozzles and
// code 8 on the three venturi tubes choose the ISO forms; code 7 on a
// throat-tap nozzle or a venturi, code 8 on a nozzle, choose nothing new.
TEST(IsoCodes, EarlierCodesKeepTheAsmeEquations) {
    CalcRecord r;
    apply_new_defaults(r);
    r.meter_type = meter_nozzle;
    r.meter_style = 1;
    r.beta = 0.5;
    r.fad = 1.0001;
    r.fapd = 1.0002;
    r.pipe_id = 4.026;
    r.reynolds = 1e6;
    CalcMessages m;
    // ASME long-radius nozzle, ASME MFC-3M (1989): C = 0.9975 - 6.53 sqrt(b / Re), b = Fa beta / FaD.
    const double b = r.fad * r.beta / r.fapd;
    const double asme = 0.9975 - 6.53 * std::sqrt(b) / std::sqrt(r.reynolds);
    for (int code = 0; code <= 6; ++code) {
        r.standard = static_cast<int16_t>(code);
        EXPECT_EQ(discharge_coefficient(r, m), asme) << code;
    }
    r.standard = standard_iso_5167_4_2003;
    EXPECT_EQ(discharge_coefficient(r, m), asme);
    r.standard = standard_iso_5167_3_2003;
    EXPECT_EQ(discharge_coefficient(r, m), iso_5167_3_coefficient(1, 0.5, 1e6));
    r.meter_style = 2;  // throat tap: no ISO form
    const double throat = discharge_coefficient(r, m);
    r.standard = standard_stolz;
    EXPECT_EQ(discharge_coefficient(r, m), throat);

    r.meter_type = meter_venturi;
    r.meter_style = 2;
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7}) {
        r.standard = static_cast<int16_t>(code);
        EXPECT_EQ(discharge_coefficient(r, m), 0.984) << code;
    }
    // The expansion factor: the ASME isentropic form for the earlier codes,
    // the ISO form (at beta as it stands) for code 8; they differ by the
    // thermal expansion of beta only.
    r.flow_equation = eq_gas_vol_pvt_base;
    r.flow_pressure = 100.0;
    r.k_or_fp = 1.3;
    r.dp_norm = 100.0;
    r.standard = standard_stolz;
    const double y_asme = expansion_factor(r, 0);
    r.standard = standard_iso_5167_4_2003;
    const double y_iso = expansion_factor(r, 0);
    EXPECT_NEAR(y_iso, iso_5167_isentropic_expansibility(0.5, 100.0, 100.0 - 100.0 / 27.73, 1.3), 1e-13);
    EXPECT_NE(y_asme, y_iso);
    EXPECT_NEAR(y_asme, y_iso, 1e-5);
    EXPECT_TRUE(m.empty());
}

}  // namespace
