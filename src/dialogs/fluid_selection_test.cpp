// The single-component gas and liquid selections on the headless backend,
// with the properties database of the build.
#include "dialogs/fluid_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/database_keys.h"
#include "testing/headless_fixture.h"
#include "testing/recording_backend.h"

namespace {

constexpr double rankine = 459.67;

class FluidSelection : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        calc_record.flow_pressure = 514.696;  // 500 psig
        calc_record.flow_temp = 60.0 + rankine;
    }
    void type(const std::string& text) {
        keys.push_text(text);
        keys.push_key(key_enter);
    }
    // Runs the selection and checks that every window gave the screen back.
    template <class F>
    void run(F&& selection) {
        const auto before = screen_cells();
        selection();
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before) << "every window gives the screen back";
    }
    static std::vector<int> errors() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
};

// GAS/VAPOR MENU, single component, Soave-Redlich-Kwong, METHANE, 500 psig
// and 60 deg F, then volume flow / PVT / base conditions.
TEST_F(FluidSelection, MethaneByTheMenus) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_liq_vol_sg_base;
    r.flow_max = 100.0;  // bbl/d: says nothing about a gas flow
    keys.push_keys({'S', key_down, key_enter});
    push_browse_by_name(keys, "MET");
    type("500");
    type("60");
    keys.push_keys({key_enter, key_enter, key_enter});
    RecordingBackend recorder(keys);
    set_backend(&recorder);
    run([] { gas_vapor_menu(); });
    set_backend(&keys);

    EXPECT_TRUE(message_log().empty());
    EXPECT_EQ(r.flow_equation, eq_gas_vol_pvt_base);
    EXPECT_EQ(text_of(r.fluid_name), "METHANE");
    EXPECT_EQ(r.mw_or_vapor, 16.043);
    EXPECT_NEAR(r.base_prop, 0.998, 0.001);
    EXPECT_NEAR(r.flow_prop, 0.9347, 0.0001);
    EXPECT_NEAR(r.k_or_fp, 1.311, 0.002);
    EXPECT_NEAR(r.viscosity, 0.0115, 0.0004);
    EXPECT_DOUBLE_EQ(r.flow_pressure, 514.696);
    EXPECT_EQ(r.flow_max, 0.0);
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(saved_flag, 0);

    // The lists and the form as the user saw them.
    ASSERT_NE(frame_row_showing(recorder.frames, 11, " EQUATION OF STATE "), nullptr);
    const VideoMemory* form = frame_showing(recorder.frames, 12, 17, "ENTER FLUID PRESSURE ------>");
    ASSERT_NE(form, nullptr);
    EXPECT_NE(frame_text(*form, 10, 15, 51).find(" PRESSURE & TEMPERATURE "), std::string::npos);
    EXPECT_EQ(frame_text(*form, 13, 17, 28), "ENTER FLUID TEMPERATURE --->");
    EXPECT_EQ(frame_text(*form, 12, 57, 8), "psig    ");
    EXPECT_EQ(frame_text(*form, 13, 57, 6), "deg F ");
    EXPECT_NE(frame_row_showing(recorder.frames, 11, " GAS/VAPOR FLUID "), nullptr);
}

// A flowing temperature never entered (exactly 0) is set to a shown 0
// degrees before the form opens: the form shows 0.0 deg F, and Esc on the
// pressure must leave that 0 deg F in the record for the calculation, not
// absolute zero (which gives ERROR #31 and #27 for any gas).
TEST_F(FluidSelection, FormSetsATemperatureNeverEnteredToZeroShown) {
    calc_record.flow_temp = 0.0;
    keys.push_key(key_esc);
    run([] { EXPECT_EQ(pressure_temperature_form(), 0); });
    EXPECT_DOUBLE_EQ(calc_record.flow_temp, rankine);
}

// Esc in the browser: the flow equation and the fluid data stay as they
// were; only the record is marked for a new calculation, except under a
// natural-gas equation, which marks it once a component is taken.
TEST_F(FluidSelection, EscapeInTheBrowserKeepsTheRecord) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_liq_vol_sg_base;
    set_text(r.fluid_name, "WATER");
    r.base_prop = 1.0;
    r.flow_prop = 0.99;
    r.viscosity = 1.1;
    r.k_or_fp = 1.0;
    r.mw_or_vapor = 0.25;
    r.calculated = 1;
    const auto before = encode_block_a(r);
    struct Case {
        const char* what;
        std::vector<int> keys;
        void (*selection)(int);
        bool marked;
    };
    const Case cases[] = {
        {"gas", {key_down, key_enter, key_esc}, gas_selection, true},
        {"liquid", {key_esc}, liquid_selection, true},
        {"gas by AGA-8 detail", {'A', key_esc}, gas_selection, false},
    };
    for (const Case& c : cases) {
        saved_flag = 1;
        for (int k : c.keys) keys.push_key(k);
        run([&] { c.selection(1); });
        EXPECT_EQ(r.calculated, c.marked ? 0 : 1) << c.what;
        EXPECT_EQ(saved_flag, c.marked ? 0 : 1) << c.what;
        r.calculated = 1;
        EXPECT_EQ(encode_block_a(r), before) << c.what;
    }
    EXPECT_TRUE(message_log().empty());
}

// n-Hexane is a liquid at base conditions (ERROR #20): a volume equation is
// taken at flowing conditions without the base/flowing list.
TEST_F(FluidSelection, AGasRefusedAtBaseGetsTheFlowingEquation) {
    CalcRecord& r = calc_record;
    r.flow_temp = 400.0 + rankine;
    r.flow_pressure = 50.0;
    struct Case {
        int second;  // the choice in GAS VOLUME FLOW
        int code;
    };
    for (const Case& c : {Case{1, eq_gas_vol_pvt_flow}, Case{2, eq_gas_vol_dens_flow}}) {
        message_log_clear();
        keys.push_key(key_enter);  // Redlich-Kwong
        push_browse_by_number(keys, 52);
        keys.push_keys({key_enter, key_enter});  // keep 50 psia and 400 deg F
        keys.push_key(HeadlessBackend::pause);   // ERROR #20 times out
        keys.push_key(key_enter);                // Volume flow equation
        if (c.second == 2) keys.push_key(key_down);
        keys.push_key(key_enter);
        run([] { gas_selection(1); });
        EXPECT_EQ(errors(), std::vector<int>{20});
        EXPECT_EQ(r.flow_equation, c.code);
        EXPECT_EQ(r.base_prop, 0.0);
        EXPECT_GT(r.flow_prop, 0.0);
    }
}

// Esc in the base/flowing list keeps the equation but still clears the
// quality and water-vapour switches; the properties are stored by the
// equation kept.
TEST_F(FluidSelection, EscapeInTheLastListKeepsTheEquation) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_vapor_mass_density;
    r.use_quality = r.use_water_vapor = 1;
    keys.push_key(key_enter);
    push_browse_by_number(keys, 26);
    keys.push_keys({key_enter, key_enter, key_enter, key_enter, key_esc});
    run([] { gas_selection(1); });
    EXPECT_EQ(r.flow_equation, eq_vapor_mass_density);
    EXPECT_EQ(r.use_quality, 0);
    EXPECT_EQ(r.use_water_vapor, 0);
    EXPECT_NEAR(r.flow_prop, 514.696 * 16.043 / (10.7316 * 0.93 * 519.67), 0.02);
    EXPECT_NEAR(r.base_prop, 14.696 * 16.043 / (10.7316 * 0.998 * 519.67), 0.0005);
}

// Liquid propane at 60 deg F and 200 psig: liquid mass by SG; the base is
// refused (ERROR #22) and the vapour pressure goes into the record.
TEST_F(FluidSelection, LiquidPropane) {
    CalcRecord& r = calc_record;
    r.flow_pressure = 214.696;
    r.k_or_fp = 1.3;  // k of the gas equation of a new record
    keys.push_keys({'S'});
    push_browse_by_number(keys, 34);
    keys.push_keys({key_enter, key_enter, HeadlessBackend::pause, key_down, key_enter, key_enter});
    run([] { liquid_menu(); });
    EXPECT_EQ(errors(), std::vector<int>{22});
    EXPECT_EQ(r.flow_equation, eq_liquid_mass_sg);
    EXPECT_NEAR(r.flow_prop, 0.509, 0.001);
    EXPECT_EQ(r.base_prop, 0.0);
    EXPECT_NEAR(r.mw_or_vapor, 107.97, 0.05);
    EXPECT_EQ(text_of(r.fluid_name), "PROPANE");
    EXPECT_EQ(r.k_or_fp, 1.0);  // Fp, not the k of the gas equation before
}

}  // namespace
