// Fluid data input with queued keys: the field lists, the k check, the Fp
// default, the temperature that opens at 0 and the keys that move between
// fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/fluid_entry.h"
#include "dialogs/fluid_fields.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"

namespace {

class FluidEntryTest : public HeadlessTest {
protected:
    // Sets just the four values that shape the field list. Other record fields keep their
    // contents, which is why the loops that edit call record_new_defaults first.
    void setup_record(int eq, int calc_type, int quality, int sat) {
        calc_record.flow_equation = static_cast<int16_t>(eq);
        calc_record.calc_type = static_cast<int16_t>(calc_type);
        calc_record.use_quality = static_cast<int16_t>(quality);
        calc_record.use_sat_liquid = static_cast<int16_t>(sat);
    }
    // Matches family as well as number, so an error that shares the number is not counted.
    int warnings(int number) const {
        int n = 0;
        for (const RaisedMessage& m : message_log())
            if (m.family == MessageFamily::warning && m.number == number) ++n;
        return n;
    }
};

// Drops the screen positions and keeps the order, so a list can be compared with a plain vector of
// kinds.
std::vector<int> kinds_of(const std::vector<FluidFieldSlot>& fields) {
    std::vector<int> kinds;
    for (const FluidFieldSlot& f : fields) kinds.push_back(f.kind);
    return kinds;
}

// Cases come in near pairs that isolate one condition. For equation 1, calc_type 3 appends fk_mw
// and moves the last row from 12 to 13; for equation 4 with quality, calc_type 3 drops fk_dliq.
TEST_F(FluidEntryTest, FieldListsFollowTheEquationAndItsConditions) {
    struct Case {
        int eq, calc_type, quality, sat;
        std::vector<int> kinds;   // after the fluid name
        // Usually 6 plus the number of kinds, as the name is on row 6 and each field takes one
        // row. Equation 4 with calc_type 3 and quality is the exception: seven kinds still end on
        // row 14, leaving a gap where fk_dliq would be.
        int last_row;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {fk_mw, fk_zb, fk_zf, fk_pf, fk_tf, fk_viscosity, fk_k}, 13},
        {1, 0, 0, 0, {fk_db_gas, fk_df_gas, fk_pf, fk_tf, fk_viscosity, fk_k}, 12},
        {1, 3, 0, 0, {fk_db_gas, fk_df_gas, fk_pf, fk_tf, fk_viscosity, fk_k, fk_mw}, 13},
        {3, 4, 0, 0, {fk_df_gas, fk_pf, fk_tf, fk_viscosity, fk_k, fk_mw}, 12},
        {4, 0, 1, 0, {fk_mw, fk_zf, fk_pf, fk_tf, fk_viscosity, fk_k, fk_dliq, fk_quality_vapor}, 14},
        {4, 3, 1, 0, {fk_mw, fk_zf, fk_pf, fk_tf, fk_viscosity, fk_k, fk_quality_vapor}, 14},
        {5, 2, 1, 0, {fk_df_gas, fk_pf, fk_tf, fk_viscosity, fk_k, fk_dliq, fk_quality_vapor}, 13},
        {5, 3, 1, 0, {fk_df_gas, fk_pf, fk_tf, fk_viscosity, fk_k, fk_mw, fk_quality_vapor}, 13},
        {6, 0, 0, 0, {fk_gb, fk_gf, fk_pf, fk_tf, fk_viscosity, fk_fp}, 12},
        {6, 0, 0, 1, {fk_gb, fk_gf, fk_pf, fk_tf, fk_viscosity, fk_fp, fk_dvap, fk_quality_liquid}, 14},
        {7, 4, 0, 1, {fk_db_liquid, fk_df_liquid, fk_pf, fk_tf, fk_viscosity, fk_fp, fk_pv, fk_quality_liquid}, 14},
        {8, 3, 0, 0, {fk_gf, fk_pf, fk_tf, fk_viscosity, fk_fp, fk_pv}, 12},
        {10, 0, 0, 1, {fk_gf, fk_pf, fk_tf, fk_viscosity, fk_fp, fk_dvap, fk_quality_liquid}, 13},
        {11, 0, 0, 0, {fk_df_liquid, fk_pf, fk_tf, fk_viscosity, fk_fp}, 11},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: equation 4, calc_type 3 with
        // quality shows as 431.
        SCOPED_TRACE(c.eq * 100 + c.calc_type * 10 + c.quality + c.sat);
        setup_record(c.eq, c.calc_type, c.quality, c.sat);
        const auto fields = fluid_entry_fields();
        // An assertion rather than an expectation, because front() and back() below are undefined
        // on an empty list.
        ASSERT_GE(fields.size(), 2u);
        EXPECT_EQ(fields.front().row, 6);
        EXPECT_EQ(fields.front().col, 9);
        std::vector<int> expected{fk_fluid};
        expected.insert(expected.end(), c.kinds.begin(), c.kinds.end());
        EXPECT_EQ(kinds_of(fields), expected);
        EXPECT_EQ(fields.back().row, c.last_row);
    }
    // A corrupt equation code offers the fluid name only.
    setup_record(12, 0, 0, 0);
    EXPECT_EQ(kinds_of(fluid_entry_fields()), std::vector<int>{fk_fluid});
}

// One Up from the fluid name must wrap to the last field, so the typed number shows which field
// that is. The same member serves different fields: mw_or_vapor takes Mw for the gas case and Pv
// for the liquid one.
TEST_F(FluidEntryTest, UpOnTheFirstFieldGoesToTheLastFieldOfTheCurrentList) {
    struct Case {
        int eq, calc_type, quality, sat;
        const char* typed;
        double CalcRecord::*field;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "1.3", &CalcRecord::k_or_fp, 1.3},
        {1, 3, 0, 0, "28.96", &CalcRecord::mw_or_vapor, 28.96},
        {4, 0, 1, 0, "95", &CalcRecord::quality_pct, 95.0},
        {6, 0, 0, 0, "1.1", &CalcRecord::k_or_fp, 1.1},
        {6, 0, 0, 1, "5", &CalcRecord::quality_pct, 5.0},
        {8, 4, 0, 0, "12.5", &CalcRecord::mw_or_vapor, 12.5},  // Pv, absolute psia
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Several cases write k_or_fp, so the record is reset to keep an earlier value from
        // passing for the new one.
        record_new_defaults();
        setup_record(c.eq, c.calc_type, c.quality, c.sat);
        keys.push_key(key_up);
        keys.push_text(c.typed);
        keys.push_key(key_enter);  // Enter on the last field leaves
        fluid_data_input();
        EXPECT_DOUBLE_EQ(calc_record.*c.field, c.expected);
        // An empty queue shows that typing and Enter were both consumed before the loop ended.
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

TEST_F(FluidEntryTest, DownOnTheLastFieldGoesBackToTheFluidNameAndEscLeaves) {
    setup_record(2, 0, 0, 0);
    // Both flags start at 1 so that the zeros checked below can only come from the edit.
    calc_record.calculated = 1;
    saved_flag = 1;
    // Up wraps from the name to the last field and Down wraps back, so the text that follows lands
    // in the name. Esc then ends the edit without Enter, yet the typed name is kept.
    keys.push_keys({key_up, key_down});
    keys.push_text("AIR");
    keys.push_key(key_esc);
    fluid_data_input();
    EXPECT_EQ(text_of(calc_record.fluid_name), "AIR");
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(saved_flag, 0);
    // The help hint is gone: row 25 starts with the frame's light shade.
    EXPECT_EQ(row_text(25, 1, 20), std::string(20, '\xB0'));
}

TEST_F(FluidEntryTest, EnterWalksTheFieldsAndStoresInternalUnits) {
    setup_record(6, 0, 0, 0);
    // Fixes the atmospheric pressure for the gauge conversion: 10 psig is stored as 10 + 14.696 =
    // 24.696 psia.
    calc_record.atm_pressure = 14.696;
    keys.push_key(key_enter);                    // fluid name kept
    keys.push_text("0.9");  keys.push_key(key_enter);  // Gb
    keys.push_text("0.8");  keys.push_key(key_enter);  // Gf
    keys.push_text("10");   keys.push_key(key_enter);  // Pf, psig
    keys.push_text("100");  keys.push_key(key_enter);  // Tf, deg F
    keys.push_key(key_enter);                    // U kept
    keys.push_key(key_enter);                    // Fp: its default, then leave
    fluid_data_input();
    EXPECT_DOUBLE_EQ(calc_record.base_prop, 0.9);
    EXPECT_DOUBLE_EQ(calc_record.flow_prop, 0.8);
    EXPECT_NEAR(calc_record.flow_pressure, 24.696, 1e-9);
    // Temperatures are held in degrees Rankine, so 100 deg F becomes 100 + 459.67.
    EXPECT_NEAR(calc_record.flow_temp, 559.67, 1e-9);
    EXPECT_DOUBLE_EQ(calc_record.k_or_fp, 1.0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

// The limit is strict: 1.0 is refused and 1.0001 passes, while 0 is accepted even as the answer to
// the reopened field.
TEST_F(FluidEntryTest, KAtOrBelowOneRaisesWarning11AndReopensTheFieldZeroIsAccepted) {
    struct Case {
        const char* first;
        const char* second;
        int warnings;
        double k;
    };
    const Case cases[] = {
        {"1.0", "0", 1, 0.0},
        {"0.5", "1.4", 1, 1.4},
        {"1.0", "1.31", 1, 1.31},
        {"0", nullptr, 0, 0.0},
        {"1.0001", nullptr, 0, 1.0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        record_new_defaults();
        // Warnings are counted per case, so those of the previous case must go first.
        message_log_clear();
        setup_record(0, 0, 0, 0);
        // A valid starting value that no case expects, so a field left unedited would fail the
        // check.
        calc_record.k_or_fp = 1.25;
        keys.push_key(key_up);  // to k, the last field
        keys.push_text(c.first);
        keys.push_key(key_enter);
        // A null second entry means the first is accepted; no pause is queued then, and an
        // unexpected warning would upset the key sequence.
        if (c.second != nullptr) {
            keys.push_key(HeadlessBackend::pause);  // the warning times out
            keys.push_text(c.second);
            keys.push_key(key_enter);
        }
        fluid_data_input();
        EXPECT_EQ(warnings(11), c.warnings);
        EXPECT_DOUBLE_EQ(calc_record.k_or_fp, c.k);
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

TEST_F(FluidEntryTest, FpOpensAtOneForALiquidAndKStaysZeroForAGas) {
    setup_record(6, 0, 0, 0);
    keys.push_keys({key_up, key_esc});
    fluid_data_input();
    EXPECT_DOUBLE_EQ(calc_record.k_or_fp, 1.0);
    // Fp is the sixth field after the name on row 6, hence row 12. Esc came without typing, so the
    // shown 1.0000 is the default itself.
    EXPECT_EQ(row_text(12, 13, 18), "1.0000");

    // The reset removes the Fp of 1 left by the liquid half, which would otherwise pass for a gas
    // k.
    record_new_defaults();
    setup_record(0, 0, 0, 0);
    keys.push_keys({key_esc});
    fluid_data_input();
    EXPECT_DOUBLE_EQ(calc_record.k_or_fp, 0.0);
}

TEST_F(FluidEntryTest, ANeverEnteredTemperatureOpensAtZeroInTheShownScale) {
    struct Case {
        int system;
        double rankine;  // internal value of a shown 0
    };
    // A shown zero is 459.67 deg R in Fahrenheit and 32 + 459.67 = 491.67 deg R in Celsius, the
    // scale of unit system 1.
    const Case cases[] = {{0, 459.67}, {1, 491.67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        record_new_defaults();
        settings.unit_system = static_cast<int16_t>(c.system);
        setup_record(2, 0, 0, 0);  // name, Mw, Zf, Pf, Tf
        // Four Downs pass Mw, Zf and Pf and open Tf, where Esc leaves at once. Nothing is typed,
        // so opening the field is enough to store the temperature.
        keys.push_keys({key_down, key_down, key_down, key_down, key_esc});
        fluid_data_input();
        EXPECT_NEAR(calc_record.flow_temp, c.rankine, 1e-9);
        EXPECT_EQ(row_text(10, 13, 18), "   0.0");
    }
}

TEST_F(FluidEntryTest, F1ShowsTheFluidHelpAndStaysOnTheField) {
    setup_record(0, 0, 0, 0);
    // The space is used up by the help screen. If F1 also moved the index, 28.5 would go to
    // another field and the Mw check would fail.
    keys.push_keys({key_down, key_f1, ' '});  // F1 on Mw; any key closes the help
    keys.push_text("28.5");
    keys.push_keys({key_enter, key_esc});      // Mw stored, Esc on Zb
    fluid_data_input();
    EXPECT_DOUBLE_EQ(calc_record.mw_or_vapor, 28.5);
    // Still zero because Esc left Zb with nothing typed; together with the empty queue this shows
    // that Enter moved on by one field.
    EXPECT_DOUBLE_EQ(calc_record.base_prop, 0.0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
