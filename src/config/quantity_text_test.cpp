#include "config/quantity_text.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "record/calculation_record.h"

namespace {

// With a unit the value is converted exactly; without one it is in the shown
// unit and basis of the current unit system (ENGLISH: psig, deg F; S.I.:
// kPa-g, deg C).
TEST(QuantityText, PressuresWithAndWithoutTheirUnit) {
    settings_defaults();
    record_new_defaults();
    struct Case {
        const char* text;
        double psia;
    };
    const double atm = calc_record.atm_pressure;
    const Case cases[] = {
        {"150psig", 150.0 + atm},  {"150 psia", 150.0},
        {"1.5MPa", 1.5 / 0.006894757293168361}, {"10bar", 1.0 / 0.006894757293168361},
        {"10barg", 1.0 / 0.006894757293168361 + atm}, {"101.325 kPa", 14.695948775513449},
        {"150", 150.0 + atm},
    };
    for (const Case& c : cases) {
        const auto p = pressure_from_text(c.text);
        ASSERT_TRUE(p.has_value()) << c.text;
        EXPECT_NEAR(*p, c.psia, 1e-12 * c.psia) << c.text;
    }
    settings.unit_system = 1;
    EXPECT_NEAR(*pressure_from_text("100"), 100.0 / 6.894757 + atm, 1e-9);
    // "psi" alone says neither gauge nor absolute.
    for (const char* bad : {"", "psig", "150 psix", "150psi", "1e999", "nan", "150 mpa", "12,5"})
        EXPECT_FALSE(pressure_from_text(bad).has_value()) << bad;
}

TEST(QuantityText, TemperaturesWithAndWithoutTheirUnit) {
    settings_defaults();
    record_new_defaults();
    struct Case {
        const char* text;
        double rankine;
    };
    const Case cases[] = {
        {"400K", 720.0}, {"366degF", 825.67}, {"200degC", 851.67}, {"200 C", 851.67}, {"500R", 500.0},
        {"212\xC2\xB0" "F", 671.67}, {"212", 671.67},
    };
    for (const Case& c : cases) {
        const auto t = temperature_from_text(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_NEAR(*t, c.rankine, 1e-9) << c.text;
    }
    settings.unit_system = 1;
    EXPECT_NEAR(*temperature_from_text("100"), 671.67, 1e-9);
    EXPECT_FALSE(temperature_from_text("400 kelvin").has_value());
    EXPECT_FALSE(temperature_from_text("hot").has_value());
}

}  // namespace
