/*
 * Drives the units configuration screen with queued keys and checks the drawn rows, the settings,
 * the calculation record and the written file. Keys go into the queue before run(), which hands
 * them to the screen in order. A queue ending in a leaving key closes the screen, so those tests
 * check stored values. A queue without one stops at the next key wait, so the drawn rows can still
 * be read with row_text. Settings and record carry over between runs inside one test, and later
 * steps build on that or set fields again.
 */
#include "dialogs/units_configuration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/reference_densities.h"
#include "config/settings.h"
#include "config/units.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace {

class UnitsScreenTest : public HeadlessTest {
protected:
    // Runs the screen with the queued keys; when they run out the screen is
    // left as it was at that moment.  Returns true when the screen ended.
    bool run() {
        try {
            units_configuration();
            return true;
        } catch (const HeadlessKeysExhausted&) {
            // Catching the exception here lets a test inspect the half-finished screen and then
            // call run() again with more keys.
            return false;
        }
    }
    // For q_pressure this gives the gauge label only; the absolute one is kept separately in
    // settings.pressure_abs_label. System 0 is the one shown as ENGLISH UNITS.
    std::string label(int q, int sys = 0) const { return std::string(text_of(settings.unit_label[q][sys])); }
};

TEST_F(UnitsScreenTest, ScreenShowsEveryLineAndItsValue) {
    // Both flags start at 1 so that the zeros expected below can only come from entering the
    // screen.
    calc_record.calculated = 1;
    saved_flag = 1;
    EXPECT_FALSE(run());
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(saved_flag, 0);
    EXPECT_NE(row_text(3).find(" UNITS CONFIGURATION "), std::string::npos);
    // Columns are inclusive, and the letter gives the row: A is on row 4, so R, 17 letters later,
    // is on row 21.
    EXPECT_EQ(row_text(4, 7, 8), "A.");
    EXPECT_EQ(row_text(21, 7, 8), "R.");
    EXPECT_EQ(row_text(4, 10, 50), "current unit system:        ENGLISH UNITS");
    EXPECT_EQ(row_text(5, 10, 71), "gas vol flow @ base cond:   1 scfh   =       1.00000000 scfh  ");
    EXPECT_EQ(row_text(8, 49, 71), "      1.00000000 USBL/D");
    EXPECT_EQ(row_text(11, 10, 45), "pressure system:            GAGE    ");
    EXPECT_EQ(row_text(12, 10, 73), "pressure units:             1 psig   =       1.00000000 psig    ");
    EXPECT_EQ(row_text(13, 38, 43), "NORMAL");
    EXPECT_EQ(row_text(14, 38, 42), "deg F");
    EXPECT_EQ(row_text(15, 49, 71), "      1.00000000 in. WC");
    EXPECT_EQ(row_text(18, 49, 68), "      1.00000000 in.");
    EXPECT_EQ(row_text(20, 10, 33), "save units configuration");
    EXPECT_EQ(row_text(21, 10, 33), "exit units configuration");
    EXPECT_EQ(row_text(1, 1, 3), "\xB0\xB0\xB0");
}

TEST_F(UnitsScreenTest, EscRestoresTheScreen) {
    // The cell is changed before the snapshot, so an exit that merely blanked the screen would not
    // match.
    video.at(10, 10) = 0x1E41;
    const auto before = screen_cells();
    keys.push_key(key_esc);
    EXPECT_TRUE(run());
    EXPECT_EQ(screen_cells(), before);
    keys.push_key('R');
    EXPECT_TRUE(run());
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(UnitsScreenTest, PredefinedUnitsWithTheirTimeBase) {
    struct Case {
        std::vector<int> keys;
        int q;
        const char* label;
        double factor;
    };
    // The first key picks the line, the second the unit, and flow quantities take a third for the
    // time base. Factors convert from the default unit: for m3/s, 1 USgpm is 60 gallons an hour,
    // times 0.0037854118 m3, divided by 3600 s, about 0.0000630902.
    const Case cases[] = {
        {{'E', 'C', 'D'}, q_liq_vol_base, "IGp/d", 34.9723374},
        {{'F', 'B', 'M'}, q_liq_vol_flow, "USgpm", 1.0},
        {{'B', 'A', 'H'}, q_gas_vol_base, "scfh", 1.0},
        {{'B', 'B', 'S'}, q_gas_vol_base, "S m3/s", 0.028316846 / 3600.0},
        {{'B', 'A', key_esc}, q_gas_vol_base, "scfh", 1.0},  // Esc on the time base: hours
        {{'C', 'C', 'M'}, q_gas_vol_flow, "cc/m", 28316.846 / 60.0},
        {{'D', 'E', 'D'}, q_vapor_mass, "ton/d", 0.00045359237 * 24.0},
        {{'G', 'C', 'H'}, q_liq_mass, "ton/h", 0.0005},
        {{'E', 'A', 'H'}, q_liq_vol_base, "BBL/h", 1.0 / 24.0},
        {{'F', 'F', 'S'}, q_liq_vol_flow, "m3/s", 60.0 * 0.0037854118 / 3600.0},
        {{'M', 'B'}, q_density, "kg/m3", 16.018463},
        {{'N', 'D'}, q_viscosity, "lbf-s/ft2", 0.000020885434},
        {{'O', 'B'}, q_pipe, "mm", 25.4},
        {{'P', 'C'}, q_bore, "cm", 2.54},
        {{'B', 'G'}, q_gas_vol_base, "scfh", 1.0},  // cancel
        {{'N', key_esc}, q_viscosity, "cPoise", 1.0},
    };
    for (const auto& c : cases) {
        // Starting each row from the defaults keeps an earlier choice from leaking in, and gives
        // the cancel rows a known label and factor to keep.
        settings_defaults();
        for (int k : c.keys) keys.push_key(k);
        // This Esc must reach the main screen. If a cancelled unit or a density choice still asked
        // for a time base, the prompt would take it, the queue would run dry and run() would
        // return false.
        keys.push_key(key_esc);
        ASSERT_TRUE(run());
        EXPECT_EQ(label(c.q), c.label) << c.label;
        EXPECT_DOUBLE_EQ(settings.unit_factor[c.q][0], c.factor) << c.label;
        EXPECT_EQ(keys.keys_left(), 0u) << c.label;
    }
}

TEST_F(UnitsScreenTest, PressureChoiceSetsBothLabels) {
    keys.push_keys({'I', 'D', key_esc});
    ASSERT_TRUE(run());
    EXPECT_EQ(label(q_pressure), "kg/cm2-g");
    EXPECT_EQ(text_of(settings.pressure_abs_label[0]), "kg/cm2-a");
    EXPECT_EQ(settings.unit_factor[q_pressure][0], 0.070306958);
    // The line shows the absolute label after H.
    keys.push_key('H');
    EXPECT_FALSE(run());
    EXPECT_EQ(row_text(11, 38, 45), "ABSOLUTE");
    // Both labels share one factor, shown to eight decimals: 0.070306958 appears as 0.07030696.
    EXPECT_EQ(row_text(12, 39, 73), " psia   =       0.07030696 kg/cm2-a");
}

TEST_F(UnitsScreenTest, DpChoicesSetKindAndReferenceFactor) {
    calc_record.dp_ref_temp = 519.67;
    keys.push_keys({'L', 'C', key_esc});  // psid
    ASSERT_TRUE(run());
    EXPECT_EQ(label(q_dp), "psid");
    EXPECT_EQ(settings.unit_factor[q_dp][0], 0.03606233);
    EXPECT_EQ(settings.dp_unit_kind, 2);
    EXPECT_EQ(calc_record.dp_ref_temp, 527.67);
    EXPECT_EQ(calc_record.dp_ref_factor, 1.0);

    // The psid choice left the temperature at 527.67, where the density ratio would be exactly 1;
    // setting it back makes the mercury ratio distinguishable.
    calc_record.dp_ref_temp = 519.67;
    keys.push_keys({'L', 'D', 'C', key_esc});  // other units: mm of mercury
    ASSERT_TRUE(run());
    EXPECT_EQ(label(q_dp), "mm Hg");
    EXPECT_EQ(settings.dp_unit_kind, 1);
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_factor, mercury_density(519.67) / mercury_density(527.67));

    // Cancel still recomputes the factor for the current kind.
    settings.dp_unit_kind = 0;
    // Zero is a value no recomputation gives, so a skipped update would show. Kind 0 with the
    // label still "mm Hg" proves that the factor follows the kind, here water, and not the label.
    calc_record.dp_ref_factor = 0.0;
    keys.push_keys({'L', 'E', key_esc});
    ASSERT_TRUE(run());
    EXPECT_EQ(label(q_dp), "mm Hg");
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_factor, water_density(519.67) / water_density(527.67));
    calc_record.dp_ref_factor = 0.0;
    // The first Esc leaves the list of other units and the second ends the screen.
    keys.push_keys({'L', 'D', key_esc, key_esc});
    ASSERT_TRUE(run());
    EXPECT_DOUBLE_EQ(calc_record.dp_ref_factor, water_density(519.67) / water_density(527.67));
}

TEST_F(UnitsScreenTest, CyclingTheSystemKeepsEachSystemsSettings) {
    keys.push_keys({'A', 'H', 'O', 'C', 'A', 'J', 'K'});  // S.I.: absolute gauge, cm; MKS: deg R
    // With the two presses above this makes five, a full cycle through the systems back to 0. Two
    // more presses below reach system 2 again, whose edits must have survived.
    keys.push_keys({'A', 'A', 'A'});
    EXPECT_FALSE(run());
    EXPECT_EQ(settings.unit_system, 0);
    EXPECT_EQ(row_text(4, 38, 50), "ENGLISH UNITS");
    EXPECT_EQ(settings.pressure_absolute[0], 0);
    EXPECT_EQ(settings.pressure_absolute[1], 1);
    EXPECT_EQ(label(q_pipe, 0), "in.");
    EXPECT_EQ(label(q_pipe, 1), "cm");
    EXPECT_EQ(settings.temp_absolute[2], 1);
    EXPECT_EQ(settings.temp_metric[2], 0);
    EXPECT_EQ(settings.temp_metric[0], 0);
    EXPECT_EQ(row_text(14, 38, 42), "deg F");
    keys.push_keys({'A', 'A'});
    EXPECT_FALSE(run());
    EXPECT_EQ(row_text(4, 38, 50), "MKS UNITS    ");
    EXPECT_EQ(row_text(13, 38, 45), "ABSOLUTE");
    EXPECT_EQ(row_text(14, 38, 42), "deg R");
}

TEST_F(UnitsScreenTest, CustomViscosityLabelTakesNineCharacters) {
    keys.push_keys({'N', 'H'});
    keys.push_text("2.5");
    keys.push_key(key_enter);
    keys.push_text("abcdefghij");
    keys.push_keys({key_enter, key_esc});
    ASSERT_TRUE(run());
    EXPECT_EQ(settings.unit_factor[q_viscosity][0], 2.5);
    EXPECT_EQ(label(q_viscosity), "abcdefghi");
    const auto& t = keys.tones();
    // The label prompt takes "abcdefghi" and answers the "j" with this tone, without ending the
    // entry.
    EXPECT_NE(std::find(t.begin(), t.end(), std::pair<int, int>{10, 100}), t.end());  // the tenth is refused
}

TEST_F(UnitsScreenTest, CustomFactorOutsideTheRangeKeepsTheOldFactor) {
    keys.push_keys({'M', 'D'});
    // A refused factor does not end the entry: the label prompt still follows, so "kgl" is stored
    // beside the old factor 1.0.
    keys.push_text("0");
    keys.push_key(key_enter);
    keys.push_text("kgl");
    keys.push_keys({key_enter, key_esc});
    ASSERT_TRUE(run());
    EXPECT_EQ(settings.unit_factor[q_density][0], 1.0);
    EXPECT_EQ(label(q_density), "kgl");

    // Esc on the factor ends the custom entry.
    keys.push_keys({'M', 'D', key_esc, key_esc});
    // The second Esc has to close the screen, so no label prompt may follow a cancelled factor.
    ASSERT_TRUE(run());
    EXPECT_EQ(label(q_density), "kgl");
}

TEST_F(UnitsScreenTest, CustomDpUnitIsAPressureDifference) {
    // At this temperature a water or mercury ratio would differ from 1, so the 1.0 expected below
    // shows that a custom unit is treated like psid, as kind 2.
    calc_record.dp_ref_temp = 519.67;
    keys.push_keys({'L', 'D', 'I'});
    keys.push_text("3");
    keys.push_key(key_enter);
    keys.push_text("kPa");
    keys.push_keys({key_enter, key_esc});
    ASSERT_TRUE(run());
    EXPECT_EQ(settings.unit_factor[q_dp][0], 3.0);
    EXPECT_EQ(label(q_dp), "kPa");
    EXPECT_EQ(settings.dp_unit_kind, 2);
    EXPECT_EQ(calc_record.dp_ref_factor, 1.0);
}

TEST_F(UnitsScreenTest, CustomPressureEditsTheLabelOfTheCurrentMode) {
    // Absolute mode is set directly, so the typed label must go to the absolute slot while the
    // gauge label stays "psig".
    settings.pressure_absolute[0] = 1;
    keys.push_keys({'I', 'F'});
    keys.push_text("2");
    keys.push_key(key_enter);
    keys.push_text("hpa-abs");
    keys.push_keys({key_enter, key_esc});
    ASSERT_TRUE(run());
    EXPECT_EQ(text_of(settings.pressure_abs_label[0]), "hpa-abs");
    EXPECT_EQ(label(q_pressure), "psig");
}

TEST_F(UnitsScreenTest, SaveWritesTheConfigurationAtOnce) {
    const ScratchDir scratch;
    // No leaving key follows Q, so the file has to exist while the screen is still waiting for
    // input.
    keys.push_keys({'O', 'B', 'Q'});
    const bool ended = run();
    const bool written = std::filesystem::exists("quorvel.ini");
    // file_size throws for a missing file, so the size is read only after the existence check;
    // otherwise 0 fails the comparison below.
    const auto size = written ? std::filesystem::file_size("quorvel.ini") : 0;
    EXPECT_FALSE(ended) << "Q stays in the menu";
    EXPECT_TRUE(written);
    EXPECT_EQ(size, settings_image_size);
}

}  // namespace
