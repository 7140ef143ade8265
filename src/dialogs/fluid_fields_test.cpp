// Field kinds: the limits of an entry in the unit shown, and the round trip
// between shown and internal values.
#include <gtest/gtest.h>

#include "config/settings.h"
#include "dialogs/fluid_fields.h"
#include "record/calculation_record.h"

namespace {

class FluidFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_defaults();
        record_new_defaults();
    }
};

TEST_F(FluidFieldsTest, PressureAndTemperatureLimitsFollowTheShownScale) {
    struct Case {
        int system;
        bool pressure_absolute, temp_absolute;
        double pf_lower, pf_upper, tf_lower;
    };
    const Case cases[] = {
        {0, false, false, -14.696, 99999.999, -459.67},          // psig, deg F
        {0, true, true, 0.0, 99999.999, 0.0},                    // psia, deg R
        {1, false, false, -14.696 * 6.894757, 99999.999 * 6.894757, -273.15},  // kPa-g, deg C
        {1, true, true, 0.0, 99999.999 * 6.894757, 0.0},         // kPa, K
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system * 10 + c.pressure_absolute);
        settings.unit_system = static_cast<int16_t>(c.system);
        settings.pressure_absolute[c.system] = c.pressure_absolute ? 1 : 0;
        settings.temp_absolute[c.system] = c.temp_absolute ? 1 : 0;
        const FieldLimits pf = fluid_field_limits(fk_pf);
        EXPECT_NEAR(pf.lower, c.pf_lower, 1e-6);
        EXPECT_NEAR(pf.upper, c.pf_upper, 1e-3);
        const FieldLimits tf = fluid_field_limits(fk_tf);
        EXPECT_NEAR(tf.lower, c.tf_lower, 1e-9);
        EXPECT_DOUBLE_EQ(tf.upper, 9999.9);
        // Pv is always absolute: it starts at 0 whatever the pressure mode.
        EXPECT_EQ(fluid_field_limits(fk_pv).lower, 0.0);
    }
}

TEST_F(FluidFieldsTest, FixedLimitsOfTheDimensionlessKinds) {
    struct Case {
        int kind;
        double lower, upper;
    };
    const Case cases[] = {
        {fk_mw, 0.0, 999.9999},           {fk_zb, 0.0, 9.99999},  {fk_k, 0.0, 9.9999},
        {fk_quality_vapor, 90.0, 99.99},  {fk_quality_liquid, 0.0, 10.0},
        {fk_gf, 0.0, 9.99999},            {fk_fp, 0.0, 9.9999},
    };
    settings.unit_system = 1;  // no unit factor touches them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const FieldLimits l = fluid_field_limits(c.kind);
        EXPECT_EQ(l.lower, c.lower);
        EXPECT_EQ(l.upper, c.upper);
    }
}

TEST_F(FluidFieldsTest, ShownValuesComeBackToTheSameInternalValue) {
    calc_record.atm_pressure = 14.696;
    const int kinds[] = {fk_pf, fk_tf, fk_viscosity, fk_db_gas, fk_pv, fk_dvap, fk_dliq, fk_mw};
    for (int system = 0; system < 4; ++system) {
        settings.unit_system = static_cast<int16_t>(system);
        for (int kind : kinds) {
            SCOPED_TRACE(system * 100 + kind);
            const double internal = 123.456;
            EXPECT_NEAR(fluid_field_internal(kind, fluid_field_shown(kind, internal)), internal, 1e-6);
        }
    }
    // A gauge 0 is the atmosphere; a shown 0 deg C is 491.67 deg R.
    settings.unit_system = 0;
    EXPECT_DOUBLE_EQ(fluid_field_internal(fk_pf, 0.0), 14.696);
    settings.unit_system = 1;
    EXPECT_NEAR(fluid_field_internal(fk_tf, 0.0), 491.67, 1e-9);
    EXPECT_EQ(fluid_field_shown(fk_tf, 491.67), 0.0);
}

}  // namespace
