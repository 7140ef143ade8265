/*
 * Checks the unit conversions, labels and d/p reference factor against worked figures. Each test
 * starts from default settings and a new record with a known atmospheric pressure, then sets the
 * scales of one system and calls the functions under test. Since those functions read the global
 * settings, a test can change a flag or system halfway and expect the next call to follow it.
 */
#include "config/units.h"

#include <gtest/gtest.h>

#include "config/reference_densities.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_defaults();
        record_new_defaults();
        // Fixed here because the gauge figures below are worked out with it: 100 - 14.696 =
        // 85.304.
        calc_record.atm_pressure = 14.696;
    }
    // Puts the current system on the given scales.
    static void scales(int sys, int pressure_abs, int temp_abs, int metric) {
        // Makes sys current and sets its three flags; factors and labels keep their defaults, so a
        // test can still rely on those.
        settings.unit_system = static_cast<int16_t>(sys);
        settings.pressure_absolute[sys] = static_cast<int16_t>(pressure_abs);
        settings.temp_absolute[sys] = static_cast<int16_t>(temp_abs);
        settings.temp_metric[sys] = static_cast<int16_t>(metric);
    }
};

TEST_F(UnitsTest, PressureGaugeStepAndItsZeroRule) {
    struct Case {
        int absolute;
        double internal;
        double shown;
    };
    // The 10 psia row guards the zero rule: a pressure below atmospheric must stay negative, and
    // only the internal 0 is shown as 0.
    const Case cases[] = {
        {0, 0.0, 0.0},        // not entered: 0, not -14.696
        {0, 100.0, 85.304},
        {0, 14.696, 0.0},
        {0, 10.0, 10.0 - 14.696},
        {1, 0.0, 0.0},
        {1, 100.0, 100.0},
    };
    for (const auto& c : cases) {
        scales(0, c.absolute, 0, 0);
        EXPECT_DOUBLE_EQ(pressure_to_display(c.internal), c.shown) << c.absolute << " " << c.internal;
    }
    scales(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(pressure_from_display(0.0), 14.696);  // gauge 0 is atmospheric
    // A 0 stays 0 through the division by the factor, so the atmospheric pressure is still added
    // in full.
    EXPECT_DOUBLE_EQ(pressure_from_display(from_display(q_pressure, 0.0)), 14.696);
    scales(0, 1, 0, 0);
    EXPECT_DOUBLE_EQ(pressure_from_display(0.0), 0.0);  // no zero rule on the way in
    // S.I. gauge: 200 kPa-g entered
    scales(1, 0, 0, 1);
    // The factor is taken off before the atmosphere is added: 200 / 6.894757 is about 29.01 psi,
    // so about 43.70 psia. The other order would treat 14.696 as kPa.
    EXPECT_NEAR(pressure_from_display(from_display(q_pressure, 200.0)), 200.0 / 6.894757 + 14.696, 1e-12);
    EXPECT_NEAR(to_display(q_pressure, pressure_to_display(200.0 / 6.894757 + 14.696)), 200.0, 1e-9);
}

TEST_F(UnitsTest, TemperatureScales) {
    struct Case {
        int temp_abs;
        int metric;
        double entered;
        double rankine;
    };
    // Covers the four pairings of the two flags, and -40 deg F for a negative entry: -40 + 459.67
    // = 419.67.
    const Case cases[] = {
        {0, 0, 0.0, 459.67},    // 0 deg F
        {0, 1, 0.0, 491.67},    // 0 deg C
        {1, 1, 100.0, 180.0},   // 100 K
        {1, 0, 500.0, 500.0},   // deg R
        {0, 1, 100.0, 671.67},  // 100 deg C
        {0, 0, -40.0, 419.67},
    };
    for (const auto& c : cases) {
        scales(0, 0, c.temp_abs, c.metric);
        EXPECT_DOUBLE_EQ(temp_from_display(c.entered), c.rankine) << c.temp_abs << c.metric << " " << c.entered;
        // A tolerance is needed on the way out, where the metric scales multiply by a rounded 5/9.
        EXPECT_NEAR(temp_to_display(c.rankine), c.entered, 1e-9) << c.temp_abs << c.metric << " " << c.rankine;
    }
}

TEST_F(UnitsTest, InternalZeroTemperatureShowsZeroOnNormalScales) {
    // The normal scales need the zero rule, while on the absolute ones 0 is simply 0; both must
    // show the same.
    for (int metric = 0; metric <= 1; ++metric) {
        scales(0, 0, 0, metric);
        EXPECT_EQ(temp_to_display(0.0), 0.0) << metric;
        scales(0, 0, 1, metric);
        EXPECT_EQ(temp_to_display(0.0), 0.0) << metric;
    }
    // Only an exact internal 0 is mended: 1 R is still below zero.
    scales(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(temp_to_display(1.0), 1.0 - 459.67);
}

TEST_F(UnitsTest, NormalScaleIgnoresTheAbsoluteFlag) {
    for (int temp_abs = 0; temp_abs <= 1; ++temp_abs) {
        scales(0, 0, temp_abs, 0);
        // 527.67 - 459.67 = 68, whichever way the absolute flag stands.
        EXPECT_DOUBLE_EQ(temp_to_normal_scale(527.67), 68.0);
        scales(0, 0, temp_abs, 1);
        EXPECT_NEAR(temp_to_normal_scale(527.67), 20.0, 1e-12);
    }
}

TEST_F(UnitsTest, TemperatureLabels) {
    const char* expected[2][2] = {{"deg F", "deg C"}, {"deg R", "deg K"}};
    for (int a = 0; a <= 1; ++a)
        for (int m = 0; m <= 1; ++m) {
            // Uses system 3 to show that the label follows the flags of the current system, not
            // its number.
            scales(3, 0, a, m);
            EXPECT_STREQ(temp_label(), expected[a][m]);
        }
}

TEST_F(UnitsTest, LabelsAndFactorsOfTheCurrentSystem) {
    scales(1, 0, 0, 1);
    EXPECT_EQ(unit_label(q_pressure), "kPa-g");
    // Only the flag changes; the label must switch without being stored again.
    settings.pressure_absolute[1] = 1;
    EXPECT_EQ(unit_label(q_pressure), "kPa-a");
    EXPECT_EQ(unit_label(q_dp), "mm WC");
    // 2 inches x 25.4 = 50.8 mm, and the next line takes it back.
    EXPECT_DOUBLE_EQ(to_display(q_pipe, 2.0), 50.8);
    EXPECT_DOUBLE_EQ(from_display(q_pipe, 50.8), 2.0);
    settings.unit_system = 4;
    EXPECT_EQ(unit_label(q_density), "");
    EXPECT_DOUBLE_EQ(to_display(q_density, 3.5), 3.5);
    // A unit system outside 0..4 (a foreign file) reads as ENGLISH.
    settings.unit_system = 9;
    EXPECT_EQ(unit_label(q_gas_vol_base), "scfh");
    // System 9 is past the factor table, so this also shows that the number is checked before it
    // is used as an index.
    EXPECT_DOUBLE_EQ(to_display(q_gas_vol_base, 7.0), 7.0);
}

TEST_F(UnitsTest, LabelsAreCutToTheQuantityLength) {
    set_unit_label(q_viscosity, 4, "123456789");
    EXPECT_EQ(text_of(settings.unit_label[q_viscosity][4]), "123456789");
    // Nine characters fit a viscosity label, so the tenth is dropped. Bore labels hold three and
    // pressure labels eight, as the cases below show.
    set_unit_label(q_viscosity, 4, "1234567890");
    EXPECT_EQ(text_of(settings.unit_label[q_viscosity][4]), "123456789");
    set_unit_label(q_bore, 4, "inch");
    EXPECT_EQ(text_of(settings.unit_label[q_bore][4]), "inc");
    set_pressure_abs_label(4, "kg/cm2-abs");
    EXPECT_EQ(text_of(settings.pressure_abs_label[4]), "kg/cm2-a");
}

TEST_F(UnitsTest, DpReferenceFactorByUnitKind) {
    calc_record.dp_ref_temp = 519.67;  // 60 deg F
    settings.dp_unit_kind = 0;
    update_dp_ref_factor();
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_factor, water_density(519.67) / water_density(527.67));
    EXPECT_GT(calc_record.dp_ref_factor, 1.0);  // colder water is denser
    settings.dp_unit_kind = 1;
    update_dp_ref_factor();
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_factor, mercury_density(519.67) / mercury_density(527.67));
    // The column kinds read the reference temperature and must leave it as entered.
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_temp, 519.67);
    settings.dp_unit_kind = 7;  // unknown kind: nothing changes
    // A marker that no kind computes here, so any recalculation would show.
    calc_record.dp_ref_factor = 0.5;
    update_dp_ref_factor();
    EXPECT_EQ(calc_record.dp_ref_factor, 0.5);
    settings.dp_unit_kind = 2;
    update_dp_ref_factor();
    EXPECT_EQ(calc_record.dp_ref_factor, 1.0);
    // Kind 2 must overwrite the 519.67 set at the start, not just the factor.
    EXPECT_EQ(calc_record.dp_ref_temp, 527.67);
}

}  // namespace
