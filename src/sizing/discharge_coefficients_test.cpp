#include "sizing/discharge_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "messages/messages.h"
#include "record/calc_record.h"
#include "testing/headless_fixture.h"

namespace {

class DischargeCoefficient : public HeadlessTest {
protected:
    // A meter at reference temperature (Fa = FaD = 1).
    static void meter(int type, int style, int tap, int standard, double beta, double pipe_id, double re) {
        CalcRecord& r = calc_record;
        r.meter_type = static_cast<int16_t>(type);
        r.meter_style = static_cast<int16_t>(style);
        r.tap_style = static_cast<int16_t>(tap);
        r.standard = static_cast<int16_t>(standard);
        r.beta = beta;
        r.pipe_id = pipe_id;
        r.reynolds = re;
        r.fad = 1.0;
        r.fapd = 1.0;
    }
};

// Worked values of the correlations, computed by hand from the published
// equations (b = beta, D in inches).
struct Case {
    const char* what;
    int type, style, tap, standard;
    double beta, pipe_id, re, expected, tolerance;
};

TEST_F(DischargeCoefficient, WorkedValues) {
    const Case cases[] = {
        // Stolz flange taps switch their L1 term at 2.3 in: 0.039 B4 below, 0.09 B4 / D from 2.3 on.
        {"Stolz flange 2.29 in", 1, 1, 1, 1, 0.6, 2.29, 5e5, 0.6074705396919051, 1e-12},
        {"Stolz flange 2.30 in", 1, 1, 1, 1, 0.6, 2.30, 5e5, 0.6075037814385184, 1e-12},
        // ISO 5167-1 (1991) table A.1, corner taps, b 0.5, Re 1e6: C = 0.6030.
        {"Stolz corner published", 1, 1, 2, 1, 0.5, 4.0, 1e6, 0.6030, 5e-5},
        // Stolz flange, D = 4 in: 0.60297 + 0.09 x 0.25 x 0.0625/0.9375 - 0.0337 x 0.125 / 4.
        {"Stolz flange 4 in", 1, 1, 1, 1, 0.5, 4.0, 1e6, 0.6034184568195283, 1e-12},
        // Reader-Harris/Gallagher corner taps, API 2530/AGA 3 (1992) with L1 = L2 = 0:
        // Ci = 0.5961 + 0.0291/4 - 0.229/256 = 0.60248046875 (no small-pipe term at 4 in.),
        // no tap terms, plus 0.000511 (1e6 b / Re)^0.7 + (0.021 + 0.0049 A) b^4 (1e6 / Re)^0.35,
        // A = (19000 b / Re)^0.8: 0.000315 + 0.001320 at Re 1e6, 0.003662 + 0.004895 at 3e4.
        {"RHG corner", 1, 1, 2, 2, 0.5, 4.0, 1e6, 0.604114909523543, 1e-12},
        {"RHG corner, other Re", 1, 1, 2, 2, 0.5, 4.0, 3e4, 0.6110371282876039, 1e-12},
        // Radius and pipe taps with the 1992 standard stay on the Stolz forms.
        {"radius, standard 2", 1, 1, 3, 2, 0.5, 4.0, 1e6, 0.6029715818195284 + 0.039 / 15.0 - 0.0158 * 0.125, 1e-12},
        // Buckingham corner taps, b 0.5, Re 1e6: K0 0.622275, Ep 0.0022557, C = sqrt(0.9375) K.
        {"Buckingham corner", 1, 1, 2, 3, 0.5, 4.0, 1e6, 0.603874299670084, 1e-12},
        {"Buckingham flange 4 in", 1, 1, 1, 3, 0.5, 4.0, 1e6, 0.6035881269213798, 1e-12},
        // Eccentric flange (180) taps change rows at a pipe I.D. of 4 in; 4 in is the first row.
        {"eccentric 4.0 in", 1, 3, 1, 1, 0.5, 4.0, 1e5, 0.6260028569300213, 1e-12},
        {"eccentric 4.0001 in", 1, 3, 1, 1, 0.5, 4.0001, 1e5, 0.626750403149773, 1e-12},
        // The last eccentric row divides b^4 by 1 - b^8.
        {"eccentric VC 90 > 4 in", 1, 3, 4, 1, 0.5, 6.0, 1e5, 0.6278445818556101, 1e-12},
        // Segmental vena contracta taps above 4 in take the flange-tap coefficients.
        {"segmental flange > 4 in", 1, 2, 1, 1, 0.5, 6.0, 1e5, 0.6276070381331452, 1e-12},
        {"segmental VC > 4 in", 1, 2, 2, 1, 0.5, 6.0, 1e5, 0.6276070381331452, 1e-12},
        // Honed meter run (small-bore flange taps), 1 in, b 0.5, Re 1e4.
        {"honed flange", 1, 5, 1, 1, 0.5, 1.0, 1e4, 0.6217639808151618, 1e-12},
        // Conic orifice: 0.734 from Re = 250 b to 5000 b inclusive, 0.73 outside.
        {"conic at 250 b", 1, 7, 1, 1, 0.4, 4.0, 100.0, 0.734, 0},
        {"conic below 250 b", 1, 7, 1, 1, 0.4, 4.0, 99.999, 0.73, 0},
        {"conic at 5000 b", 1, 7, 1, 1, 0.4, 4.0, 2000.0, 0.734, 0},
        {"conic above 5000 b", 1, 7, 1, 1, 0.4, 4.0, 2000.001, 0.73, 0},
        // ASME long radius, ASME MFC-3M: 0.9975 - 6.53 sqrt(0.5 / 1e6).
        {"long radius nozzle", 2, 1, 0, 1, 0.5, 4.0, 1e6, 0.9928825927188519, 1e-12},
        // ISA 1932 agrees with the ISO 5167 form 0.99 - 0.2262 b^4.1 - (0.00175 b^2 - 0.0033 b^4.15)
        // at Re 1e6 (0.976558).
        {"ISA 1932 vs ISO form", 2, 3, 0, 1, 0.5, 4.0, 1e6, 0.9765576289900618, 5e-6},
        // Venturi nozzle, ISO 5167-1: 0.9858 - 0.196 x 0.5^4.5 = 0.97714.
        {"venturi nozzle", 2, 4, 0, 1, 0.5, 4.0, 1e6, 0.9771379419304648, 1e-12},
        {"venturi machined", 3, 1, 1, 1, 0.5, 4.0, 1e6, 0.995, 0},
        {"venturi rough-cast", 3, 2, 1, 1, 0.5, 4.0, 1e6, 0.984, 0},
        {"venturi rough-welded", 3, 3, 1, 1, 0.5, 4.0, 1e6, 0.985, 0},
        {"universal venturi tube", 4, 1, 1, 1, 0.5, 4.0, 1e6, 0.9797, 0},
        {"lo-loss tube", 5, 1, 1, 1, 0.5, 4.0, 1e6, 1.005 - 0.2355 + 0.141 - 0.06425, 1e-12},
        // Combinations without an equation.
        {"concentric tap 5", 1, 1, 5, 1, 0.5, 4.0, 1e6, 0.0, 0},
        {"orifice style 8", 1, 8, 1, 1, 0.5, 4.0, 1e6, 0.0, 0},
        {"venturi style 4", 3, 4, 1, 1, 0.5, 4.0, 1e6, 0.0, 0},
        {"entered coefficient", 6, 1, 1, 1, 0.5, 4.0, 1e6, 0.0, 0},
    };
    for (const Case& c : cases) {
        meter(c.type, c.style, c.tap, c.standard, c.beta, c.pipe_id, c.re);
        EXPECT_NEAR(discharge_coefficient(1), c.expected, c.tolerance) << c.what;
    }
    EXPECT_TRUE(message_log().empty());
}

TEST_F(DischargeCoefficient, StandardsAgreeNearTheirCommonRange) {
    // Stolz, Reader-Harris/Gallagher and Buckingham describe the same plate:
    // at b 0.5, D 4 in, Re 1e6 with flange taps they agree within 0.3 %.
    double c[3];
    for (int s = 1; s <= 3; ++s) {
        meter(1, 1, 1, s, 0.5, 4.0, 1e6);
        c[s - 1] = discharge_coefficient(1);
    }
    EXPECT_NEAR(c[1] / c[0], 1.0, 3e-3);
    EXPECT_NEAR(c[2] / c[0], 1.0, 3e-3);
}

TEST_F(DischargeCoefficient, FlowingBetaAndDiameter) {
    // The main family takes b = Fa beta / FaD and D = FaD pipe_id.
    meter(2, 4, 0, 1, 0.5, 4.0, 1e6);
    calc_record.fad = 1.01;
    calc_record.fapd = 1.02;
    EXPECT_DOUBLE_EQ(discharge_coefficient(1), 0.9858 - 0.196 * std::pow(1.01 * 0.5 / 1.02, 4.5));
}

TEST_F(DischargeCoefficient, HonedMeterRunPipeRange) {
    meter(1, 5, 2, 1, 0.5, 1.5, 1e4);
    EXPECT_GT(discharge_coefficient(1), 0.5);
    meter(1, 5, 2, 1, 0.5, 0.5, 1e4);
    EXPECT_GT(discharge_coefficient(1), 0.5);
    EXPECT_TRUE(message_log().empty());

    meter(1, 5, 1, 1, 0.5, 1.51, 1e4);
    EXPECT_EQ(discharge_coefficient(1), 0.0);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::error);
    EXPECT_EQ(message_log()[0].number, 2);

    // The flowing diameter decides, and show 0 stays silent.
    message_log_clear();
    meter(1, 5, 1, 1, 0.5, 1.5, 1e4);
    calc_record.fapd = 1.001;
    EXPECT_EQ(discharge_coefficient(0), 0.0);
    EXPECT_TRUE(message_log().empty());
}

TEST_F(DischargeCoefficient, BuckinghamStoresItsTermsOthersDoNot) {
    meter(1, 1, 2, 3, 0.5, 4.0, 1e6);
    discharge_coefficient(1);
    EXPECT_NEAR(calc_record.k0_or_quad_r, 0.622275, 1e-12);
    EXPECT_NEAR(calc_record.ep_or_ftp, 0.002255746875, 1e-12);
    EXPECT_NEAR(calc_record.k_flow, 0.6236786948866406, 1e-12);

    // Flange taps: Ep = E D b = 640 at b 0.5, D 4 in.
    meter(1, 1, 1, 3, 0.5, 4.0, 1e6);
    discharge_coefficient(1);
    EXPECT_NEAR(calc_record.ep_or_ftp, 640.0, 1e-9);

    for (int standard : {1, 2}) {
        calc_record.k0_or_quad_r = calc_record.ep_or_ftp = calc_record.k_flow = -7.0;
        meter(1, 1, 1, standard, 0.5, 4.0, 1e6);
        discharge_coefficient(1);
        EXPECT_EQ(calc_record.k0_or_quad_r, -7.0);
        EXPECT_EQ(calc_record.ep_or_ftp, -7.0);
        EXPECT_EQ(calc_record.k_flow, -7.0);
    }
    // A tap style without an equation stores nothing and gives 0.
    meter(1, 1, 5, 3, 0.5, 4.0, 1e6);
    EXPECT_EQ(buckingham_coefficient(), 0.0);
    EXPECT_EQ(calc_record.k_flow, -7.0);
}

TEST_F(DischargeCoefficient, NonFiniteIsNoCoefficient) {
    // A zero Reynolds number makes the Re terms infinite: no coefficient.
    meter(1, 1, 1, 1, 0.5, 4.0, 0.0);
    EXPECT_EQ(discharge_coefficient(1), 0.0);
    meter(1, 3, 1, 1, 0.5, 4.0, 0.0);
    EXPECT_EQ(discharge_coefficient(1), 0.0);
    // ... while the segmental plate has no Reynolds-number term.
    meter(1, 2, 1, 1, 0.5, 6.0, 0.0);
    EXPECT_NEAR(discharge_coefficient(1), 0.6276070381331452, 1e-12);
}

}  // namespace
