#include <gtest/gtest.h>

#include <cmath>

#include "config/settings.h"
#include "dialogs/correction_dialogs.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "sizing/correction_factors.h"
#include "testing/headless_fixture.h"

namespace {

using CorrectionDialogs = HeadlessTest;

TEST_F(CorrectionDialogs, ManometerFormComputesTheFactorAndRestoresTheScreen) {
    const auto before = screen_cells();
    // Yes, then temperature 60 deg F, water seal 62.37 lb/ft3, standard gravity.
    keys.push_keys({key_down, key_enter});
    keys.push_text("60");
    keys.push_key(key_enter);
    keys.push_text("62.37");
    keys.push_key(key_enter);
    keys.push_text("32.17405");
    keys.push_key(key_enter);
    manometer_dialog();
    const CalcRecord& r = calc_record;
    EXPECT_EQ(r.use_manometer, 1);
    EXPECT_NEAR(r.seal_temp, 519.67, 1e-9);
    EXPECT_DOUBLE_EQ(r.seal_density, 62.37);
    EXPECT_DOUBLE_EQ(r.gravity_local, 32.17405);
    // sqrt(1 - 62.37 / 846.324).
    EXPECT_NEAR(r.f_manometer, 0.9624473073529045, 1e-12);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(CorrectionDialogs, ManometerFormShowsDefaultsAndMovesWithTheArrows) {
    // Yes; Up from the first field goes to the last, where Enter ends the form.
    keys.push_keys({key_down, key_enter, key_up});
    keys.push_text("9.81");
    keys.push_key(key_enter);
    settings.unit_system = 1;   // S.I.: gravity in m/s2
    manometer_dialog();
    const CalcRecord& r = calc_record;
    EXPECT_NEAR(r.gravity_local, 9.81 * 3.280839895, 1e-9);
    EXPECT_EQ(r.seal_density, 0.0);
    // Fm = sqrt(g / g0) without a seal fluid.
    EXPECT_NEAR(r.f_manometer, std::sqrt(9.81 * 3.280839895 / 32.17405), 1e-12);
}

TEST_F(CorrectionDialogs, ManometerSealDensityInSiUnits) {
    settings.unit_system = 1;
    keys.push_keys({key_down, key_enter, key_down});
    keys.push_text("13000");
    keys.push_keys({key_enter, key_esc});
    manometer_dialog();
    EXPECT_NEAR(calc_record.seal_density, 13000.0 / 16.018463, 1e-9);
    // Shown again as 13000 the next time (the form is read while it waits for keys).
    keys.push_keys({key_down, key_enter});
    EXPECT_THROW(manometer_dialog(), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(13, 10, 51), "ENTER DENSITY OF SEAL FLUID @ METER ----->");
    EXPECT_EQ(row_text(13, 53, 62), "13000.0000");
    EXPECT_EQ(row_text(13, 64, 68), "kg/m3");
    EXPECT_EQ(row_text(12, 53, 58), "0.0   ");   // being edited: left-justified
    EXPECT_EQ(row_text(12, 60, 64), "deg C");
    EXPECT_EQ(row_text(14, 53, 60), " 9.80665");
    EXPECT_EQ(row_text(14, 62, 65), "m/s2");
}

TEST_F(CorrectionDialogs, ManometerNoAndEsc) {
    calc_record.use_manometer = 1;
    calc_record.f_manometer = 0.9;
    keys.push_key(key_esc);   // Esc on the question with the correction on: the form opens
    keys.push_key(key_esc);
    manometer_dialog();
    EXPECT_EQ(calc_record.use_manometer, 1);

    keys.push_key(key_enter);   // No
    manometer_dialog();
    EXPECT_EQ(calc_record.use_manometer, 0);
    EXPECT_EQ(calc_record.f_manometer, 1.0);

    const auto before = screen_cells();
    keys.push_key(key_esc);   // correction off: Esc opens nothing
    manometer_dialog();
    EXPECT_EQ(calc_record.use_manometer, 0);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(CorrectionDialogs, WaterVapour) {
    keys.push_keys({key_down, key_enter});
    keys.push_text("0.5");
    keys.push_key(key_enter);
    water_vapor_dialog();
    EXPECT_EQ(calc_record.use_water_vapor, 1);
    EXPECT_DOUBLE_EQ(calc_record.water_vapor_p, 0.5);

    keys.push_key(key_enter);   // No: the value stays, the switch goes off
    water_vapor_dialog();
    EXPECT_EQ(calc_record.use_water_vapor, 0);
    EXPECT_DOUBLE_EQ(calc_record.water_vapor_p, 0.5);
    EXPECT_EQ(keys.keys_left(), 0u);
}

// Fields passed over with Enter keep their exact values, not the rounded
// numbers they show in the S.I. units (60 deg F is shown as 15.6 deg C).
TEST_F(CorrectionDialogs, FieldsPassedOverKeepTheirExactValues) {
    settings.unit_system = 1;
    CalcRecord& r = calc_record;
    r.seal_temp = 519.67;
    r.seal_density = 62.37;
    r.gravity_local = 32.17405;
    keys.push_keys({key_down, key_enter, key_enter, key_enter, key_enter});
    manometer_dialog();
    EXPECT_EQ(r.seal_temp, 519.67);
    EXPECT_EQ(r.seal_density, 62.37);
    EXPECT_EQ(r.gravity_local, 32.17405);

    r.water_vapor_p = 1.1;
    keys.push_keys({key_down, key_enter, key_enter});
    water_vapor_dialog();
    EXPECT_EQ(r.water_vapor_p, 1.1);
    EXPECT_EQ(keys.keys_left(), 0u);
}

// A seal fluid denser than mercury has no factor; the form never leaves a
// value that is not a number on the main screen.
TEST_F(CorrectionDialogs, SealDenserThanMercuryLeavesAFiniteFactor) {
    calc_record.seal_temp = 519.67;
    calc_record.seal_density = 900.0;
    keys.push_keys({key_down, key_enter, key_esc});
    manometer_dialog();
    EXPECT_EQ(calc_record.use_manometer, 1);
    EXPECT_EQ(calc_record.f_manometer, 1.0);
}

TEST_F(CorrectionDialogs, DrainHoleTableLinesAreLetteredAndTheLettersChoose) {
    // The open table: each line carries its letter in the hot colour.
    EXPECT_THROW(drain_hole_dialog(), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(7, 5, 25), "A. no vent/drain hole");
    EXPECT_EQ(row_text(21, 5, 12), "O. bore ");
    EXPECT_EQ(cell_attr(9, 5), settings.attr_menu_hot);
    EXPECT_EQ(cell_attr(9, 6), settings.attr_menu);

    keys.push_key('c');   // line 3: 1/8 in.
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.125);
    EXPECT_EQ(calc_record.use_drain_vent, 1);
    keys.push_key('O');   // line 15: 1/2 in.
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.5);
    keys.push_key('a');   // no hole
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.0);
    EXPECT_EQ(calc_record.use_drain_vent, 0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(CorrectionDialogs, DrainHoleTableRemembersTheLastLine) {
    const auto before = screen_cells();
    keys.push_keys({key_down, key_down, key_enter});   // line 3: 1/8 in.
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.125);
    EXPECT_EQ(calc_record.use_drain_vent, 1);
    EXPECT_EQ(screen_cells(), before);

    keys.push_keys({key_down, key_enter});   // starts on line 3: line 4, 5/32 in.
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 5.0 / 32.0);

    // Esc: the record keeps its own diameter and switch.
    calc_record.drain_hole_dia = 0.25;
    keys.push_key(key_esc);
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.25);
    EXPECT_EQ(calc_record.use_drain_vent, 1);

    // Line 1 clears the switch and the diameter; the last line is 1/2 in.
    keys.push_keys({key_up, key_up, key_up, key_enter});
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.0);
    EXPECT_EQ(calc_record.use_drain_vent, 0);
    keys.push_keys({key_up, key_enter});
    EXPECT_DOUBLE_EQ(drain_hole_dialog(), 0.5);
    EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
