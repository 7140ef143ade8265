// The Base pull-down: base pressure and temperature with the flows at base
// conditions, tap location, dP reference refusal, atmospheric pressure.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "config/settings.h"
#include "config/units.h"
#include "platform/keys.h"
#include "shell/command_test_support.h"
#include "shell/main_screen_redraw.h"

namespace {

class BaseCommandsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        CalcRecord& r = calc_record;
        r.flow_max = 1000.0;
        r.flow_norm = 800.0;
        r.calculated = 1;
        saved_flag = 1;
    }
    // Queues a typed number and Enter for a field, then Esc for the pull-down.
    void enter(int item_key, const char* number) {
        keys.push_keys({'b', item_key});
        keys.push_text(number);
        run({key_enter, key_esc});
    }
};

TEST_F(BaseCommandsTest, DoublingTheBasePressureHalvesGasVolumeFlowsAtBase) {
    struct Case {
        int16_t flow_equation;
        double flow_max, flow_norm;
    };
    const Case cases[] = {
        {eq_gas_vol_pvt_base, 500.0, 400.0},
        {eq_gas_vol_dens_base, 500.0, 400.0},
        {eq_gas_vol_pvt_flow, 1000.0, 800.0},  // flows at flowing conditions keep their values
        {eq_liq_vol_sg_base, 1000.0, 800.0},
    };
    for (const Case& c : cases) {
        SetUp();
        calc_record.flow_equation = c.flow_equation;
        calc_record.base_pressure = 14.696;
        enter('b', "29.392");
        EXPECT_EQ(calc_record.base_pressure, 29.392) << c.flow_equation;
        EXPECT_DOUBLE_EQ(calc_record.flow_max, c.flow_max) << c.flow_equation;
        EXPECT_DOUBLE_EQ(calc_record.flow_norm, c.flow_norm) << c.flow_equation;
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
        if (c.flow_max == 500.0) {  // the Sizing Data window shows the new flows
            EXPECT_NE(row_text(16, 3, 27).find("500.0"), std::string::npos) << row_text(16, 3, 27);
            EXPECT_NE(row_text(17, 3, 27).find("400.0"), std::string::npos) << row_text(17, 3, 27);
        }
    }
    // 0 gives the old value back and marks nothing.
    SetUp();
    const double pb = calc_record.base_pressure;
    enter('b', "0");
    EXPECT_EQ(calc_record.base_pressure, pb);
    EXPECT_EQ(calc_record.flow_max, 1000.0);
    EXPECT_EQ(calc_record.calculated, 1);
}

TEST_F(BaseCommandsTest, BaseTemperatureScalesFlowsAndRefusesAbsoluteValuesBelowZeroFahrenheit) {
    CalcRecord& r = calc_record;
    enter('t', "100");  // 100 deg F from 60 deg F
    EXPECT_DOUBLE_EQ(r.base_temp, 559.67);
    EXPECT_DOUBLE_EQ(r.flow_max, 1000.0 * 559.67 / 519.67);
    EXPECT_EQ(r.calculated, 0);

    SetUp();
    settings.temp_absolute[current_unit_system()] = 1;  // deg R
    keys.clear_tones();
    enter('t', "400");
    EXPECT_EQ(r.base_temp, 519.67);
    EXPECT_EQ(r.flow_max, 1000.0);
    EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>{{10, 150}}));
    EXPECT_EQ(r.calculated, 1);

    enter('t', "459.67");  // 0 deg F is allowed
    EXPECT_DOUBLE_EQ(r.base_temp, 459.67);
}

TEST_F(BaseCommandsTest, TapLocationTogglesExceptForCriticalDrop) {
    CalcRecord& r = calc_record;
    run({'b', 'l', key_esc});
    EXPECT_EQ(r.fluid_tap, 1);
    EXPECT_EQ(r.calculated, 0);
    run({'b', 'l', key_esc});
    EXPECT_EQ(r.fluid_tap, 0);
    EXPECT_TRUE(message_log().empty());

    SetUp();
    r.calc_type = calc_crit_flow;
    run({'b', 'l', pause_key, key_esc});
    EXPECT_EQ(raised_numbers(), std::vector<int>{8});
    EXPECT_EQ(r.fluid_tap, 0);
    EXPECT_EQ(r.calculated, 1);
}

TEST_F(BaseCommandsTest, DpReferenceIsRefusedForDpInPressureUnits) {
    settings.dp_unit_kind = 2;
    run({'b', 'p', pause_key, key_esc});
    EXPECT_EQ(raised_numbers(), std::vector<int>{14});
    EXPECT_EQ(menu_bar.open, 0);
}

TEST_F(BaseCommandsTest, AtmosphericPressureIsStoredWithoutMarkingTheRecord) {
    enter('a', "12.5");
    EXPECT_EQ(calc_record.atm_pressure, 12.5);
    EXPECT_EQ(calc_record.calculated, 1);
    EXPECT_EQ(saved_flag, 1);
    enter('a', "0");  // 0 keeps the old value
    EXPECT_EQ(calc_record.atm_pressure, 12.5);
}

// Enter on an untouched field changes nothing, also where the field shows a
// rounded conversion of the internal value (S.I.: 14.69595 psia is
// 101.32500 kPa, 60 deg F is 15.56 deg C, 2.067 in. is 52.502 mm).
TEST_F(BaseCommandsTest, EnterOnAnUntouchedFieldChangesNothing) {
    const int fields[][2] = {{'b', 'b'}, {'b', 't'}, {'b', 'a'}, {'m', 'n'}, {'m', 'p'}};
    for (const auto& f : fields) {
        SetUp();
        settings.unit_system = 1;
        calc_record.pipe_id = 2.067;
        redraw_main_screen();  // fills the descriptions a redraw writes into the record
        const auto before = encode_block_a(calc_record);
        run({f[0], f[1], key_enter, key_esc});
        EXPECT_EQ(encode_block_a(calc_record), before) << static_cast<char>(f[0]) << static_cast<char>(f[1]);
        EXPECT_EQ(saved_flag, 1);
    }
}

// 20 deg C entered as the dP reference is choice A (68 deg F), so choosing
// an ASME/ISO orifice (whose check compares the reference temperature with
// 527.67 deg R exactly) raises no reference-temperature warning.
TEST_F(BaseCommandsTest, DpReferenceOf20CelsiusIsTheStandardsOwn) {
    // Meter/pipe, Meter type: Orifice, Concentric, Flange taps, Stolz.
    const std::initializer_list<int> choose_stolz_orifice = {'m', 'm', 'o', 'c', 'f', 's', pause_key, key_esc};
    const auto has_warning_16 = [] {
        for (const RaisedMessage& m : message_log())
            if (m.family == MessageFamily::warning && m.number == 16) return true;
        return false;
    };
    settings.temp_metric[current_unit_system()] = 1;
    calc_record.dp_ref_temp = 1.8 * 20.0 + 32.0 + 459.67;  // the unrounded conversion
    run(choose_stolz_orifice);
    ASSERT_TRUE(has_warning_16());

    SetUp();
    settings.temp_metric[current_unit_system()] = 1;
    calc_record.dp_ref_temp = 519.67;
    run({'b', 'p', 'd', '2', '0', key_enter, key_esc});
    EXPECT_EQ(calc_record.dp_ref_temp, 527.67);
    EXPECT_EQ(calc_record.calculated, 0);
    run(choose_stolz_orifice);
    EXPECT_EQ(calc_record.standard, 1);
    EXPECT_FALSE(has_warning_16());
}

}  // namespace
