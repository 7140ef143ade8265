#include "sizing/iso_5167_devices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using D = IsoDevice;

// Discharge coefficients worked by hand from the published equations.
TEST(Iso5167Devices, NozzleCoefficientsFromHandWorking) {
    const struct {
        const char* what;
        D device;
        double beta, re_d, c;
    } cases[] = {
        // Long radius, ISO 5167-3 (5.2): C = 0.9965 - 0.00653 sqrt(b) sqrt(1e6 / ReD).
        // b 0.5: sqrt(b) = 0.7071068; ReD 1e6: 0.9965 - 0.00653 x 0.7071068 = 0.9918826;
        // ReD 1e5: sqrt(10) = 3.1622777, 0.9965 - 0.0046174 x 3.1622777 = 0.9818985.
        {"long radius 0.5 1e6", D::long_radius_nozzle, 0.5, 1e6, 0.99188259},
        {"long radius 0.5 1e5", D::long_radius_nozzle, 0.5, 1e5, 0.98189848},
        // b 0.7: sqrt(b) = 0.8366600; 0.00653 x 0.8366600 = 0.0054634;
        // ReD 1e6: 0.9910366; ReD 1e5: 0.9965 - 0.0054634 x 3.1622777 = 0.9792232.
        {"long radius 0.7 1e6", D::long_radius_nozzle, 0.7, 1e6, 0.99103661},
        {"long radius 0.7 1e5", D::long_radius_nozzle, 0.7, 1e5, 0.97922324},
        // ISA 1932, ISO 5167-3 (5.1): C = 0.99 - 0.2262 b^4.1 - (0.00175 b^2 - 0.0033 b^4.15) (1e6 / ReD)^1.15.
        // b 0.5: b^4.1 = 0.0625 x 0.5^0.1 = 0.0625 x 0.9330330 = 0.0583146, x 0.2262 = 0.0131908;
        // b^4.15 = 0.0625 x 0.9012505 = 0.0563282; bracket 0.0004375 - 0.0001859 = 0.0002516;
        // ReD 1e6: 0.99 - 0.0131908 - 0.0002516 = 0.9765576;
        // ReD 1e5: 10^1.15 = 14.125375, 0.0002516 x 14.125375 = 0.0035542, C = 0.9732551.
        {"ISA 0.5 1e6", D::isa_1932_nozzle, 0.5, 1e6, 0.97655763},
        {"ISA 0.5 1e5", D::isa_1932_nozzle, 0.5, 1e5, 0.97325506},
        // b 0.75: b^4.1 = 0.3164063 x 0.75^0.1 = 0.3164063 x 0.9716416 = 0.3074335, x 0.2262 = 0.0695415;
        // b^4.15 = 0.3164063 x 0.9577680 = 0.3030430; bracket 0.00098438 - 0.00100004 = -0.0000157;
        // ReD 1e6: 0.99 - 0.0695415 + 0.0000157 = 0.9204742; ReD 1e5: + 0.0000157 x 14.125375 = 0.9206798.
        {"ISA 0.75 1e6", D::isa_1932_nozzle, 0.75, 1e6, 0.92047421},
        {"ISA 0.75 1e5", D::isa_1932_nozzle, 0.75, 1e5, 0.92067984},
        // Venturi nozzle, ISO 5167-3 (5.3): C = 0.9858 - 0.196 b^4.5, the same at any ReD.
        // b 0.5: 0.5^4.5 = 0.0625 x 0.7071068 = 0.0441942, C = 0.9858 - 0.0086621 = 0.9771379;
        // b 0.7: 0.7^4.5 = 0.2401 x 0.8366600 = 0.2008821, C = 0.9858 - 0.0393729 = 0.9464271.
        {"Venturi nozzle 0.5 1e6", D::venturi_nozzle, 0.5, 1e6, 0.97713794},
        {"Venturi nozzle 0.5 2e5", D::venturi_nozzle, 0.5, 2e5, 0.97713794},
        {"Venturi nozzle 0.7 1e6", D::venturi_nozzle, 0.7, 1e6, 0.94642711},
        {"Venturi nozzle 0.7 2e5", D::venturi_nozzle, 0.7, 2e5, 0.94642711},
        // ISO 5167-4 (5.5.2 to 5.5.4): the constants of the classical Venturi tubes.
        {"as cast", D::venturi_as_cast, 0.5, 1e6, 0.984},
        {"machined", D::venturi_machined, 0.5, 1e6, 0.995},
        {"rough-welded", D::venturi_rough_welded, 0.5, 1e6, 0.985},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> got = iso_nozzle_venturi_coefficient(c.device, c.beta, c.re_d);
        ASSERT_TRUE(got.has_value());
        EXPECT_NEAR(*got, c.c, 5e-9);
    }
    // The orifice plate's C needs its taps and D: not one of these.
    EXPECT_FALSE(iso_nozzle_venturi_coefficient(D::orifice_plate, 0.5, 1e6).has_value());
    EXPECT_FALSE(venturi_tube_coefficient(D::long_radius_nozzle).has_value());
}

// eps^2 = kappa tau^(2/kappa) / (kappa - 1) (1 - b^4) / (1 - b^4 tau^(2/kappa))
//         (1 - tau^((kappa-1)/kappa)) / (1 - tau), at b = 0.5 (b^4 = 0.0625).
TEST(Iso5167Devices, IsentropicExpansibilityFromHandWorking) {
    const struct {
        double kappa, tau, eps;
    } cases[] = {
        // kappa 1.3, tau 0.9: tau^(2/k) = 0.8503620, tau^(0.3/1.3) = 0.9759792;
        // 1.3 x 0.8503620 / 0.3 = 3.6849021; (1 - 0.0625) / (1 - 0.0625 x 0.8503620) = 0.9901227;
        // (1 - 0.9759792) / 0.1 = 0.2402076; eps^2 = 3.6849021 x 0.9901227 x 0.2402076 = 0.8763987.
        {1.3, 0.9, 0.93616170},
        // kappa 1.3, tau 0.75: tau^(2/k) = 0.6423719, tau^(0.3/1.3) = 0.9357676;
        // 1.3 x 0.6423719 / 0.3 = 2.7836117; 0.9375 / (1 - 0.0401482) = 0.9767133;
        // (1 - 0.9357676) / 0.25 = 0.2569298; eps^2 = 0.6985383.
        {1.3, 0.75, 0.83578602},
        // kappa 1, the limit tau^2 (1 - b^4) / (1 - b^4 tau^2) (-ln tau) / (1 - tau):
        // tau 0.9: 0.81 x 0.9375 / 0.9493750 x 0.1053605 / 0.1 = 0.81 x 0.9874918 x 1.0536052 = 0.8427454.
        {1.0, 0.9, 0.91801166},
        // tau 0.75: 0.5625 x 0.9375 / 0.9648438 x 0.2876821 / 0.25 = 0.5625 x 0.9716599 x 1.1507283 = 0.6289406.
        {1.0, 0.75, 0.79305773},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kappa " << c.kappa << " tau " << c.tau);
        EXPECT_NEAR(isentropic_expansibility(0.5, c.kappa, 1.0 - c.tau), c.eps, 5e-9);
    }
}

// Near kappa = 1 the general form meets its limit, and a tiny differential
// keeps its digits.  For small x the series of the three factors,
//   tau^(2/k) = 1 - 2x/k, (1 - b^4) / (1 - b^4 tau^(2/k)) = 1 - 2 b^4 x / (k (1 - b^4)),
//   k / (k - 1) (1 - tau^((k-1)/k)) / x = 1 + x / (2k),
// gives eps = 1 - (x / k) (3/4 + b^4 / (1 - b^4)) + O(x^2).  A form that
// subtracts tau^((k-1)/k) from 1 loses all of it below x = 1e-9.
TEST(Iso5167Devices, ExpansibilityLimitsAndSmallDifferentials) {
    for (double tau : {0.99, 0.9, 0.75}) {
        const double limit = isentropic_expansibility(0.6, 1.0, 1.0 - tau);
        EXPECT_NEAR(isentropic_expansibility(0.6, 1.0 + 1e-9, 1.0 - tau), limit, 1e-9);
        EXPECT_NEAR(isentropic_expansibility(0.6, 1.0 - 1e-9, 1.0 - tau), limit, 1e-9);
    }
    EXPECT_EQ(isentropic_expansibility(0.6, 1.3, 0.0), 1.0);
    const double b4 = 0.6 * 0.6 * 0.6 * 0.6;
    for (double kappa : {1.0, 1.3}) {
        const double slope = (0.75 + b4 / (1.0 - b4)) / kappa;
        for (double x : {1e-6, 1e-9, 1e-12}) {
            const double eps = isentropic_expansibility(0.6, kappa, x);
            // eps itself is rounded to 1.1e-16, which is 1.1e-16 / x in the slope.
            EXPECT_NEAR((1.0 - eps) / x, slope, 2e-6 * slope + 2.3e-16 / x) << kappa << " " << x;
        }
    }
    // Outside its domain the form has no value.
    EXPECT_TRUE(std::isnan(isentropic_expansibility(0.5, 1.3, 1.0)));
    EXPECT_TRUE(std::isnan(isentropic_expansibility(0.5, 1.3, -0.01)));
    EXPECT_TRUE(std::isnan(isentropic_expansibility(0.5, 0.0, 0.1)));
}

// The limits at their edges: each row as the standard gives it, and the rules
// that move the lowest ReD of a plate and of the ISA nozzle.
TEST(Iso5167Devices, LimitsOfUse) {
    const struct {
        const char* what;
        D device;
        double beta, pipe_mm;
        OrificeTaps taps;
        IsoLimits l;
    } cases[] = {
        {"ISA below 0.44", D::isa_1932_nozzle, 0.4399, 100.0, OrificeTaps::none, {0, 50, 500, 0.30, 0.80, 7e4, 1e7}},
        {"ISA at 0.44", D::isa_1932_nozzle, 0.44, 100.0, OrificeTaps::none, {0, 50, 500, 0.30, 0.80, 2e4, 1e7}},
        {"long radius", D::long_radius_nozzle, 0.5, 100.0, OrificeTaps::none, {0, 50, 630, 0.20, 0.80, 1e4, 1e7}},
        {"Venturi nozzle", D::venturi_nozzle, 0.5, 100.0, OrificeTaps::none,
         {50, 65, 500, 0.316, 0.775, 1.5e5, 2e6}},
        {"as cast", D::venturi_as_cast, 0.5, 200.0, OrificeTaps::none, {0, 100, 800, 0.30, 0.75, 2e5, 2e6}},
        {"machined", D::venturi_machined, 0.5, 200.0, OrificeTaps::none, {0, 50, 250, 0.40, 0.75, 2e5, 1e6}},
        {"rough-welded", D::venturi_rough_welded, 0.5, 400.0, OrificeTaps::none,
         {0, 200, 1200, 0.40, 0.70, 2e5, 2e6}},
        // Plates: ReD >= 5000; corner taps above beta 0.56 16000 beta^2 (0.6: 5760);
        // flange taps 170 beta^2 D (0.6 in 154.05 mm: 9427.86; 0.5 in 50 mm: 2125 < 5000).
        {"corner 0.56", D::orifice_plate, 0.56, 154.05, OrificeTaps::corner, {12.5, 50, 1000, 0.10, 0.75, 5000, 0}},
        {"corner 0.6", D::orifice_plate, 0.6, 154.05, OrificeTaps::corner, {12.5, 50, 1000, 0.10, 0.75, 5760, 0}},
        {"D and D/2 0.6", D::orifice_plate, 0.6, 154.05, OrificeTaps::d_and_d2,
         {12.5, 50, 1000, 0.10, 0.75, 5760, 0}},
        {"flange 0.6", D::orifice_plate, 0.6, 154.05, OrificeTaps::flange,
         {12.5, 50, 1000, 0.10, 0.75, 170 * 0.36 * 154.05, 0}},
        {"flange small", D::orifice_plate, 0.5, 50.0, OrificeTaps::flange, {12.5, 50, 1000, 0.10, 0.75, 5000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<IsoLimits> l = iso_limits(c.device, c.beta, c.pipe_mm, c.taps);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->bore_min_mm, c.l.bore_min_mm);
        EXPECT_EQ(l->pipe_min_mm, c.l.pipe_min_mm);
        EXPECT_EQ(l->pipe_max_mm, c.l.pipe_max_mm);
        EXPECT_EQ(l->beta_low, c.l.beta_low);
        EXPECT_EQ(l->beta_high, c.l.beta_high);
        EXPECT_NEAR(l->re_min, c.l.re_min, 1e-6);
        EXPECT_EQ(l->re_max, c.l.re_max);
    }
    // A plate with pipe taps (or none) has no ISO limits.
    EXPECT_FALSE(iso_limits(D::orifice_plate, 0.5, 100.0, OrificeTaps::none).has_value());
    EXPECT_EQ(min_pressure_ratio, 0.75);
}

// The uncertainties of C the standards state, at the edges of their pieces.
TEST(Iso5167Devices, CoefficientUncertainties) {
    const struct {
        const char* what;
        D device;
        double beta, pipe_mm, re_d;
        std::optional<double> pct;
    } cases[] = {
        // ISO 5167-2 plates, with the additions for small pipes and low ReD.
        {"plate 0.1", D::orifice_plate, 0.1, 154.0, 1e5, 0.6},
        {"plate 0.2", D::orifice_plate, 0.2, 154.0, 1e5, 0.5},
        {"plate 0.6", D::orifice_plate, 0.6, 154.0, 1e5, 0.5},
        {"plate 0.7", D::orifice_plate, 0.7, 154.0, 1e5, 1.667 * 0.7 - 0.5},
        // 52.5 mm: 0.5 + 0.9 x 0.25 x (2.8 - 52.5 / 25.4) = 0.5 + 0.225 x 0.7330709 = 0.6649410.
        {"plate small pipe", D::orifice_plate, 0.5, 52.5, 1e5, 0.664941},
        {"plate low ReD", D::orifice_plate, 0.55, 154.0, 9999, 1.0},
        {"plate beyond 0.75", D::orifice_plate, 0.7501, 154.0, 1e5, std::nullopt},
        // ISA 1932: 0.8 % to beta 0.6, then 2 beta - 0.4 (0.7: 1.0 %; 0.8: 1.2 %).
        {"ISA 0.3", D::isa_1932_nozzle, 0.3, 100.0, 1e5, 0.8},
        {"ISA 0.6", D::isa_1932_nozzle, 0.6, 100.0, 1e5, 0.8},
        {"ISA 0.7", D::isa_1932_nozzle, 0.7, 100.0, 1e5, 1.0},
        {"ISA 0.8", D::isa_1932_nozzle, 0.8, 100.0, 1e5, 1.2},
        {"ISA 0.29", D::isa_1932_nozzle, 0.29, 100.0, 1e5, std::nullopt},
        {"long radius", D::long_radius_nozzle, 0.5, 100.0, 1e5, 2.0},
        {"long radius 0.81", D::long_radius_nozzle, 0.81, 100.0, 1e5, std::nullopt},
        // Venturi nozzle 1.2 + 1.5 b^4: 0.5 gives 1.2 + 0.09375 = 1.29375.
        {"Venturi nozzle", D::venturi_nozzle, 0.5, 100.0, 1e6, 1.29375},
        {"as cast", D::venturi_as_cast, 0.75, 200.0, 1e6, 0.7},
        {"machined", D::venturi_machined, 0.4, 200.0, 1e6, 1.0},
        {"rough-welded", D::venturi_rough_welded, 0.7, 400.0, 1e6, 1.5},
        {"rough-welded 0.71", D::venturi_rough_welded, 0.71, 400.0, 1e6, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> u = coefficient_uncertainty_pct(c.device, c.beta, c.pipe_mm, c.re_d);
        ASSERT_EQ(u.has_value(), c.pct.has_value());
        if (u) {
            EXPECT_NEAR(*u, *c.pct, 1e-6);
        }
    }
}

TEST(Iso5167Devices, ExpansibilityUncertainties) {
    // Plate 3.5 x / kappa: x 0.1, kappa 1.4 gives 0.25 %.
    EXPECT_NEAR(*expansibility_uncertainty_pct(D::orifice_plate, 0.6, 1.4, 0.1), 0.25, 1e-12);
    // Nozzles 2 x: 0.2 %.
    EXPECT_NEAR(*expansibility_uncertainty_pct(D::isa_1932_nozzle, 0.6, 1.4, 0.1), 0.2, 1e-12);
    EXPECT_NEAR(*expansibility_uncertainty_pct(D::long_radius_nozzle, 0.6, 1.0, 0.1), 0.2, 1e-12);
    // Venturi nozzle and tubes (4 + 100 b^8) x: b 0.75 gives b^8 = 0.1001129, x 0.05: 0.7005646 %.
    EXPECT_NEAR(*expansibility_uncertainty_pct(D::venturi_machined, 0.75, 1.3, 0.05), 0.70056458, 1e-8);
    EXPECT_NEAR(*expansibility_uncertainty_pct(D::venturi_nozzle, 0.75, 1.3, 0.05), 0.70056458, 1e-8);
    EXPECT_EQ(*expansibility_uncertainty_pct(D::venturi_as_cast, 0.5, 1.3, 0.0), 0.0);
    EXPECT_FALSE(expansibility_uncertainty_pct(D::venturi_as_cast, 0.5, 1.3, 1.0).has_value());
    EXPECT_FALSE(expansibility_uncertainty_pct(D::orifice_plate, 0.5, 0.0, 0.1).has_value());
}

}  // namespace
