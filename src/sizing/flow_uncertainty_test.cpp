#include "sizing/flow_uncertainty.h"

#include <gtest/gtest.h>

#include "sizing/iso_5167_devices.h"

namespace {

using T = BudgetTerm;

constexpr InputUncertainties inputs = {.bore_pct = 0.05, .pipe_pct = 0.2, .dp_pct = 0.25, .density_pct = 0.1};

void expect_line(const FlowUncertainty& f, BudgetTerm t, double s, double u, double c) {
    SCOPED_TRACE(static_cast<int>(t));
    EXPECT_NEAR(f.line(t).sensitivity, s, 1e-8);
    EXPECT_NEAR(f.line(t).u_pct, u, 1e-8);
    EXPECT_NEAR(f.line(t).contribution_pct, c, 1e-8);
}

// An ISO 5167-2 plate, beta 0.6 in a 154 mm pipe at ReD 1e5, a gas with
// kappa 1.4 at dp / p1 = 0.1.  By hand:
//   U_C = 0.5 % (0.2 <= b <= 0.6), u_C = 0.25 %; U_eps = 3.5 x 0.1 / 1.4 = 0.25 %, u_eps = 0.125 %.
//   b^4 = 0.1296, 1 - b^4 = 0.8704: s_d = 2 / 0.8704 = 2.2977941, s_D = 0.2592 / 0.8704 = 0.2977941.
//   contributions: C 0.25, eps 0.125, d 2.2977941 x 0.05 = 0.1148897, D 0.2977941 x 0.2 = 0.0595588,
//   dp 0.5 x 0.25 = 0.125, rho1 0.5 x 0.1 = 0.05.
//   sum of squares 0.0625 + 0.015625 + 0.0131997 + 0.0035472 + 0.015625 + 0.0025 = 0.1129969;
//   u(qm) = sqrt(0.1129969) = 0.3361501 %, U(qm) = 0.6723002 %.
TEST(FlowUncertainty, OrificePlateBudgetByHand) {
    const double uc = *coefficient_uncertainty_pct(IsoDevice::orifice_plate, 0.6, 154.0, 1e5);
    const double ue = *expansibility_uncertainty_pct(IsoDevice::orifice_plate, 0.6, 1.4, 0.1);
    const FlowUncertainty f = flow_uncertainty(0.6, uc, ue, inputs);
    expect_line(f, T::discharge_coefficient, 1.0, 0.25, 0.25);
    expect_line(f, T::expansibility, 1.0, 0.125, 0.125);
    expect_line(f, T::bore, 2.29779412, 0.05, 0.11488971);
    expect_line(f, T::pipe, 0.29779412, 0.2, 0.05955882);
    expect_line(f, T::differential, 0.5, 0.25, 0.125);
    expect_line(f, T::density, 0.5, 0.1, 0.05);
    EXPECT_NEAR(f.combined_pct, 0.33615011, 1e-8);
    EXPECT_NEAR(f.expanded_pct, 0.67230022, 1e-8);
}

// A machined Venturi tube of beta 0.75, gas at dp / p1 = 0.05.  By hand:
//   U_C = 1.0 %, u_C = 0.5 %; b^8 = 0.1001129, U_eps = (4 + 10.01129) x 0.05 = 0.7005646 %, u_eps = 0.3502823 %.
//   b^4 = 0.3164063, 1 - b^4 = 0.6835938: s_d = 2.9257143, s_D = 0.9257143;
//   contributions: d 0.1462857, D 0.1851429, dp 0.125, rho1 0.05;
//   sum 0.25 + 0.1226976 + 0.0213995 + 0.0342779 + 0.015625 + 0.0025 = 0.4465001;
//   u(qm) = 0.6682066 %, U(qm) = 1.3364132 %.
TEST(FlowUncertainty, VenturiTubeBudgetByHand) {
    const double uc = *coefficient_uncertainty_pct(IsoDevice::venturi_machined, 0.75, 200.0, 5e5);
    const double ue = *expansibility_uncertainty_pct(IsoDevice::venturi_machined, 0.75, 1.3, 0.05);
    const FlowUncertainty f = flow_uncertainty(0.75, uc, ue, inputs);
    expect_line(f, T::discharge_coefficient, 1.0, 0.5, 0.5);
    expect_line(f, T::expansibility, 1.0, 0.35028229, 0.35028229);
    expect_line(f, T::bore, 2.92571429, 0.05, 0.14628571);
    expect_line(f, T::pipe, 0.92571429, 0.2, 0.18514286);
    EXPECT_NEAR(f.combined_pct, 0.66820661, 1e-8);
    EXPECT_NEAR(f.expanded_pct, 1.33641321, 1e-8);
}

// A liquid through an ISA 1932 nozzle of beta 0.5: eps is 1 with no
// uncertainty, so its term is zero.  By hand: U_C = 0.8 %, u_C = 0.4 %;
// b^4 = 0.0625: s_d = 2.1333333, s_D = 0.1333333; contributions 0.4, 0,
// 0.1066667, 0.0266667, 0.125, 0.05; sum 0.16 + 0.0113778 + 0.0007111 +
// 0.015625 + 0.0025 = 0.1902139; u(qm) = 0.4361352 %, U(qm) = 0.8722703 %.
TEST(FlowUncertainty, LiquidHasNoExpansibilityTerm) {
    const double uc = *coefficient_uncertainty_pct(IsoDevice::isa_1932_nozzle, 0.5, 100.0, 1e5);
    const FlowUncertainty f = flow_uncertainty(0.5, uc, 0.0, inputs);
    expect_line(f, T::expansibility, 1.0, 0.0, 0.0);
    expect_line(f, T::bore, 2.13333333, 0.05, 0.10666667);
    EXPECT_NEAR(f.combined_pct, 0.43613517, 1e-8);
    EXPECT_NEAR(f.expanded_pct, 0.87227035, 1e-8);
}

// A transmitter stated in percent of its span: 0.25 % of a 100 in. span is
// 0.25 % at 100 in. and 0.390625 % at 64 in.
TEST(FlowUncertainty, SpanToReading) {
    EXPECT_DOUBLE_EQ(percent_of_reading(0.25, 100.0, 100.0), 0.25);
    EXPECT_DOUBLE_EQ(percent_of_reading(0.25, 100.0, 64.0), 0.390625);
    EXPECT_EQ(percent_of_reading(0.25, 100.0, 0.0), 0.0);
}

}  // namespace
