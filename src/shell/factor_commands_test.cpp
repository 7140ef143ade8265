// The fActors pull-down: the refusals with their errors, the toggles.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/command_test_support.h"

namespace {

using FactorCommandsTest = CommandTest;

// The rows drive the real menu through run(), so they cover both the way to a command and its
// guard. Each row breaks one condition of its command and keeps the others valid, which ties the
// error number to that condition.
TEST_F(FactorCommandsTest, RefusalsShowTheirErrorAndChangeNothing) {
    struct Case {
        const char* what;
        int key;  // hot letter in the fActors pull-down
        int16_t calc_type, flow_equation, meter_type, meter_style;
        int error;
    };
    // Styles 4 and 5 are the gaps in the drain-hole list 1, 2, 3, 6, 7. The venturi and nozzle
    // rows carry style 1, which an orifice would be allowed, because the style must not count for
    // other meter types.
    const Case cases[] = {
        {"manometer, critical drop", 'm', calc_crit_bore, eq_gas_vol_pvt_base, meter_orifice, 1, 9},
        {"drain hole, integral orifice", 'd', calc_bore, eq_gas_vol_pvt_base, meter_orifice, 4, 12},
        {"drain hole, honed meter run", 'd', calc_bore, eq_gas_vol_pvt_base, meter_orifice, 5, 12},
        {"drain hole, venturi", 'd', calc_bore, eq_gas_vol_pvt_base, meter_venturi, 1, 12},
        {"drain hole, critical nozzle", 'd', calc_crit_flow, eq_gas_vol_pvt_base, meter_crit_nozzle_7, 1, 12},
        {"water vapour, liquid", 'w', calc_bore, eq_liq_vol_sg_base, meter_orifice, 1, 6},
        {"sat liquid, gas", 's', calc_bore, eq_vapor_mass_density, meter_orifice, 1, 7},
        {"sat liquid, critical drop", 's', calc_crit_flow, eq_liquid_mass_sg, meter_orifice, 1, 7},
        {"quality, gas volume", 'q', calc_bore, eq_gas_vol_dens_flow, meter_orifice, 1, 4},
        {"quality, liquid", 'q', calc_bore, eq_liq_vol_sg_base, meter_orifice, 1, 4},
        {"quality, critical drop", 'q', calc_crit_bore, eq_vapor_mass_pvt, meter_orifice, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand because the framework runs it once per test, not per row. The exact
        // comparison of raised_numbers() below needs a log without the previous row's error.
        SetUp();
        CalcRecord& r = calc_record;
        r.calc_type = c.calc_type;
        r.flow_equation = c.flow_equation;
        r.meter_type = c.meter_type;
        r.meter_style = c.meter_style;
        // A refused command must not reach mark_record_changed(), which zeroes this flag and
        // saved_flag, so both start at 1.
        r.calculated = 1;
        saved_flag = 1;
        // Taken after the row's own settings, so the comparison sees just what the command does.
        const auto a = encode_block_a(r);
        run({'a', c.key, pause_key, key_esc});
        EXPECT_EQ(raised_numbers(), std::vector<int>{c.error});
        EXPECT_EQ(encode_block_a(r), a);
        EXPECT_EQ(saved_flag, 1);
    }
}

TEST_F(FactorCommandsTest, SatLiquidAndQualityToggleAndMarkTheRecordChanged) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_liq_vol_dens_flow;
    r.calculated = 1;
    saved_flag = 1;
    run({'a', 's', key_esc});
    EXPECT_EQ(r.use_sat_liquid, 1);
    EXPECT_EQ(r.calculated, 0);
    EXPECT_EQ(saved_flag, 0);
    run({'a', 's', key_esc});
    EXPECT_EQ(r.use_sat_liquid, 0);

    r.use_sat_liquid = 7;  // any other value than 0 counts as on
    run({'a', 's', key_esc});
    EXPECT_EQ(r.use_sat_liquid, 0);

    r.flow_equation = eq_vapor_mass_pvt;
    // The last calculation type that still passes, as critical_drop() tests for values above
    // calc_dp.
    r.calc_type = calc_dp;
    run({'a', 'q', key_esc});
    EXPECT_EQ(r.use_quality, 1);
    EXPECT_TRUE(message_log().empty());
}

TEST_F(FactorCommandsTest, DrainHoleTableStoresItsDiameterForTheAllowedMeters) {
    struct Case {
        int16_t meter_type, meter_style;
    };
    // The first and last orifice styles of the list, then three of the four other meter types.
    const Case allowed[] = {{meter_orifice, 1}, {meter_orifice, 7}, {meter_special, 1},
                            {meter_crit_orifice_9, 1}, {meter_crit_orifice_12, 1}};
    for (const Case& c : allowed) {
        SetUp();
        calc_record.meter_type = c.meter_type;
        calc_record.meter_style = c.meter_style;
        // The second line of the table is the first hole size.
        run({'a', 'd', key_down, key_enter, key_esc});
        EXPECT_TRUE(message_log().empty()) << c.meter_type;
        // drain_vent_command() itself assigns just the diameter, so this flag has to be set by
        // what it calls.
        EXPECT_EQ(calc_record.use_drain_vent, 1) << c.meter_type;
        EXPECT_GT(calc_record.drain_hole_dia, 0.0) << c.meter_type;
    }
}

}  // namespace
