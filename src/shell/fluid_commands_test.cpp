// The fLuid pull-down: the flow-equation pick lists, "clear all Data" and
// the handler run through the menu bar.
#include <gtest/gtest.h>

#include <initializer_list>

#include "dialogs/flow_equation_choice.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "testing/headless_fixture.h"

namespace {

// Starts each test from a record that looks calculated, printed and saved, so that a reset to 0
// shows up as a change. Without these nonzero values a handler that did nothing would pass the
// counter checks.
class FluidMenuTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        CalcRecord& r = calc_record;
        r.print_count = 3;
        r.calculated = 1;
        fluid_since_print = 1;
        calc_since_print = 1;
        saved_flag = 1;
    }
    // True when all four are 0. False means just that at least one is still set, so the test for
    // an unchanged record compares the values one by one.
    static bool counters_cleared() {
        return calc_record.print_count == 0 && fluid_since_print == 0 && calc_since_print == 0 &&
               calc_record.calculated == 0;
    }
};

TEST_F(FluidMenuTest, EachEquationItemReachesItsCodes) {
    // One path through the pick lists: the equation code before, the keys typed and the code
    // expected after. In each row the starting code differs from the expected one, so a choice
    // that stores nothing fails. Codes 0 to 5 are gas and vapour, 6 to 11 liquid, and no row
    // crosses between the two groups.
    struct Case {
        const EquationItem* item;
        int from;
        std::initializer_list<int> keys;
        int expected;
    };
    const Case cases[] = {
        {&gas_volume_item, 4, {'P', 'B'}, 0},  {&gas_volume_item, 4, {'D', 'B'}, 1},
        {&gas_volume_item, 4, {'P', 'F'}, 2},  {&gas_volume_item, 4, {'D', 'F'}, 3},
        {&vapor_mass_item, 0, {'P'}, 4},       {&vapor_mass_item, 0, {'D'}, 5},
        {&liquid_volume_item, 10, {'S', 'B'}, 6}, {&liquid_volume_item, 10, {'D', 'B'}, 7},
        {&liquid_volume_item, 10, {'S', 'F'}, 8}, {&liquid_volume_item, 10, {'D', 'F'}, 9},
        {&liquid_mass_item, 6, {'S'}, 10},     {&liquid_mass_item, 6, {'D'}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // GoogleTest runs SetUp once per test, not once per case. The loop repeats it to set the
        // counters and saved_flag again after the previous case cleared them.
        SetUp();
        calc_record.flow_equation = static_cast<int16_t>(c.from);
        keys.push_keys(c.keys);
        choose_flow_equation(*c.item);
        EXPECT_EQ(calc_record.flow_equation, c.expected);
        EXPECT_EQ(last_flow_equation, c.from);
        EXPECT_TRUE(counters_cleared());
        EXPECT_EQ(saved_flag, 0);
        // An empty queue proves the number of lists: the volume items read two keys (pressure or
        // density, then base or flow), the mass items one.
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

// The first list is answered and the second is left with Esc. The equation then stays, yet the
// counters are cleared and two correction switches go off, a different pair for gas than for
// liquid.
TEST_F(FluidMenuTest, EscInTheSecondListKeepsTheEquationButTheRestStillRuns) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_gas_vol_pvt_base;
    r.use_quality = 1;
    r.use_sat_liquid = 1;
    r.use_water_vapor = 1;
    r.mw_or_vapor = 28.96;
    r.flow_max = 1000.0;
    keys.push_keys({'D', key_esc});
    choose_flow_equation(gas_volume_item);
    EXPECT_EQ(r.flow_equation, eq_gas_vol_pvt_base);
    EXPECT_TRUE(counters_cleared());
    EXPECT_EQ(r.use_quality, 0);
    EXPECT_EQ(r.use_sat_liquid, 0);
    EXPECT_EQ(r.use_water_vapor, 1);
    EXPECT_DOUBLE_EQ(r.flow_max, 1000.0);  // same equation: nothing to convert

    // The liquid volume lists the same way; its switches are quality and water vapour.
    SetUp();
    r.flow_equation = eq_liquid_mass_sg;
    // All three switches start on, so the one that the liquid list leaves alone can be told from
    // the two it turns off.
    r.use_quality = r.use_water_vapor = r.use_sat_liquid = 1;
    keys.push_keys({'S', key_esc});
    choose_flow_equation(liquid_volume_item);
    EXPECT_EQ(r.flow_equation, eq_liquid_mass_sg);
    EXPECT_TRUE(counters_cleared());
    EXPECT_EQ(r.use_quality, 0);
    EXPECT_EQ(r.use_water_vapor, 0);
    EXPECT_EQ(r.use_sat_liquid, 1);
}

// Esc in the first list returns before any side effect, unlike Esc in the second. The test covers
// all four items because each has its own lists.
TEST_F(FluidMenuTest, EscInTheFirstListChangesNothing) {
    const EquationItem* items[] = {&gas_volume_item, &vapor_mass_item, &liquid_volume_item, &liquid_mass_item};
    for (const EquationItem* item : items) {
        SetUp();
        calc_record.flow_equation = eq_vapor_mass_pvt;
        calc_record.use_quality = 1;
        calc_record.flow_max = 500.0;
        keys.push_key(key_esc);
        choose_flow_equation(*item);
        EXPECT_EQ(calc_record.flow_equation, eq_vapor_mass_pvt);
        EXPECT_EQ(calc_record.print_count, 3);
        EXPECT_EQ(calc_since_print, 1);
        EXPECT_EQ(calc_record.calculated, 1);
        EXPECT_EQ(calc_record.use_quality, 1);
        EXPECT_DOUBLE_EQ(calc_record.flow_max, 500.0);
    }
}

// Enter alone answers No because the list opens on its first line, and Esc counts as No too. Yes
// is item 2, reached by its letter or by one step down and Enter.
TEST_F(FluidMenuTest, ClearAllDataAsksAndResetsOnYesOnly) {
    struct Case {
        std::initializer_list<int> keys;
        bool cleared;
    };
    const Case cases[] = {{{key_enter}, false}, {{'N'}, false}, {{key_esc}, false}, {{'Y'}, true},
                          {{key_down, key_enter}, true}};
    for (const Case& c : cases) {
        SetUp();
        set_text(calc_record.fluid_name, "WATER");
        set_text(calc_record.ds_note1, "NOTE");
        calc_record.flow_max = 100.0;
        calc_record.use_drain_vent = 1;
        keys.push_keys(c.keys);
        clear_all_fluid_data();
        // Comparing each condition with c.cleared lets the same lines check both outcomes: data
        // gone after Yes, data kept otherwise.
        EXPECT_EQ(text_of(calc_record.fluid_name).empty(), c.cleared);
        EXPECT_EQ(text_of(calc_record.ds_note1).empty(), c.cleared);
        EXPECT_EQ(calc_record.flow_max == 0.0, c.cleared);
        EXPECT_EQ(calc_record.use_drain_vent == 0, c.cleared);
        // clear_all_fluid_data zeroes three of the four itself; calculated has to reach 0 through
        // one of the functions it calls.
        EXPECT_EQ(counters_cleared(), c.cleared);
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

TEST_F(FluidMenuTest, ThePulldownRunsTheChosenItem) {
    create_menu_bar();
    // menu_fluid is called directly here, not from the bar, so the test sets the selected entry
    // itself.
    menu_bar.selected = 2;
    calc_record.flow_equation = eq_gas_vol_pvt_base;
    set_text(calc_record.fluid_name, "AIR");
    keys.push_keys({'Q', 'S'});  // "liQuid - mass flow", "Specific gravity equation"
    menu_fluid(menu_bar);
    EXPECT_EQ(calc_record.flow_equation, eq_liquid_mass_sg);
    EXPECT_EQ(text_of(calc_record.fluid_name), "");  // gas to liquid: a new fluid
    EXPECT_EQ(keys.keys_left(), 0u);

    // "Input fluid properties" starts the entry on the fluid name.
    keys.push_key('I');
    keys.push_text("WATER");
    keys.push_key(key_esc);
    menu_fluid(menu_bar);
    // Esc ends the entry but does not take back the name already typed.
    EXPECT_EQ(text_of(calc_record.fluid_name), "WATER");
    EXPECT_DOUBLE_EQ(calc_record.k_or_fp, 1.0);
}

TEST_F(FluidMenuTest, EveryItemEndsWithTheMeterCheckEscInThePulldownDoesNot) {
    create_menu_bar();
    menu_bar.selected = 2;
    calc_record.meter_type = meter_crit_nozzle_7;  // a critical-drop meter in a bore calculation
    keys.push_keys({key_esc});
    menu_fluid(menu_bar);
    EXPECT_TRUE(message_log().empty());

    keys.push_keys({'V', 'P', HeadlessBackend::pause});
    menu_fluid(menu_bar);
    EXPECT_EQ(calc_record.flow_equation, eq_vapor_mass_pvt);
    // ASSERT rather than EXPECT, because the next lines index the log and must not run when it is
    // empty.
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::warning);
    EXPECT_EQ(message_log()[0].number, 10);
}

TEST_F(FluidMenuTest, CalcFluidPropertiesTurnsTheFiveCorrectionsOff) {
    CalcRecord& r = calc_record;
    // fluid_tap is set as well, as a control: it is not one of the five corrections and has to
    // survive.
    r.use_manometer = r.use_drain_vent = r.use_water_vapor = r.use_sat_liquid = r.use_quality = 1;
    r.fluid_tap = 1;
    keys.push_key(key_esc);  // the fluid data menu left at once
    calc_fluid_properties();
    EXPECT_EQ(r.use_manometer, 0);
    EXPECT_EQ(r.use_drain_vent, 0);
    EXPECT_EQ(r.use_water_vapor, 0);
    EXPECT_EQ(r.use_sat_liquid, 0);
    EXPECT_EQ(r.use_quality, 0);
    EXPECT_EQ(r.fluid_tap, 1);
    EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
