#include "sizing/discharge_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "record/calculation_record.h"
#include "testing/engine_fixture.h"
#include "testing/iso_5167_forms.h"

namespace {

class DischargeCoefficient : public EngineTest {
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
        EXPECT_NEAR(discharge_coefficient(calc_record, messages), c.expected, c.tolerance) << c.what;
    }
    EXPECT_TRUE(messages.empty());
}

// A hand value of C at a tap style, pipe I.D. (in.), beta and Reynolds number.
struct TapPoint {
    int tap;
    double pipe_id, beta, re, c;
};

// Reader-Harris/Gallagher equation as API 2530/AGA 3 (1992) publishes it,
// evaluated by hand (a separate script, not this code) with D in inches, N4 = 1 in.:
//   C = Ci(CT) + TU + TD + 0.000511 (1e6 b / Re)^0.7 + (0.0210 + 0.0049 A) b^4 (1e6 / Re)^0.35
//   Ci(CT) = 0.5961 + 0.0291 b^2 - 0.2290 b^8 + 0.003 (1 - b) M1,  M1 = max(2.8 - D, 0)
//   TU = (0.0433 + 0.0712 e^(-8.5 L1) - 0.1145 e^(-6.0 L1)) (1 - 0.23 A) b^4 / (1 - b^4)
//   TD = -0.0116 (M2 - 0.52 M2^1.3) b^1.1 (1 - 0.14 A),  M2 = 2 L2 / (1 - b),  A = (19000 b / Re)^0.8
// Flange taps L1 = L2 = 1/D, corner taps L1 = L2 = 0 (TU = TD = 0).  Working:
//   D 2.067, b 0.5: L1 0.483793, TU bracket 0.0381828, M2 1.935172, M1 0.733, Ci 0.603579969
//   D 4.026, b 0.6: L1 0.248385, TU bracket 0.0261240, M2 1.241927, Ci 0.602729679
//   D 12.0,  b 0.7: L1 0.083333, TU bracket 0.0089157, M2 0.555556, Ci 0.597157606
//   D 6.065, b 0.4, corner: Ci 0.600605923, Reynolds-number terms only
// The form built before (TU constant 0.0403030669, M2 = 1/(1 - b), corner taps
// Ci alone) gave 0.608891, 0.604005, 0.614546, 0.606593, 0.621362, 0.608678 and
// 0.600606 twice: it is right only near a 1.7 in. (upstream) or 2 in. (downstream) pipe.
TEST_F(DischargeCoefficient, ReaderHarrisGallagherAsAga3_1992Publishes) {
    const TapPoint cases[] = {
        {1, 2.067, 0.5, 5e4, 0.6088162088363647},  {1, 2.067, 0.5, 1e6, 0.6039248014613008},
        {1, 4.026, 0.6, 5e4, 0.6140773115808624},  {1, 4.026, 0.6, 1e6, 0.6060499019493355},
        {1, 12.0, 0.7, 5e4, 0.6162058168165752},   {1, 12.0, 0.7, 1e6, 0.6029869555134764},
        {2, 6.065, 0.4, 5e4, 0.6044099074098274},  {2, 6.065, 0.4, 1e6, 0.6014151208868236},
    };
    for (const auto& c : cases) {
        meter(1, 1, c.tap, 2, c.beta, c.pipe_id, c.re);
        EXPECT_NEAR(discharge_coefficient(calc_record, messages), c.c, 1e-13) << c.tap << " " << c.pipe_id << " " << c.re;
    }
}

// ISO 5167-2:2003 at the points of the AGA-3 table, for corner (2), flange (1)
// and D and D/2 taps (3), hand values from the same script (D = 25.4 x pipe
// I.D. mm; 2.067 in. = 52.50 mm takes the small-pipe term 0.011 (0.75 - b)
// (2.8 - D / 25.4)).  They also agree with the published SI form
// (testing/iso_5167_forms.h).
TEST_F(DischargeCoefficient, Iso5167_2003AtTheSamePoints) {
    const TapPoint cases[] = {
        {2, 2.067, 0.5, 5e4, 0.6108523633813874},  {2, 2.067, 0.5, 1e6, 0.6057928390602402},
        {1, 2.067, 0.5, 5e4, 0.6098647359899814},  {1, 2.067, 0.5, 1e6, 0.6048748998363294},
        {3, 2.067, 0.5, 5e4, 0.6101285448955099},  {3, 2.067, 0.5, 1e6, 0.6051447431971182},
        {2, 4.026, 0.6, 5e4, 0.6133548696131154},  {2, 4.026, 0.6, 1e6, 0.6054072855681002},
        {1, 4.026, 0.6, 5e4, 0.6137752901587488},  {1, 4.026, 0.6, 1e6, 0.6059557065453437},
        {3, 4.026, 0.6, 5e4, 0.6147019992382023},  {3, 4.026, 0.6, 1e6, 0.6069500959065807},
        {2, 12.0, 0.7, 5e4, 0.614534130551618},    {2, 12.0, 0.7, 1e6, 0.6022950877143189},
        {1, 12.0, 0.7, 5e4, 0.6146476037685057},   {1, 12.0, 0.7, 1e6, 0.6025085454391196},
        {3, 12.0, 0.7, 5e4, 0.6212639687575386},   {3, 12.0, 0.7, 1e6, 0.6094946632244546},
        {2, 6.065, 0.4, 5e4, 0.6043760911150103},  {2, 6.065, 0.4, 1e6, 0.6011748896083402},
        {1, 6.065, 0.4, 5e4, 0.6036023743248018},  {1, 6.065, 0.4, 1e6, 0.600412578706934},
        {3, 6.065, 0.4, 5e4, 0.603066087231963},   {3, 6.065, 0.4, 1e6, 0.599889848426969},
    };
    for (const auto& c : cases) {
        meter(1, 1, c.tap, standard_iso_5167_2003, c.beta, c.pipe_id, c.re);
        const double engine = discharge_coefficient(calc_record, messages);
        EXPECT_NEAR(engine, c.c, 1e-13) << c.tap << " " << c.pipe_id << " " << c.re;
        EXPECT_NEAR(engine, iso_5167_2_coefficient(c.beta, 25.4 * c.pipe_id, c.re, c.tap), 1e-9);
    }
    // The flowing pipe diameter counts (fapd), the beta of the passes as it stands (fad does not).
    meter(1, 1, 1, standard_iso_5167_2003, 0.6, 4.026, 1e6);
    calc_record.fad = 1.01;
    calc_record.fapd = 1.002;
    EXPECT_NEAR(discharge_coefficient(calc_record, messages), iso_5167_2_coefficient(0.6, 25.4 * 4.026 * 1.002, 1e6, 1), 1e-12);
    // Code 4 has no ISO equation for pipe taps (the Stolz pipe-tap form stays)
    // and is the integral orifice's own code with that style.
    meter(1, 1, 4, 4, 0.4, 6.065, 2e5);
    EXPECT_NEAR(discharge_coefficient(calc_record, messages), 0.665522321372114, 1e-13);
    meter(1, 4, 2, 4, 0.4, 0.5, 2e4);
    EXPECT_NEAR(discharge_coefficient(calc_record, messages), 0.616630649595301, 1e-13);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DischargeCoefficient, StandardsAgreeNearTheirCommonRange) {
    // Stolz, Reader-Harris/Gallagher and Buckingham describe the same plate:
    // at b 0.5, D 4 in, Re 1e6 with flange taps they agree within 0.3 %.
    double c[3];
    for (int s = 1; s <= 3; ++s) {
        meter(1, 1, 1, s, 0.5, 4.0, 1e6);
        c[s - 1] = discharge_coefficient(calc_record, messages);
    }
    EXPECT_NEAR(c[1] / c[0], 1.0, 3e-3);
    EXPECT_NEAR(c[2] / c[0], 1.0, 3e-3);
}

TEST_F(DischargeCoefficient, FlowingBetaAndDiameter) {
    // The main family takes b = Fa beta / FaD and D = FaD pipe_id.
    meter(2, 4, 0, 1, 0.5, 4.0, 1e6);
    calc_record.fad = 1.01;
    calc_record.fapd = 1.02;
    EXPECT_DOUBLE_EQ(discharge_coefficient(calc_record, messages), 0.9858 - 0.196 * std::pow(1.01 * 0.5 / 1.02, 4.5));
}

TEST_F(DischargeCoefficient, HonedMeterRunPipeRange) {
    meter(1, 5, 2, 1, 0.5, 1.5, 1e4);
    EXPECT_GT(discharge_coefficient(calc_record, messages), 0.5);
    meter(1, 5, 2, 1, 0.5, 0.5, 1e4);
    EXPECT_GT(discharge_coefficient(calc_record, messages), 0.5);
    EXPECT_TRUE(messages.empty());

    meter(1, 5, 1, 1, 0.5, 1.51, 1e4);
    EXPECT_EQ(discharge_coefficient(calc_record, messages), 0.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].family, MessageFamily::error);
    EXPECT_EQ(messages[0].number, 2);

    // The flowing diameter decides: 1.5 in. that expands beyond 1-1/2 in. is refused.
    messages.clear();
    meter(1, 5, 1, 1, 0.5, 1.5, 1e4);
    calc_record.fapd = 1.001;
    EXPECT_EQ(discharge_coefficient(calc_record, messages), 0.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].number, 2);
}

TEST_F(DischargeCoefficient, BuckinghamStoresItsTermsOthersDoNot) {
    meter(1, 1, 2, 3, 0.5, 4.0, 1e6);
    discharge_coefficient(calc_record, messages);
    EXPECT_NEAR(calc_record.k0_or_quad_r, 0.622275, 1e-12);
    EXPECT_NEAR(calc_record.ep_or_ftp, 0.002255746875, 1e-12);
    EXPECT_NEAR(calc_record.k_flow, 0.6236786948866406, 1e-12);

    // Flange taps: Ep = E D b = 640 at b 0.5, D 4 in.
    meter(1, 1, 1, 3, 0.5, 4.0, 1e6);
    discharge_coefficient(calc_record, messages);
    EXPECT_NEAR(calc_record.ep_or_ftp, 640.0, 1e-9);

    for (int standard : {1, 2}) {
        calc_record.k0_or_quad_r = calc_record.ep_or_ftp = calc_record.k_flow = -7.0;
        meter(1, 1, 1, standard, 0.5, 4.0, 1e6);
        discharge_coefficient(calc_record, messages);
        EXPECT_EQ(calc_record.k0_or_quad_r, -7.0);
        EXPECT_EQ(calc_record.ep_or_ftp, -7.0);
        EXPECT_EQ(calc_record.k_flow, -7.0);
    }
    // A tap style without an equation stores nothing and gives 0.
    meter(1, 1, 5, 3, 0.5, 4.0, 1e6);
    EXPECT_EQ(buckingham_coefficient(calc_record), 0.0);
    EXPECT_EQ(calc_record.k_flow, -7.0);
}

TEST_F(DischargeCoefficient, NonFiniteIsNoCoefficient) {
    // A zero Reynolds number makes the Re terms infinite: no coefficient.
    meter(1, 1, 1, 1, 0.5, 4.0, 0.0);
    EXPECT_EQ(discharge_coefficient(calc_record, messages), 0.0);
    meter(1, 3, 1, 1, 0.5, 4.0, 0.0);
    EXPECT_EQ(discharge_coefficient(calc_record, messages), 0.0);
    // ... while the segmental plate has no Reynolds-number term.
    meter(1, 2, 1, 1, 0.5, 6.0, 0.0);
    EXPECT_NEAR(discharge_coefficient(calc_record, messages), 0.6276070381331452, 1e-12);
}

}  // namespace
