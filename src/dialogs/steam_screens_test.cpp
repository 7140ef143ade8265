// The fluid data menu's steam and water screens on the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/fluid_data_menu.h"
#include "steam/ifc67.h"
#include "messages/alert_lines.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/recording_backend.h"

namespace {

constexpr double rankine = 459.67;

class SteamScreens : public HeadlessTest {
protected:
    // Runs the menu with the keys (text, then Enter for each entry).
    void run(std::initializer_list<int> codes) {
        keys.push_keys(codes);
        const auto before = screen_cells();
        fluid_data_menu();
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before) << "every window gives the screen back";
    }
    static std::vector<int> errors() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
};

// Text keys followed by Enter.
std::vector<int> typed(const std::string& text) {
    std::vector<int> k(text.begin(), text.end());
    k.push_back(key_enter);
    return k;
}

void push_typed(HeadlessBackend& keys, const std::string& text) {
    for (int k : typed(text)) keys.push_key(k);
}

double psat(double t_f) {
    SteamContext ctx;
    steam_init(ctx);
    return sat_pressure(ctx, t_f);
}

TEST_F(SteamScreens, SaturatedSteamAtAtmosphericPressure) {
    struct Case {
        const char* name;
        int absolute;
        const char* entry;  // "" keeps the shown value
    };
    for (const Case& c : {Case{"0 psig, shown", 0, ""}, Case{"0 psig, typed", 0, "0"},
                          Case{"14.696 psia", 1, "14.696"}}) {
        SCOPED_TRACE(c.name);
        settings_defaults();
        record_new_defaults();
        settings.pressure_absolute[0] = static_cast<int16_t>(c.absolute);
        calc_record.calculated = 1;
        keys.push_keys({'S', 'P'});
        push_typed(keys, c.entry);
        run({});
        const CalcRecord& r = calc_record;
        EXPECT_DOUBLE_EQ(r.flow_pressure, 14.696);
        EXPECT_NEAR(r.flow_temp - rankine, 212.0, 0.05);
        EXPECT_NEAR(r.flow_prop, 0.0373, 0.00005);
        EXPECT_GT(r.viscosity, 0.0);
        EXPECT_GT(r.k_or_fp, 1.0);
        EXPECT_DOUBLE_EQ(r.mw_or_vapor, 18.01534);
        EXPECT_EQ(r.flow_equation, eq_vapor_mass_density);
        EXPECT_EQ(text_of(r.fluid_name), "SATURATED STEAM");
        EXPECT_EQ(r.calculated, 0);
    }
}

// Steam is a vapour mass flow in lb/h: flows stored under another category
// are cleared, not read in the new unit; a vapour mass flow is kept.
TEST_F(SteamScreens, SteamKeepsOnlyVapourMassFlows) {
    struct Case {
        int16_t previous_equation;
        double kept;  // the flows after the screen
    };
    for (const Case& c : {Case{eq_gas_vol_pvt_base, 0.0}, Case{eq_liq_vol_sg_base, 0.0},
                          Case{eq_liquid_mass_sg, 0.0}, Case{eq_vapor_mass_pvt, 1000.0},
                          Case{eq_vapor_mass_density, 1000.0}}) {
        SCOPED_TRACE(c.previous_equation);
        record_new_defaults();
        calc_record.flow_equation = c.previous_equation;
        calc_record.flow_max = calc_record.flow_norm = 1000.0;
        keys.push_keys({'S', 'P'});
        push_typed(keys, "");
        run({});
        EXPECT_EQ(calc_record.flow_equation, eq_vapor_mass_density);
        EXPECT_EQ(calc_record.flow_max, c.kept);
        EXPECT_EQ(calc_record.flow_norm, c.kept);
    }
}

// The window, its prompt, the value in the shown pressure unit and basis.
TEST_F(SteamScreens, SaturatedSteamWindowLayout) {
    calc_record.flow_pressure = 114.696;
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    keys.push_keys({'S', 'P', key_esc});
    fluid_data_menu();
    set_backend(&keys);
    const VideoMemory* shown = frame_showing(recorder.frames, 12, 17, "ENTER STEAM PRESSURE ------>");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(frame_text(*shown, 12, 47, 7), "100.000");
    EXPECT_EQ(frame_text(*shown, 12, 57, 8), "psig    ");
    EXPECT_EQ(frame_text(*shown, 10, 32, 17), " SATURATED STEAM ");
    EXPECT_EQ(shown->at(13, 15) & 0xFF, 0xC0) << "bottom-left corner on row 13";
    EXPECT_EQ(shown->at(13, 65) & 0xFF, 0xD9) << "bottom-right corner at column 65";
    EXPECT_EQ(shown->at(12, 17) >> 8, settings.attr_menu);
}

// The critical temperature is the top of the entry in every scale; a value
// above it is refused with the tone and the entry starts again.
TEST_F(SteamScreens, SaturatedSteamAtTheCriticalTemperature) {
    struct Case {
        int system;
        const char* refused;
        const char* critical;
    };
    for (const Case& c : {Case{0, "705.5", "705.47"}, Case{1, "374.2", "374.15"}}) {
        SCOPED_TRACE(c.critical);
        settings.unit_system = static_cast<int16_t>(c.system);
        record_new_defaults();
        keys.clear_tones();
        keys.push_keys({'S', 'T'});
        push_typed(keys, c.refused);
        push_typed(keys, c.critical);
        run({});
        EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>{{10, 150}}));
        EXPECT_DOUBLE_EQ(calc_record.flow_temp, 705.47 + rankine);
        EXPECT_NEAR(calc_record.flow_pressure, 3208.234758592228, 1e-6);
        EXPECT_EQ(calc_record.flow_equation, eq_vapor_mass_density);
    }
}

TEST_F(SteamScreens, EscapeChangesNothing) {
    calc_record.calculated = 1;
    const auto before = encode_block_a(calc_record);
    const std::vector<std::vector<int>> sequences = {
        {key_esc}, {'G', key_esc}, {'L', key_esc}, {'S', key_esc}, {'S', 'P', '5', key_esc}, {'U', key_esc}, {'W', key_esc}};
    for (const std::vector<int>& k : sequences) {
        for (int code : k) keys.push_key(code);
        run({});
        EXPECT_EQ(encode_block_a(calc_record), before);
    }
    EXPECT_TRUE(message_log().empty());
}

// Superheated steam is accepted up to Psat(T); above it the point is liquid,
// unless the temperature is above the critical one.
TEST_F(SteamScreens, SuperheatedSteamAgainstTheSaturationLine) {
    struct Case {
        double t_f;
        double p;
        bool liquid;
    };
    const double p300 = psat(300.0);
    for (const Case& c : {Case{300.0, p300, false}, Case{300.0, p300 + 0.001, true}, Case{800.0, 5000.0, false},
                          Case{705.47, 3208.3, true}, Case{705.6, 3300.0, false}}) {
        SCOPED_TRACE(c.p);
        record_new_defaults();
        message_log_clear();
        calc_record.flow_temp = c.t_f + rankine;
        calc_record.flow_pressure = c.p;
        run({'U', key_enter, key_enter});
        const CalcRecord& r = calc_record;
        EXPECT_EQ(r.flow_pressure, c.p) << "an entry left as shown keeps the stored value";
        EXPECT_EQ(r.flow_equation, eq_vapor_mass_density);
        EXPECT_EQ(text_of(r.fluid_name), "SPRHTD STEAM");
        if (c.liquid) {
            EXPECT_EQ(errors(), std::vector<int>{18});
            EXPECT_EQ(r.flow_prop, 0.0);
        } else {
            EXPECT_TRUE(message_log().empty());
            EXPECT_GT(r.flow_prop, 0.0);
            EXPECT_GT(r.k_or_fp, 1.0);
            EXPECT_DOUBLE_EQ(r.mw_or_vapor, 18.01534);
        }
    }
}

// The form: Up from the pressure wraps to the temperature, Down from the
// temperature wraps to the pressure, values typed before Esc stay.
TEST_F(SteamScreens, FormKeysAndEscape) {
    calc_record.calculated = 1;
    keys.push_keys({'U', key_up});
    push_typed(keys, "400");  // the temperature; Enter on the last field accepts
    run({});
    EXPECT_DOUBLE_EQ(calc_record.flow_temp, 400.0 + rankine);
    EXPECT_EQ(text_of(calc_record.fluid_name), "SPRHTD STEAM");

    record_new_defaults();
    keys.push_keys({'U'});
    push_typed(keys, "100");  // pressure, Enter to the temperature
    keys.push_keys({'5', '0', '0', key_down, '1', '5', '0', key_esc});
    run({});
    EXPECT_DOUBLE_EQ(calc_record.flow_pressure, 114.696);
    EXPECT_DOUBLE_EQ(calc_record.flow_temp, 500.0 + rankine);
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(calc_record.flow_prop, 0.0) << "nothing calculated after Esc";
    EXPECT_EQ(text_of(calc_record.fluid_name), "");
}

TEST_F(SteamScreens, CompressedWaterAtSixtyDegrees) {
    keys.push_keys({'W'});
    push_typed(keys, "0");
    push_typed(keys, "60");
    run({'M', 'D'});
    const CalcRecord& r = calc_record;
    EXPECT_DOUBLE_EQ(r.flow_pressure, 14.696);
    EXPECT_NEAR(r.flow_prop, 62.37, 0.01);
    EXPECT_NEAR(r.base_prop, 62.37, 0.01);
    EXPECT_NEAR(r.viscosity, 1.12, 0.01);
    EXPECT_EQ(r.k_or_fp, 1.0);
    EXPECT_NEAR(r.mw_or_vapor, 0.2563, 0.0005);  // the vapour pressure, psia
    EXPECT_EQ(r.flow_equation, eq_liq_mass_density);
    EXPECT_EQ(text_of(r.fluid_name), "WATER");
}

TEST_F(SteamScreens, CompressedWaterOutsideTheLiquidRegion) {
    struct Case {
        double t_f;
        double p;
    };
    for (const Case& c : {Case{705.5, 5000.0}, Case{1000.0, 15000.0}, Case{300.0, psat(300.0) - 0.001}}) {
        SCOPED_TRACE(c.t_f);
        record_new_defaults();
        message_log_clear();
        calc_record.flow_temp = c.t_f + rankine;
        calc_record.flow_pressure = c.p;
        run({'W', key_enter, key_enter});
        EXPECT_EQ(errors(), std::vector<int>{19});
        EXPECT_EQ(calc_record.flow_prop, 0.0);
        EXPECT_EQ(text_of(calc_record.fluid_name), "WATER");
    }
}

// After compressed water the chosen equation decides the form of the fluid
// fields (gravities through water at 60 deg F for an SG equation), and flows
// already stored for a liquid equation keep describing the same flow.
TEST_F(SteamScreens, CompressedWaterFlowEquations) {
    struct Case {
        const char* name;
        int16_t previous;
        std::vector<int> lists;
        int16_t equation;
        bool gravities;
        double flow;  // flow_max afterwards, from 100 before
    };
    constexpr double gpm_to_lbh = 500.2296054;  // water at 60 deg F
    constexpr double gpm_to_bpd = 34.28571429;
    const Case cases[] = {
        {"new record, SG base", eq_gas_vol_pvt_base, {'V', 'S', 'B'}, eq_liq_vol_sg_base, true, 0.0},
        {"gas volume, density flowing", eq_gas_vol_dens_flow, {'V', 'D', 'F'}, eq_liq_vol_dens_flow, false, 0.0},
        {"vapour lb/h, SG mass", eq_vapor_mass_density, {'M', 'S'}, eq_liquid_mass_sg, true, 100.0},
        {"vapour lb/h, SG flowing", eq_vapor_mass_pvt, {'V', 'S', 'F'}, eq_liq_vol_sg_flow, true,
         100.0 / gpm_to_lbh},
        {"gpm, same equation again", eq_liq_vol_dens_flow, {'V', 'D', 'F'}, eq_liq_vol_dens_flow, false, 100.0},
        {"gpm, Esc in the lists", eq_liq_vol_dens_flow, {key_esc}, eq_liq_vol_dens_flow, false, 100.0},
        {"gpm to SG base", eq_liq_vol_dens_flow, {'V', 'S', 'B'}, eq_liq_vol_sg_base, true, 100.0 * gpm_to_bpd},
        {"SG bpd, Esc in the second list", eq_liq_vol_sg_base, {'V', 'S', key_esc}, eq_liq_vol_sg_base, true,
         100.0},
        {"SG bpd to mass", eq_liq_vol_sg_base, {'M', 'D'}, eq_liq_mass_density, false,
         100.0 / gpm_to_bpd * gpm_to_lbh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record_new_defaults();
        calc_record.flow_equation = c.previous;
        calc_record.flow_max = 100.0;
        calc_record.use_quality = calc_record.use_water_vapor = 1;
        keys.push_keys({'W'});
        push_typed(keys, "0");
        push_typed(keys, "60");
        for (int code : c.lists) keys.push_key(code);
        run({});
        const CalcRecord& r = calc_record;
        EXPECT_EQ(r.flow_equation, c.equation);
        const double shown_density = c.gravities ? 1.0 : 62.37;
        const double tol = c.gravities ? 0.002 : 0.02;
        EXPECT_NEAR(r.flow_prop, shown_density, tol);
        EXPECT_NEAR(r.base_prop, shown_density, tol);
        EXPECT_NEAR(r.flow_max, c.flow, c.flow * 0.002 + 1e-12);
        EXPECT_EQ(text_of(r.fluid_name), "WATER");
        if (c.lists.back() != key_esc) {
            EXPECT_EQ(r.use_quality, 0);
            EXPECT_EQ(r.use_water_vapor, 0);
        }
    }
}

// Esc in the equation lists after a gas or vapour equation abandons the
// compressed-water calculation: the record stays as it was, instead of the
// gas equation reading water's densities as Zb and Zf.
TEST_F(SteamScreens, CompressedWaterEscAfterAGasEquationChangesNothing) {
    const struct {
        int16_t previous;
        std::vector<int> lists;
    } cases[] = {
        {eq_gas_vol_pvt_base, {key_esc}},
        {eq_gas_vol_pvt_base, {'V', key_esc}},
        {eq_gas_vol_dens_flow, {'V', 'S', key_esc}},
        {eq_vapor_mass_pvt, {'M', key_esc}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        record_new_defaults();
        CalcRecord& r = calc_record;
        r.flow_equation = c.previous;
        r.flow_pressure = 14.696;
        r.flow_temp = 60.0 + rankine;
        r.base_prop = 0.998;
        r.flow_prop = 0.95;
        r.k_or_fp = 1.3;
        r.flow_max = 1.0e6;
        r.calculated = 1;
        const auto block_a = encode_block_a(r);
        const auto block_b = encode_block_b(r);
        const int16_t last = last_flow_equation;
        keys.push_keys({'W', key_enter, key_enter});
        for (int k : c.lists) keys.push_key(k);
        run({});
        EXPECT_EQ(encode_block_a(r), block_a);
        EXPECT_EQ(encode_block_b(r), block_b);
        EXPECT_EQ(r.calculated, 1);
        EXPECT_EQ(last_flow_equation, last);
    }
}

// A routine of the library that refuses its input (water above 662 deg F at
// a base pressure below the sub-region 3 range) shows the library's words and
// leaves the record as it was.
TEST_F(SteamScreens, LibraryRangeErrorLeavesTheRecordUnchanged) {
    calc_record.base_temp = 680.0 + rankine;
    calc_record.flow_temp = 680.0 + rankine;
    calc_record.flow_pressure = 5000.0;
    calc_record.flow_equation = eq_liq_vol_dens_flow;
    calc_record.calculated = 1;
    const auto block_a = encode_block_a(calc_record);
    const int16_t last = last_flow_equation;
    keys.clear_tones();
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    run({'W', key_enter, key_enter});
    set_backend(&keys);
    EXPECT_EQ(encode_block_a(calc_record), block_a);
    EXPECT_EQ(last_flow_equation, last);
    ASSERT_EQ(message_log().size(), 1u);
    const RaisedMessage& m = message_log()[0];
    EXPECT_EQ(m.family, MessageFamily::error);
    EXPECT_EQ(m.text,
              "ERROR OCCURRED WHILE CALLING FUNCTION VPT3 (PIN,TIN)\n"
              "\tWITH PARAMETER 1    = 14.6959\n"
              "\tWITH PARAMETER 2    = 680");
    EXPECT_EQ(keys.tones().back(), (std::pair<int, int>{10, 250}));

    // The report in the alert window: one block, tabs as spaces.
    const std::string first = "ERROR OCCURRED WHILE CALLING FUNCTION VPT3 (PIN,TIN)";
    const int col = (80 - static_cast<int>(first.size())) / 2 + 1;
    const VideoMemory* shown = frame_showing(recorder.frames, 11, col, first);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(frame_text(*shown, 12, col, 30), "        WITH PARAMETER 1    = ");
    EXPECT_EQ(frame_text(*shown, 13, col, 34), "        WITH PARAMETER 2    = 680 ");
    EXPECT_EQ(shown->at(11, col) >> 8, settings.attr_alert);
}

}  // namespace
