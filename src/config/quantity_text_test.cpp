#include "config/quantity_text.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"

namespace {

constexpr double mpa_per_psi = 0.006894757293168361;

// The factory settings and a new record for each test, and whatever the
// program held before given back after it.
class QuantityText : public ::testing::Test {
protected:
    void SetUp() override {
        saved_settings_ = settings;
        saved_record_ = calc_record;
        settings_defaults();
        record_new_defaults();
    }
    void TearDown() override {
        settings = saved_settings_;
        calc_record = saved_record_;
    }

private:
    Settings saved_settings_;
    CalcRecord saved_record_;
};

// With a unit the value is converted exactly; without one it is in the shown
// unit and basis of the current unit system (ENGLISH: psig, deg F; S.I.:
// kPa-g, deg C).  A gauge pressure is measured from the atmosphere given,
// not from the global record's.
TEST_F(QuantityText, PressuresWithAndWithoutTheirUnit) {
    struct Case {
        const char* text;
        double psia;
    };
    calc_record.atm_pressure = 14.696;
    const double atm = 12.5;  // a plant at altitude
    const Case cases[] = {
        {"150psig", 150.0 + atm},  {"150 psia", 150.0},
        {"1.5MPa", 1.5 / mpa_per_psi}, {"10bar", 1.0 / mpa_per_psi},
        {"10barg", 1.0 / mpa_per_psi + atm}, {"101.325 kPa", 14.695948775513449},
        {"150", 150.0 + atm}, {"-2.5psig", atm - 2.5}, {"1.5e1psia", 15.0},
    };
    for (const Case& c : cases) {
        const auto p = pressure_from_text(c.text, atm);
        ASSERT_TRUE(p.has_value()) << c.text;
        EXPECT_NEAR(*p, c.psia, 1e-12 * c.psia) << c.text;
    }
    settings.unit_system = 1;
    EXPECT_NEAR(*pressure_from_text("100", atm), 100.0 / 6.894757 + atm, 1e-9);
    settings.pressure_absolute[1] = 1;
    EXPECT_NEAR(*pressure_from_text("100", atm), 100.0 / 6.894757, 1e-9);
    // "psi" alone says neither gauge nor absolute; hexadecimal, a plus
    // sign or blanks in front are no decimal number.
    for (const char* bad : {"", "psig", "150 psix", "150psi", "1e999", "nan", "inf psia", "150 mpa", "12,5",
                            "0x10psia", "0x10", "+150psia", " 150psig", "0x1p4 bar"})
        EXPECT_FALSE(pressure_from_text(bad, atm).has_value()) << bad;
}

// The labels the program itself shows are units too, in any of the unit
// systems: those of the defaults ("kPa-g", "Bar-a"), those the units screen
// offers ("bars-g", here in CGS) and a user's own, each with its system's
// factor.
TEST_F(QuantityText, ThePressureLabelsOfEveryUnitSystem) {
    const double atm = 14.696;
    set_unit_label(q_pressure, 3, "bars-g");
    set_pressure_abs_label(3, "bars-a");
    settings.unit_factor[q_pressure][3] = 0.06894757;
    set_unit_label(q_pressure, 4, "ksc-g");
    set_pressure_abs_label(4, "ksc");
    settings.unit_factor[q_pressure][4] = 0.070306958;
    struct Case {
        const char* text;
        double psia;
    };
    const Case cases[] = {
        {"10bars-a", 10.0 / 0.06894757},        {"10 bars-g", 10.0 / 0.06894757 + atm},
        {"10Bar-a", 10.0 / 0.06894757},         {"100kPa-g", 100.0 / (1e3 * mpa_per_psi) + atm},
        {"7ksc", 7.0 / 0.070306958},            {"7ksc-g", 7.0 / 0.070306958 + atm},
    };
    for (const Case& c : cases) {
        const auto p = pressure_from_text(c.text, atm);
        ASSERT_TRUE(p.has_value()) << c.text;
        EXPECT_NEAR(*p, c.psia, 1e-9 * c.psia) << c.text;
    }
    // Letter for letter, and a bare psi is refused even as a label.
    set_unit_label(q_pressure, 4, "psi");
    for (const char* bad : {"10BARS-A", "10bars", "10 psi", "7KSC"})
        EXPECT_FALSE(pressure_from_text(bad, atm).has_value()) << bad;
}

TEST_F(QuantityText, TemperaturesWithAndWithoutTheirUnit) {
    struct Case {
        const char* text;
        double rankine;
    };
    const Case cases[] = {
        {"400K", 720.0}, {"366degF", 825.67}, {"200degC", 851.67}, {"200 C", 851.67}, {"500R", 500.0},
        {"212\xC2\xB0" "F", 671.67}, {"212", 671.67}, {"212 deg F", 671.67}, {"100deg C", 671.67},
        {"500 deg R", 500.0}, {"400 deg K", 720.0},
    };
    for (const Case& c : cases) {
        const auto t = temperature_from_text(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_NEAR(*t, c.rankine, 1e-9) << c.text;
    }
    settings.unit_system = 1;
    EXPECT_NEAR(*temperature_from_text("100"), 671.67, 1e-9);
    for (const char* bad : {"400 kelvin", "hot", "0x190K", "+400K", "400 DEG K", "400k"})
        EXPECT_FALSE(temperature_from_text(bad).has_value()) << bad;
}

// A number alone, as a mole percent is given: all of the text, decimal.
TEST_F(QuantityText, ANumberIsTheWholeTextInDecimal) {
    EXPECT_EQ(number_from_text("88.5"), 88.5);
    EXPECT_EQ(number_from_text("1e1"), 10.0);
    EXPECT_EQ(number_from_text("-0.5"), -0.5);
    for (const char* bad : {"", "x", "5%", "5 ", " 5", "+5", "0x10", "inf", "nan", "1e999", "5psia"})
        EXPECT_FALSE(number_from_text(bad).has_value()) << bad;
}

}  // namespace
