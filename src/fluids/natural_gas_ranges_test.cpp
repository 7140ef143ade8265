// The range flags of both methods at the edges of their limits.
#include "fluids/natural_gas_ranges.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/natural_gas_samples.h"

namespace {

// Positions in natural_gas_components, written out by hand: they must follow any change of that
// table's order.
constexpr int methane = 0, nitrogen = 1, propane = 4, isobutane = 5, n_butane = 6, n_hexane = 9, n_decane = 13,
              oxygen = 15, carbon_monoxide = 16, water = 17, hydrogen_sulfide = 18, helium = 19, argon = 20;

// Methane with the given components in mole percent.
GasComposition methane_with(const std::vector<std::pair<int, double>>& others) {
    GasComposition x{};
    double rest = 100.0;
    for (const auto& [i, percent] : others) {
        x[static_cast<std::size_t>(i)] = percent / 100.0;
        rest -= percent;
    }
    // Methane takes what is left, so the fractions add up to 1: propane at 3.5 gives x[4] = 0.035
    // and methane 0.965. It is set last and would overwrite a methane entry in `others`.
    x[methane] = rest / 100.0;
    return x;
}

TEST(NaturalGasRanges, DetailCompositionAtItsLimits) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> others;
        GasRange range;
        // Empty when the gas is normal. With several quantities outside, "first" follows the order
        // of the quantities table, not the size of the excess.
        std::string first;  // the first quantity outside the normal range
    };
    // Propane walks through all three classes: 3.5 is normal, 3.5001 and 12 are expanded, 12.0001
    // is outside. Methane at 44.99 % is expanded because the limits hold no expanded minimum.
    // Carbon monoxide has 3 % as both its normal and its expanded maximum, so 3.0001 % goes
    // straight to outside. The groups are judged by their sum: 0.75 + 0.7501 = 1.5001 % breaks the
    // 1.5 % for butanes although neither part does alone.
    const Case cases[] = {
        {"pure methane", {}, GasRange::normal, ""},
        {"methane 45 %", {{nitrogen, 50.0}, {propane, 3.5}, {helium, 0.2}, {carbon_monoxide, 1.3}}, GasRange::normal, ""},
        {"methane 44.99 %", {{nitrogen, 50.0}, {propane, 3.5}, {helium, 0.2}, {carbon_monoxide, 1.31}},
         GasRange::expanded, "methane"},
        {"propane 3.5 %", {{propane, 3.5}}, GasRange::normal, ""},
        {"propane 3.5001 %", {{propane, 3.5001}}, GasRange::expanded, "propane"},
        {"propane 12 %", {{propane, 12.0}}, GasRange::expanded, "propane"},
        {"propane 12.0001 %", {{propane, 12.0001}}, GasRange::outside, "propane"},
        {"butanes 0.75 + 0.75 %", {{isobutane, 0.75}, {n_butane, 0.75}}, GasRange::normal, ""},
        {"butanes 0.75 + 0.7501 %", {{isobutane, 0.75}, {n_butane, 0.7501}}, GasRange::expanded, "butanes"},
        {"hexanes plus 0.05 + 0.05 %", {{n_hexane, 0.05}, {n_decane, 0.05}}, GasRange::normal, ""},
        {"hexanes plus 0.1001 %", {{n_hexane, 0.0501}, {n_decane, 0.05}}, GasRange::expanded, "hexanes plus"},
        {"hexanes plus, no expanded limit", {{n_hexane, 20.0}}, GasRange::expanded, "hexanes plus"},
        {"helium 3 %", {{helium, 3.0}}, GasRange::expanded, "helium"},
        {"helium 3.0001 %", {{helium, 3.0001}}, GasRange::outside, "helium"},
        {"argon present", {{argon, 0.0001}}, GasRange::expanded, "argon"},
        {"argon 1.0001 %", {{argon, 1.0001}}, GasRange::outside, "argon"},
        {"oxygen 21 %", {{oxygen, 21.0}}, GasRange::expanded, "oxygen"},
        {"carbon monoxide 3 %, no wider range", {{carbon_monoxide, 3.0001}}, GasRange::outside, "carbon monoxide"},
        {"water 0.05 %", {{water, 0.05}}, GasRange::normal, ""},
        {"hydrogen sulfide 0.0201 %", {{hydrogen_sulfide, 0.0201}}, GasRange::expanded, "hydrogen sulfide"},
    };
    for (const Case& c : cases) {
        const CompositionRange r = detail_composition_range(methane_with(c.others));
        EXPECT_EQ(r.range, c.range) << c.what;
        // A normal gas has first_outside = -1, which must not reach composition_quantity because
        // it indexes its table unchecked; an empty name stands in for it.
        EXPECT_EQ(r.first_outside < 0 ? std::string() : std::string(composition_quantity(r.first_outside).name), c.first)
            << c.what;
    }
    // The check-point gas: hydrogen sulfide 0.25 %, oxygen, argon; helium 0.7 %.
    const CompositionRange check = detail_composition_range(check_point_gas);
    // Five normal limits are broken but no expanded one: helium at 0.7 %, for example, stays under
    // its 3 %.
    EXPECT_EQ(check.range, GasRange::expanded);
    EXPECT_EQ(check.outside_normal, 5);  // hexanes plus 0.351 %, helium 0.7 %, argon, oxygen, H2S 0.25 %
    EXPECT_EQ(detail_composition_range(pipeline_gas).range, GasRange::normal);
}

TEST(NaturalGasRanges, StatesAtTheirLimits) {
    // Written as in kelvin_of_fahrenheit, so that the doubles equal the limits exactly. The state
    // limits are inclusive and have no margin, so a different rounding could push a case across
    // its edge. The four come to about 264.8, 334.8, 144.3 and 677.6 K.
    const double f17 = (17.0 + 459.67) / 1.8, f143 = (143.0 + 459.67) / 1.8;
    const double f_200 = (-200.0 + 459.67) / 1.8, f760 = (760.0 + 459.67) / 1.8;
    // About 12 066 and 275 790 kPa. The second is far above the 70 000 kPa of GERG-2008, which is
    // why that method reports outside there.
    const double psia1750 = 1750.0 * 6.894757293168361, psia40000 = 40000.0 * 6.894757293168361;
    struct Case {
        double t, p;
        GasRange detail, gerg;
        // The state at f_200 and psia40000 breaks both normal bounds of DETAIL, and temperature is
        // expected because it is tested first.
        StateQuantity detail_first;
    };
    // The steps of 1e-9 and the factor 1 + 1e-12 are tiny but well above the spacing of doubles at
    // these values, so they do cross the limit.
    const Case cases[] = {
        {f17, psia1750, GasRange::normal, GasRange::normal, StateQuantity::none},
        {f143, 100.0, GasRange::normal, GasRange::normal, StateQuantity::none},
        {f17 - 1e-9, 100.0, GasRange::expanded, GasRange::normal, StateQuantity::temperature},
        {f143 + 1e-9, 100.0, GasRange::expanded, GasRange::normal, StateQuantity::temperature},
        {300.0, psia1750 * (1.0 + 1e-12), GasRange::expanded, GasRange::normal, StateQuantity::pressure},
        {f_200, psia40000, GasRange::expanded, GasRange::outside, StateQuantity::temperature},
        {f760, 1000.0, GasRange::expanded, GasRange::expanded, StateQuantity::temperature},
        {f760 + 1e-9, 1000.0, GasRange::outside, GasRange::expanded, StateQuantity::temperature},
        {300.0, psia40000 * (1.0 + 1e-12), GasRange::outside, GasRange::outside, StateQuantity::pressure},
        {90.0, 35000.0, GasRange::outside, GasRange::normal, StateQuantity::temperature},
        {450.0, 35000.0, GasRange::expanded, GasRange::normal, StateQuantity::temperature},
        {450.0 + 1e-9, 100.0, GasRange::expanded, GasRange::expanded, StateQuantity::temperature},
        {300.0, 35000.0 + 1e-9, GasRange::expanded, GasRange::expanded, StateQuantity::pressure},
        {60.0, 70000.0, GasRange::outside, GasRange::expanded, StateQuantity::temperature},
        {700.0 + 1e-9, 100.0, GasRange::outside, GasRange::outside, StateQuantity::temperature},
        {300.0, 70000.0 + 1e-9, GasRange::expanded, GasRange::outside, StateQuantity::pressure},
    };
    for (const Case& c : cases) {
        const StateRange d = detail_state_range(c.t, c.p);
        EXPECT_EQ(d.range, c.detail) << c.t << " K, " << c.p << " kPa";
        EXPECT_EQ(d.outside_normal, c.detail_first) << c.t << " K, " << c.p << " kPa";
        EXPECT_EQ(gerg_state_range(c.t, c.p).range, c.gerg) << c.t << " K, " << c.p << " kPa";
    }
    // Both methods share the enum value `expanded`; just the word shown for it differs.
    EXPECT_EQ(gerg_range_word(GasRange::expanded), "extended");
    EXPECT_EQ(detail_range_word(GasRange::expanded), "expanded");
}

}  // namespace
