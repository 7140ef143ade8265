// The mixture table screen on the headless backend, with the properties
// database of the build and mixture files in a scratch data directory.
#include "dialogs/mixture_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/fluid_selection.h"
#include "fluids/mixture_file.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "testing/database_keys.h"
#include "testing/headless_fixture.h"
#include "testing/recording_backend.h"
#include "testing/scratch_dir.h"

namespace {

constexpr double rankine = 459.67;
constexpr int pause = HeadlessBackend::pause;

enum : int { nitrogen = 7, methane = 26, ethane = 29, propane = 34 };

class MixtureTable : public HeadlessTest {
protected:
    ScratchDir dir;

    void SetUp() override {
        HeadlessTest::SetUp();
        calc_record.flow_pressure = 514.696;  // 500 psig
        calc_record.flow_temp = 60.0 + rankine;
        set_text(calc_record.data_dir, dir.path().string());
        out_file_name.clear();
    }
    // A gas mixture selection by Redlich-Kwong; the form is passed with Enter.
    void start_gas() { keys.push_keys({key_enter, key_enter, key_enter}); }
    void start_liquid() { keys.push_keys({key_enter, key_enter}); }
    // F2, the record in the browser, its mole percent ended by `next`.
    void add(int number, const std::string& percent, int next) {
        keys.push_key(key_f2);
        push_browse_by_number(keys, number);
        keys.push_text(percent);
        keys.push_key(next);
    }
    void run_gas() {
        const auto before = screen_cells();
        gas_selection(2);
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before);
    }
    static std::vector<int> errors() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
    // Leaves the table with Esc and confirms when asked.
    void leave(bool asked) {
        keys.push_key(key_esc);
        if (asked) keys.push_key('y');
    }
};

// The screen of a gas mixture with two components.
TEST_F(MixtureTable, Layout) {
    start_gas();
    add(methane, "50", key_f2);
    push_browse_by_number(keys, ethane);
    keys.push_text("49.9999");
    keys.push_keys({key_enter, key_esc, 'y'});
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    run_gas();
    set_backend(&keys);
    const VideoMemory* s = frame_showing(recorder.frames, 7, 6, " 2. ETHANE");
    ASSERT_NE(s, nullptr);
    const VideoMemory& v = *s;
    EXPECT_EQ(frame_text(v, 2, 22, 38), "  MULTICOMPONENT VAPOR MIXTURE INPUT  ");
    // The rules at columns 50 and 64 cross the heading row.
    EXPECT_EQ(frame_text(v, 4, 21, 9), "Component");
    EXPECT_EQ(frame_text(v, 4, 52, 10), "Mol Weight");
    EXPECT_EQ(frame_text(v, 4, 68, 5), "Mol %");
    EXPECT_EQ(v.at(4, 50) & 0xFF, 0xB3);
    char name[64];
    std::snprintf(name, sizeof name, "%2d. %-40s", 1, "METHANE");
    EXPECT_EQ(frame_text(v, 6, 6, 44), name);
    EXPECT_EQ(frame_text(v, 6, 55, 8), "  16.043");
    EXPECT_EQ(frame_text(v, 6, 66, 8), " 50.0000");
    EXPECT_EQ(frame_text(v, 22, 6, 17), "Total Mol Percent");
    EXPECT_EQ(frame_text(v, 25, 1, 80),
              " F2->ADD COMPONENT  F3->DELETE COMPONENT  F4->SAVE  F5->RETRIEVE  F6->CALCULATE ");
    EXPECT_EQ(v.at(3, 4) & 0xFF, 0xDA);   // box corner
    EXPECT_EQ(v.at(5, 50) & 0xFF, 0xC5);  // the rules cross
    EXPECT_EQ(v.at(23, 64) & 0xFF, 0xC1);
    // The total after the second entry, and the exit question.
    EXPECT_NE(frame_showing(recorder.frames, 22, 66, " 99.999900"), nullptr);
    EXPECT_NE(frame_showing(recorder.frames, 14, 15, "you exit now!  Do you still want to exit (y/n)?"), nullptr);
}

// F6 refuses a table whose mole percents do not sum to 100 at six decimals
// (ERROR #26, the table stays open); 50 + 50 is calculated.
TEST_F(MixtureTable, CalculateNeedsOneHundredPercent) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_gas_vol_pvt_base;
    start_gas();
    add(methane, "50", key_f2);
    push_browse_by_number(keys, ethane);
    keys.push_text("49.9999");
    keys.push_keys({key_f6, pause});   // ERROR #26
    keys.push_text("50");              // the entry opens again on ethane
    keys.push_key(key_f6);
    keys.push_keys({key_enter, key_enter, key_enter});  // volume, PVT, base
    run_gas();
    EXPECT_EQ(errors(), std::vector<int>{26});
    EXPECT_EQ(text_of(r.fluid_name), "GAS/VAPOR MIX");
    EXPECT_NEAR(r.mw_or_vapor, 0.5 * 16.043 + 0.5 * 30.07, 1e-9);
    EXPECT_EQ(r.flow_equation, eq_gas_vol_pvt_base);
    EXPECT_GT(r.flow_prop, 0.8);
    EXPECT_LT(r.flow_prop, 0.95);
    EXPECT_GT(r.base_prop, 0.99);
}

// A sixteenth component sounds the tone without opening the browser; the
// same record twice gives ERROR #25.
TEST_F(MixtureTable, FifteenComponentsAndNoRecordTwice) {
    start_gas();
    for (int k = 0; k < 15; ++k) add(methane + k, "1", key_enter);
    keys.push_key(key_f2);  // the sixteenth: only the tone, then the entry again
    keys.push_key(key_f2);  // ends the entry; now the table is full as well
    keys.push_key(key_f3);  // delete the 15th
    keys.push_text("15");
    keys.push_key(key_enter);
    keys.push_key(key_f2);
    push_browse_by_number(keys, methane + 3);  // already in the table
    keys.push_key(pause);
    leave(true);
    keys.clear_tones();
    run_gas();
    std::vector<int> numbers = errors();
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 25), 1);
    const auto& tones = keys.tones();
    // The full table twice, the alert of ERROR #25, the exit question.
    EXPECT_EQ(std::count(tones.begin(), tones.end(), std::pair<int, int>{10, 250}), 4);
}

// Up at the first and Down at the last component sound the tone; Esc asks
// before the table is lost, n returns to it.
TEST_F(MixtureTable, MovesAndLeaving) {
    start_gas();
    add(methane, "60", key_up);
    keys.push_key(key_down);
    keys.push_key(key_esc);
    keys.push_key('n');
    keys.push_key(key_esc);
    keys.push_key('y');
    keys.clear_tones();
    calc_record.calculated = 1;
    const auto before = encode_block_a(calc_record);
    run_gas();
    EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>{{10, 250}, {10, 250}, {10, 250}, {10, 250}}));
    EXPECT_EQ(calc_record.calculated, 0);
    calc_record.calculated = 1;
    EXPECT_EQ(encode_block_a(calc_record), before) << "leaving changes no fluid data";
    EXPECT_TRUE(message_log().empty());
}

// Esc in the equation-of-state list ends the selection with no change; on
// an empty table F3 only sounds the tone and Esc leaves without a question.
TEST_F(MixtureTable, EmptyTable) {
    calc_record.calculated = 1;
    saved_flag = 1;
    const auto before = encode_block_a(calc_record);
    keys.push_key(key_esc);
    run_gas();
    EXPECT_EQ(encode_block_a(calc_record), before);
    EXPECT_EQ(saved_flag, 1);

    start_gas();
    keys.push_keys({key_f3, key_up, key_esc});
    keys.clear_tones();
    run_gas();
    EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>{{10, 250}, {10, 250}}));
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(saved_flag, 0);
    EXPECT_TRUE(message_log().empty());
}

// F3: 0 deletes nothing; a number removes that component, the later ones
// move up and the table is rebuilt with the last one selected.
TEST_F(MixtureTable, DeleteComponents) {
    start_gas();
    add(methane, "90", key_f2);
    push_browse_by_number(keys, ethane);
    keys.push_text("5");
    keys.push_key(key_f2);
    push_browse_by_number(keys, propane);
    keys.push_text("5");
    keys.push_key(key_f3);
    keys.push_text("0");
    keys.push_key(key_enter);  // nothing happens
    keys.push_key(key_f3);
    keys.push_text("2");
    keys.push_key(key_enter);  // ethane goes
    keys.push_text("10");      // the entry of the last component, propane
    keys.push_key(key_f6);
    keys.push_keys({key_down, key_enter, key_down, key_enter});  // mass flow, density
    run_gas();
    EXPECT_TRUE(message_log().empty());
    EXPECT_NEAR(calc_record.mw_or_vapor, 0.9 * 16.043 + 0.1 * 44.094, 1e-9);
    EXPECT_EQ(calc_record.flow_equation, eq_vapor_mass_density);
}

// F4 writes the table to NAME.mix in the data directory: 202 bytes, the
// count, the record numbers and the fractions; F5 reads it back.
TEST_F(MixtureTable, SaveAndRetrieve) {
    start_gas();
    add(methane, "90", key_f2);
    push_browse_by_number(keys, ethane);
    keys.push_text("8");
    keys.push_key(key_f2);
    push_browse_by_number(keys, nitrogen);
    keys.push_text("2");
    keys.push_key(key_f4);
    keys.push_text("NGAS");
    keys.push_key(key_enter);
    keys.push_key(key_esc);  // saved: no question
    run_gas();
    const Bytes b = get_file(dir.path() / "NGAS.mix");
    ASSERT_EQ(b.size(), 202u);
    const MixtureFile m = decode_mixture_file(b.data());
    EXPECT_EQ(m.count, 3);
    EXPECT_EQ(m.record_numbers[0], methane);
    EXPECT_EQ(m.record_numbers[1], ethane);
    EXPECT_EQ(m.record_numbers[2], nitrogen);
    EXPECT_EQ(m.mole_fractions[0], 0.9);
    EXPECT_EQ(m.mole_fractions[1], 0.08);
    EXPECT_EQ(m.mole_fractions[2], 0.02);
    for (int i = 3; i < 20; ++i) EXPECT_EQ(m.record_numbers[static_cast<std::size_t>(i)], 0);

    // A new selection: F5, the file, F6.
    start_gas();
    keys.push_keys({key_f5, key_enter});
    keys.push_key(key_f6);
    keys.push_keys({key_enter, key_enter, key_enter});
    calc_record.flow_equation = eq_gas_vol_pvt_base;
    run_gas();
    EXPECT_TRUE(message_log().empty());
    EXPECT_NEAR(calc_record.mw_or_vapor, 0.9 * 16.043 + 0.08 * 30.07 + 0.02 * 28.013, 1e-9);
}

// A damaged file or one naming a record the database does not hold is
// refused with ERROR #17; the table stays as it was.
TEST_F(MixtureTable, DamagedFilesAreRefused) {
    MixtureFile m;
    m.count = 2;
    m.record_numbers = {methane, ethane};
    m.mole_fractions = {0.5, 0.5};
    struct Case {
        const char* what;
        MixtureFile file;
    };
    std::vector<Case> cases;
    MixtureFile c = m;
    c.count = 16;
    cases.push_back({"count 16", c});
    c = m;
    c.mole_fractions[1] = -0.5;
    cases.push_back({"negative fraction", c});
    c = m;
    c.record_numbers[1] = 9999;
    cases.push_back({"no such record", c});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        message_log_clear();
        ASSERT_EQ(write_mixture_file((dir.path() / "BAD.mix").string(), k.file), 0);
        start_gas();
        add(nitrogen, "100", key_f5);
        keys.push_keys({key_enter, pause});  // the file; ERROR #17
        keys.push_key(key_f6);               // the table still holds nitrogen alone
        keys.push_keys({key_down, key_enter, key_enter});  // vapour mass by PVT
        run_gas();
        EXPECT_EQ(errors(), std::vector<int>{17});
        EXPECT_EQ(calc_record.mw_or_vapor, 28.013);
    }
    // Bytes that are no mixture file at all.
    put_file(dir.path() / "BAD.mix", Bytes(201, 0));
    message_log_clear();
    start_gas();
    add(nitrogen, "100", key_f5);
    keys.push_keys({key_enter, pause, key_esc});  // F5 counts as a save: no question
    run_gas();
    EXPECT_EQ(errors(), std::vector<int>{17});
}

// A liquid mixture: the heading and exit warning of liquids, "LIQUID MIX",
// the vapour pressure in mw_or_vapor.
TEST_F(MixtureTable, LiquidMixture) {
    CalcRecord& r = calc_record;
    r.flow_pressure = 514.696;
    r.base_pressure = 514.696;
    start_liquid();
    add(propane, "60", key_f2);
    push_browse_by_number(keys, propane + 6);  // n-butane
    keys.push_text("40");
    keys.push_key(key_f6);
    keys.push_keys({key_enter, key_enter, key_enter});  // volume, SG, base
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    const auto before = screen_cells();
    liquid_selection(2);
    set_backend(&keys);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_NE(frame_row_showing(recorder.frames, 2, "  MULTICOMPONENT LIQUID MIXTURE INPUT  "), nullptr);
    const VideoMemory* heading = frame_showing(recorder.frames, 4, 21, "Component");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(frame_text(*heading, 4, 69, 5), "Mol %");
    EXPECT_TRUE(message_log().empty());
    EXPECT_EQ(text_of(r.fluid_name), "LIQUID MIX");
    EXPECT_EQ(r.flow_equation, eq_liq_vol_sg_base);
    EXPECT_GT(r.base_prop, 0.5);
    EXPECT_LT(r.base_prop, 0.58);
    EXPECT_GT(r.mw_or_vapor, 14.696);  // the mixture's vapour pressure at 60 deg F
    EXPECT_LT(r.mw_or_vapor, 107.0);
}

}  // namespace
