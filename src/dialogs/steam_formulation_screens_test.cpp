// The steam formulation on the fluid data menu, and the steam screens under
// IAPWS-IF97: the setting in quorvel.opt, the titles and fluid names, the
// values stored (checked against published IF97 values), ERROR #45, and
// tags that never carry one formulation's name over the other's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/options_file.h"
#include "config/settings.h"
#include "dialogs/fluid_data_menu.h"
#include "dialogs/steam_formulation_choice.h"
#include "fluids/flow_equations.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/recording_backend.h"
#include "testing/scratch_dir.h"

namespace {

constexpr double rankine_per_kelvin = 1.8;
constexpr double mpa_per_psi = 0.006894757293168361;
constexpr double kg_m3_per_lb_ft3 = 16.018463373960138;

class SteamFormulationScreens : public HeadlessTest {
protected:
    // The formulation as a file written by hand, read afresh.
    void use(std::string_view value) {
        const std::string text = "steam_formulation = " + std::string(value) + "\n";
        put_file("quorvel.opt", Bytes(text.begin(), text.end()));
        reload_options();
    }
    // The menu with these keys; every window gives the screen back.
    void run(std::initializer_list<int> codes) {
        keys.push_keys(codes);
        const auto before = screen_cells();
        fluid_data_menu();
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before);
    }
    // The screens with the stored pressure and temperature kept (Enter, Enter).
    void run_form(int item, double p_psia, double t_rankine) {
        calc_record.flow_pressure = p_psia;
        calc_record.flow_temp = t_rankine;
        message_log_clear();
        run({item, key_enter, key_enter});
    }
    static std::vector<int> errors() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
    ScratchDir scratch_;
};

// What the menu shows as its last line, and the pick list that changes it.
TEST_F(SteamFormulationScreens, TheChoiceIsKeptInTheOptionsFile) {
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    keys.push_keys({'F', 'B', key_esc});
    fluid_data_menu();
    set_backend(&keys);
    ASSERT_NE(frame_row_showing(recorder.frames, 17, "Formulation IFC-67 "), nullptr) << "IFC-67 when no file says otherwise";
    ASSERT_NE(frame_row_showing(recorder.frames, 12, "STEAM FORMULATION"), nullptr);
    ASSERT_NE(frame_row_showing(recorder.frames, 17, "Formulation IF97 "), nullptr) << "the menu again, with the choice";
    const Bytes saved = get_file("quorvel.opt");
    EXPECT_EQ(std::string(saved.begin(), saved.end()), "steam_formulation = if97\n");
    EXPECT_EQ(saved_steam_formulation(), SteamFormulation::if97);

    run({'F', 'A', key_esc});
    EXPECT_EQ(saved_steam_formulation(), SteamFormulation::ifc67);
    run({'F', key_esc, key_esc});  // Esc in the list changes nothing
    EXPECT_EQ(saved_steam_formulation(), SteamFormulation::ifc67);
    EXPECT_TRUE(message_log().empty());

    // A value this program does not know reads as the default.
    use("iapws95");
    EXPECT_EQ(saved_steam_formulation(), SteamFormulation::ifc67);
    use("if97");
    EXPECT_EQ(saved_steam_formulation(), SteamFormulation::if97);
}

// Saturated steam at 1 MPa: the saturation temperature of the published
// table (453.035632 K), the vapour's own density, viscosity and kappa; the
// window's title says IAPWS-IF97.
TEST_F(SteamFormulationScreens, SaturatedSteamUnderIf97) {
    use("if97");
    calc_record.flow_pressure = 1.0 / mpa_per_psi;
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    keys.push_keys({'S', 'P', key_enter});
    fluid_data_menu();
    set_backend(&keys);
    EXPECT_NE(frame_row_showing(recorder.frames, 10, " SATURATED STEAM (IAPWS-IF97) "), nullptr);
    const CalcRecord& r = calc_record;
    EXPECT_NEAR(r.flow_temp / rankine_per_kelvin, 453.035632, 0.5e-6);
    EXPECT_NEAR(r.flow_prop * kg_m3_per_lb_ft3, 5.1450, 0.0005);  // 1 / v'' = 1 / 0.194362 m3/kg
    EXPECT_NEAR(r.k_or_fp, 1.2910, 5e-5);
    EXPECT_NEAR(r.viscosity, 0.01500, 0.0002);
    EXPECT_EQ(r.flow_equation, eq_vapor_mass_density);
    EXPECT_EQ(text_of(r.fluid_name), "SAT STEAM IF97");
    EXPECT_DOUBLE_EQ(r.mw_or_vapor, 18.01534);

    // At a temperature: the saturation pressure of the published table.
    calc_record.flow_temp = 500.0 * rankine_per_kelvin;
    run({'S', 'T', key_enter});
    EXPECT_NEAR(calc_record.flow_pressure * mpa_per_psi, 2.63889776, 0.5e-8);
}

// The saturation line of IF97 ends at 647.096 K (705.10 deg F): 705.2 deg F
// is refused with the tone, 705.1 accepted.
TEST_F(SteamFormulationScreens, SaturatedSteamEntryLimitsOfIf97) {
    use("if97");
    keys.clear_tones();
    keys.push_keys({'S', 'T'});
    for (const char* entry : {"705.2", "705.1"}) {
        for (const char c : std::string(entry)) keys.push_key(c);
        keys.push_key(key_enter);
    }
    run({});
    EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>{{10, 150}}));
    EXPECT_NEAR(calc_record.flow_pressure * mpa_per_psi, 22.06, 0.01);
    EXPECT_EQ(text_of(calc_record.fluid_name), "SAT STEAM IF97");
}

// Superheated steam and compressed water at the states of the published
// tables (R7-97 Tables 5, 15 and 42, with the viscosity and kappa at their
// densities), in the record's units.
TEST_F(SteamFormulationScreens, ValuesOfThePublishedStates) {
    use("if97");
    struct Case {
        int item;
        double p_mpa, T;
        double rho, kappa, mu;  // kg/m3, -, Pa s
        const char* name;
    };
    const Case cases[] = {
        {'U', 30.0, 700.0, 184.1801688, 1.41678269, 3.191950647e-05, "SPRHTD STM IF97"},
        {'U', 0.5, 1500.0, 0.7222558599, 1.214855999, 5.583441169e-05, "SPRHTD STM IF97"},  // region 5, 2240 deg F
        {'U', 0.0035, 300.0, 0.0253219774, 1.324814558, 9.759669465e-06, "SPRHTD STM IF97"},
        {'W', 3.0, 500.0, 831.657541, 1.0, 1.179963414e-04, "WATER IF97"},
        {'W', 80.0, 300.0, 1029.674293, 1.0, 8.558561662e-04, "WATER IF97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.T));
        record_new_defaults();
        calc_record.flow_pressure = c.p_mpa / mpa_per_psi;
        calc_record.flow_temp = c.T * rankine_per_kelvin;
        message_log_clear();
        if (c.item == 'U') {
            run({'U', key_enter, key_enter});
        } else {
            run({'W', key_enter, key_enter, 'M', 'D'});
        }
        const CalcRecord& r = calc_record;
        EXPECT_TRUE(message_log().empty());
        EXPECT_NEAR(r.flow_prop * kg_m3_per_lb_ft3 / c.rho, 1.0, 1e-9);
        EXPECT_NEAR(r.k_or_fp / c.kappa, 1.0, 1e-9);
        EXPECT_NEAR(r.viscosity / (c.mu * 1000.0), 1.0, 1e-9);
        EXPECT_EQ(text_of(r.fluid_name), c.name);
    }
    // The base density of water at 60 deg F, 14.696 psia (region 1), and the
    // vapour pressure of the last water, psat(300 K) of the published table.
    EXPECT_NEAR(calc_record.base_prop, 62.37, 0.01);
    EXPECT_NEAR(calc_record.mw_or_vapor * mpa_per_psi, 0.353658941e-2, 0.5e-11);
}

// ERROR #18 and #19 on the wrong side of the saturation line as under
// IFC-67 (with the IF97 line), ERROR #45 with the limits of IF97 outside
// its range, and never a number.
TEST_F(SteamFormulationScreens, StatesTheFormulationRefuses) {
    use("if97");
    struct Case {
        int item;
        double p_psia, t_f;
        int error;
    };
    const Case cases[] = {
        {'U', 15000.0, 800.0, 45},   // 103.4 MPa
        {'U', 7300.0, 2000.0, 45},   // above 1073.15 K only to 50 MPa
        {'U', 100.0, 20.0, 45},      // below 273.15 K
        {'U', 500.0, 400.0, 18},     // liquid
        {'U', 3200.0, 705.0, 18},    // liquid, 0.1 deg F below Tc
        {'W', 3300.0, 705.2, 19},    // above Tc: no liquid
        {'W', 3000.0, 700.0, 19},    // below psat(700 deg F) = 3093 psia
        {'W', 15000.0, 100.0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p_psia << " psia " << c.t_f << " deg F");
        record_new_defaults();
        run_form(c.item, c.p_psia, c.t_f + 459.67);
        EXPECT_EQ(errors(), std::vector<int>{c.error});
        EXPECT_EQ(calc_record.flow_prop, 0.0);
        EXPECT_EQ(calc_record.viscosity, 0.0);
        EXPECT_EQ(text_of(calc_record.fluid_name), c.item == 'U' ? "SPRHTD STM IF97" : "WATER IF97");
    }
    // Compressed water in region 3 (above 623.15 K, below Tc) is liquid.
    record_new_defaults();
    calc_record.flow_pressure = 4000.0;
    calc_record.flow_temp = 700.0 + 459.67;
    message_log_clear();
    run({'W', key_enter, key_enter, 'M', 'D'});
    EXPECT_TRUE(message_log().empty());
    EXPECT_GT(calc_record.flow_prop * kg_m3_per_lb_ft3, 450.0);
}

// The box of ERROR #45 gives the range in the shown units.
TEST_F(SteamFormulationScreens, RangeErrorShowsTheLimits) {
    use("if97");
    struct Case {
        int system;
        const char* line13;
        const char* line14;
    };
    const Case cases[] = {
        {0, "IAPWS-IF97:  32.0 to 1472.0 deg F at 14503.8 psia or less,", "and to 3632.0 deg F at 7251.9 psia or less."},
        {1, "IAPWS-IF97:  0.0 to 800.0 deg C at 100000.0 kPa-a or less,", "and to 2000.0 deg C at 50000.0 kPa-a or less."},
    };
    for (const Case& c : cases) {
        settings.unit_system = static_cast<int16_t>(c.system);
        record_new_defaults();
        calc_record.flow_pressure = 7300.0;  // 50.3 MPa at 2000 deg F
        calc_record.flow_temp = 2000.0 + 459.67;
        RecordingBackend recorder(keys);
        set_backend(&recorder);
        keys.push_keys({'U', key_enter, key_enter});
        fluid_data_menu();
        set_backend(&keys);
        EXPECT_NE(frame_row_showing(recorder.frames, 12, "Given pressure and temperature condition lies outside"), nullptr);
        EXPECT_NE(frame_row_showing(recorder.frames, 13, c.line13), nullptr) << c.line13;
        EXPECT_NE(frame_row_showing(recorder.frames, 14, c.line14), nullptr) << c.line14;
    }
}

// A screen that refuses a state names the fluid of its own formulation:
// steam values the other formulation gave the tag are dropped with it (the
// vapour pressure of compressed water too), so a tag never shows one
// formulation's name over the other's values.  Values of the same
// formulation stay, as they always have.
TEST_F(SteamFormulationScreens, NoTagMixesTheFormulations) {
    struct Case {
        const char* formulation;
        const char* previous_name;
        bool dropped;
    };
    const Case cases[] = {
        {"if97", "SATURATED STEAM", true},
        {"if97", "WATER", true},
        {"if97", "SAT STEAM IF97", false},
        {"ifc67", "SAT STEAM IF97", true},
        {"ifc67", "SATURATED STEAM", false},
        {"ifc67", "NATURAL GAS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formulation) + " after " + c.previous_name);
        use(c.formulation);
        record_new_defaults();
        set_text(calc_record.fluid_name, c.previous_name);
        calc_record.flow_prop = 0.3627;
        calc_record.viscosity = 0.0152;
        calc_record.k_or_fp = 1.29;
        calc_record.mw_or_vapor = 0.2563;
        run_form('U', 500.0, 400.0 + 459.67);  // liquid: ERROR #18
        EXPECT_EQ(errors(), std::vector<int>{18});
        EXPECT_EQ(calc_record.flow_prop, c.dropped ? 0.0 : 0.3627);
        EXPECT_EQ(calc_record.k_or_fp, c.dropped ? 0.0 : 1.29);
        EXPECT_EQ(calc_record.viscosity, c.dropped ? 0.0 : 0.0152);
        EXPECT_EQ(calc_record.mw_or_vapor, c.dropped ? 0.0 : 0.2563);
    }
}

}  // namespace
