// The natural gas analysis and the natural-gas equations in the gas
// selections, on the headless backend with the properties database of the
// build and mixture files in a scratch data directory.
#include "dialogs/natural_gas_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/data_files.h"
#include "config/settings.h"
#include "dialogs/fluid_selection.h"
#include "fluids/equations_of_state.h"
#include "fluids/mixture_file.h"
#include "fluids/natural_gas.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/fluid_analysis.h"
#include "screen/file_prompts.h"
#include "testing/database_keys.h"
#include "testing/headless_fixture.h"
#include "testing/natural_gas_samples.h"
#include "testing/property_fixture.h"
#include "testing/recording_backend.h"
#include "testing/scratch_dir.h"

namespace {

constexpr double rankine = 459.67;
constexpr int pause = HeadlessBackend::pause;
constexpr int ethylene = 28;

class NaturalGasAnalysis : public HeadlessTest {
protected:
    ScratchDir dir;

    void SetUp() override {
        HeadlessTest::SetUp();
        calc_record.flow_pressure = 514.696;  // 500 psig
        calc_record.flow_temp = 60.0 + rankine;
        set_text(calc_record.data_dir, dir.path().string());
        out_file_name.clear();
    }
    // The mole percents typed into the form from the first field, each
    // ended with Enter (which moves to the next component).
    void type_analysis(const GasComposition& x) {
        int last = 0;
        for (int k = 0; k < natural_gas_component_count; ++k)
            if (x[static_cast<std::size_t>(k)] > 0.0) last = k;
        for (int k = 0; k <= last; ++k) {
            if (x[static_cast<std::size_t>(k)] > 0.0) keys.push_text(std::to_string(x[static_cast<std::size_t>(k)] * 100.0));
            keys.push_key(key_enter);
        }
    }
    void type(const std::string& text) {
        keys.push_text(text);
        keys.push_key(key_enter);
    }
    // Runs the menu item and checks that every window gave the screen back.
    void run() {
        const auto before = screen_cells();
        natural_gas_analysis();
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before);
    }
    static std::vector<int> numbers() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
};

// The twelve-component pipeline gas typed into the form, the equation (the
// first item or the second), 600 psig and 60 deg F, then volume flow / PVT /
// base conditions: Zb, Zf and kappa are the equation's, the lists as for any
// gas, and the record notes the equation and the components.
TEST_F(NaturalGasAnalysis, PipelineGasThroughTheForm) {
    struct Case {
        int eos;
        std::vector<int> choice;  // keys in EQUATION OF STATE
    };
    for (const Case& c : {Case{eos_aga8_detail, {key_enter}}, Case{eos_gerg_2008, {key_down, key_enter}}}) {
        CalcRecord& r = calc_record;
        r.flow_equation = eq_liq_vol_sg_base;
        message_log_clear();
        type_analysis(pipeline_gas);
        keys.push_key(key_f6);
        for (int k : c.choice) keys.push_key(k);
        type("600");
        type("60");
        keys.push_keys({key_enter, key_enter, key_enter});  // volume, PVT, base
        RecordingBackend recorder(keys);
        set_backend(&recorder);
        run();
        set_backend(&keys);

        EXPECT_TRUE(message_log().empty()) << c.eos;
        const NaturalGasEquation e = natural_gas_equation(c.eos, pipeline_gas);
        const GasState flowing = natural_gas_state(e, r.flow_temp / 1.8,
                                                   r.flow_pressure * kpa_per_psi);
        const GasState base = natural_gas_state(e, r.base_temp / 1.8, r.base_pressure * kpa_per_psi);
        EXPECT_DOUBLE_EQ(r.flow_pressure, 614.696);
        EXPECT_EQ(r.flow_equation, eq_gas_vol_pvt_base);
        EXPECT_EQ(r.flow_prop, flowing.z);
        EXPECT_EQ(r.base_prop, base.z);
        EXPECT_EQ(r.k_or_fp, flowing.kappa);
        EXPECT_EQ(r.mw_or_vapor, flowing.molar_mass);
        EXPECT_GT(r.viscosity, 0.011);
        EXPECT_EQ(text_of(r.fluid_name), "GAS/VAPOR MIX");
        EXPECT_EQ(r.calculated, 0);
        const FluidAnalysis* a = current_fluid_analysis(r);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->eos_method, c.eos);
        ASSERT_EQ(a->count, 12);
        EXPECT_STREQ(a->names[0].data(), "METHANE");
        EXPECT_STREQ(a->names[11].data(), "HELIUM");
        EXPECT_DOUBLE_EQ(a->mole_fractions[11], 0.0002);

        // The form as the user saw it, the lists of every gas selection.
        const VideoMemory* form = frame_row_showing(recorder.frames, 2, "  NATURAL GAS ANALYSIS  ");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(frame_text(*form, 6, 6, 11), " 1. Methane");
        EXPECT_EQ(frame_text(*form, 16, 42, 24).substr(0, 4), "    ");
        EXPECT_EQ(frame_text(*form, 15, 42, 9), "21. Argon");
        ASSERT_NE(frame_showing(recorder.frames, 18, 28, "100.000000"), nullptr);
        ASSERT_NE(frame_row_showing(recorder.frames, 12, "Aga-8 detail (2017)"), nullptr);
        ASSERT_NE(frame_row_showing(recorder.frames, 13, "Gerg-2008"), nullptr);
        ASSERT_NE(frame_row_showing(recorder.frames, 11, " GAS/VAPOR FLUID "), nullptr);
        ASSERT_NE(frame_row_showing(recorder.frames, 11, " GAS VOLUME/PVT "), nullptr);
    }
}

// An analysis that does not add up: F6 gives ERROR #26 and the form stays;
// F2 divides every mole percent by the total, and F6 goes on.
TEST_F(NaturalGasAnalysis, NormaliseToOneHundredPercent) {
    type("88.5");
    type("3.1");
    type("8.44");  // 100.04 %
    keys.push_keys({key_f6, pause, key_f2, key_f6});
    keys.push_key(key_enter);  // AGA-8 detail
    keys.push_keys({key_enter, key_enter});  // keep 500 psig and 60 deg F
    keys.push_keys({key_enter, key_enter, key_enter});
    run();
    EXPECT_EQ(numbers(), std::vector<int>{26});
    const FluidAnalysis* a = current_fluid_analysis(calc_record);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count, 3);
    EXPECT_DOUBLE_EQ(a->mole_fractions[0], 0.885 / 1.0004);
    EXPECT_NEAR(a->mole_fractions[0] + a->mole_fractions[1] + a->mole_fractions[2], 1.0, 1e-15);
}

// F4 writes the components with a mole fraction as a mixture file of their
// records; F5 reads it back into a new form.  More than 15 components do not
// fit a mixture file (WARNING #28, nothing written).
TEST_F(NaturalGasAnalysis, SavedAndRetrievedAsMixtureFiles) {
    type_analysis(pipeline_gas);
    keys.push_key(key_f4);
    type("PIPE");
    keys.push_key(key_esc);  // saved: no question
    run();
    const MixtureFileRead m = read_mixture_file((dir.path() / "PIPE.mix").string());
    ASSERT_TRUE(m.usable);
    ASSERT_EQ(m.mixture.count, 12);
    EXPECT_EQ(m.mixture.record_numbers[0], 26);   // methane
    EXPECT_EQ(m.mixture.record_numbers[11], 2);   // helium
    EXPECT_DOUBLE_EQ(m.mixture.mole_fractions[3], 0.05);

    // A new analysis: F5 and the file, then F6 calculates it.
    keys.push_key(key_f5);
    keys.push_key(key_enter);  // the only file
    keys.push_key(key_f6);
    keys.push_key(key_enter);
    keys.push_keys({key_enter, key_enter, key_enter, key_enter, key_enter});
    run();
    const FluidAnalysis* a = current_fluid_analysis(calc_record);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 12);
    EXPECT_TRUE(message_log().empty());

    // Sixteen components: the warning, no file, and Esc asks before leaving.
    message_log_clear();
    for (int k = 0; k < 16; ++k) type(k == 0 ? "85" : "1");
    keys.push_keys({key_f4, pause, key_esc, 'y'});
    run();
    EXPECT_EQ(numbers(), std::vector<int>{28});
    EXPECT_EQ(message_log()[0].values, std::vector<double>{16.0});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator{}),
              1);
}

// A mixture file with a component the natural-gas equations do not take is
// refused with ERROR #38 naming it; the form keeps what it held.
TEST_F(NaturalGasAnalysis, RetrieveRefusesOtherComponents) {
    MixtureFile m;
    m.count = 2;
    m.record_numbers[0] = 26;
    m.record_numbers[1] = ethylene;
    m.mole_fractions[0] = 0.9;
    m.mole_fractions[1] = 0.1;
    ASSERT_EQ(write_mixture_file((dir.path() / "ETH.mix").string(), m), 0);
    type("100");
    keys.push_keys({key_f5, key_enter, pause, key_f6, key_enter, key_enter, key_enter});
    keys.push_keys({key_enter, key_enter, key_enter});
    run();
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].number, 38);
    EXPECT_EQ(message_log()[0].text, "ETHYLENE");
    const FluidAnalysis* a = current_fluid_analysis(calc_record);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 1);  // the pure methane typed before
}

// A state outside the normal range is warned once for the selection (the
// base conditions are inside it); the calculation goes on.
TEST_F(NaturalGasAnalysis, OutOfRangeStateWarnedOnce) {
    type_analysis(pipeline_gas);
    keys.push_keys({key_f6, key_enter});
    type("2000");
    type("60");
    keys.push_key(pause);  // WARNING #27
    keys.push_keys({key_enter, key_enter, key_enter});
    run();
    EXPECT_EQ(numbers(), std::vector<int>{27});
    EXPECT_EQ(message_log()[0].text, "AGA-8 DETAIL: pressure 2014.7 psia (normal up to 1750 psia)");
    EXPECT_GT(calc_record.flow_prop, 0.7);
}

// Esc in the equation list goes back to the form; Esc in the form asks
// before an analysis that was not saved is lost; every way out leaves the
// record marked for a new calculation.
TEST_F(NaturalGasAnalysis, LeavingTheForm) {
    calc_record.calculated = 1;
    type("100");
    keys.push_keys({key_f6, key_esc});  // back to the form
    keys.push_keys({key_esc, 'n', key_esc, 'y'});
    run();
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(current_fluid_analysis(calc_record), nullptr);
    EXPECT_TRUE(message_log().empty());
}

// Without a properties database the form does not open: ERROR #24 names
// where the database was looked for (here the current directory alone).
TEST_F(NaturalGasAnalysis, MissingDatabaseSaysWhereItWasLookedFor) {
    property_file_search_local_only(true);
    calc_record.calculated = 1;
    keys.push_key(key_enter);  // ERROR #24 waits for a key
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    run();
    set_backend(&keys);
    property_file_search_local_only(false);
    EXPECT_EQ(numbers(), std::vector<int>{24});
    const std::string here = (dir.path() / "property.dat").string();
    ASSERT_NE(frame_showing(recorder.frames, 15, 16, "Looked for as:"), nullptr);
    EXPECT_NE(frame_showing(recorder.frames, 16, 18, here), nullptr) << "the place, not a blank line";
    EXPECT_EQ(calc_record.calculated, 0);
}

// A component's record that cannot be read when the table is built (the
// database changed since the start-up check) is the database's fault, as on
// F5: ERROR #17, not ERROR #38, and the form stays.
TEST_F(NaturalGasAnalysis, UnreadableRecordWhenCalculatingIsError17) {
    check_natural_gas_database();  // the build's database: every record usable
    write_property_file(numbered_names(3));  // found first, without methane's record 26
    type("100");
    keys.push_keys({key_f6, key_enter, key_enter, key_enter});  // AGA-8 detail, 500 psig, 60 deg F
    keys.push_keys({pause, key_esc, 'y'});
    run();
    EXPECT_EQ(numbers(), std::vector<int>{17});
    EXPECT_EQ(current_fluid_analysis(calc_record), nullptr);
    std::filesystem::remove(dir.path() / "property.dat");
    check_natural_gas_database();
}

// Each item of EQUATION OF STATE has one capital letter, its key, in both
// orders of the list.
TEST_F(NaturalGasAnalysis, EachEquationHasItsLetter) {
    const std::pair<int, int> cases[] = {{'A', eos_aga8_detail},      {'G', eos_gerg_2008},
                                         {'R', eos_redlich_kwong},     {'S', eos_soave_redlich_kwong},
                                         {'B', eos_benedict_webb_rubin}};
    for (const auto& [letter, eos] : cases) {
        keys.push_key(letter);
        EXPECT_EQ(choose_natural_gas_equation(), eos) << static_cast<char>(letter);
        // The gas selections' list (Redlich-Kwong first): the equation the
        // record notes for pure methane.
        keys.push_key(letter);
        push_browse_by_number(keys, 26);
        keys.push_keys({key_enter, key_enter, key_enter, key_enter, key_enter});
        gas_selection(1);
        const FluidAnalysis* a = current_fluid_analysis(calc_record);
        ASSERT_NE(a, nullptr) << static_cast<char>(letter);
        EXPECT_EQ(a->eos_method, eos);
        EXPECT_EQ(a->count, 0);  // a single gas lists no components
    }
    EXPECT_EQ(keys.keys_left(), 0u);
}

// A single gas or a mixture-table component outside the 21 is refused at
// once with ERROR #38 for the natural-gas equations: the record, its
// calculated flag included, stays as it was.
TEST_F(NaturalGasAnalysis, OtherComponentsRefusedWithTheRecordUnchanged) {
    CalcRecord& r = calc_record;
    set_text(r.fluid_name, "NATURAL GAS");
    r.flow_prop = 0.95;
    r.k_or_fp = 1.3;
    r.calculated = 1;
    saved_flag = 1;
    const auto before = encode_block_a(r);
    keys.push_key('A');
    push_browse_by_number(keys, ethylene);
    keys.push_key(pause);
    gas_selection(1);
    EXPECT_EQ(encode_block_a(r), before);
    EXPECT_EQ(saved_flag, 1);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].number, 38);
    EXPECT_EQ(message_log()[0].text, "ETHYLENE");

    // The mixture table with GERG-2008: F2 and ethylene, refused; the table
    // stays empty and Esc leaves it.
    message_log_clear();
    keys.push_key('G');
    keys.push_keys({key_enter, key_enter});  // the pressure and temperature kept
    keys.push_key(key_f2);
    push_browse_by_number(keys, ethylene);
    keys.push_keys({pause, key_esc});
    gas_selection(2);
    EXPECT_EQ(numbers(), std::vector<int>{38});
    EXPECT_EQ(keys.keys_left(), 0u);
    EXPECT_EQ(text_of(r.fluid_name), "NATURAL GAS");
}

}  // namespace
