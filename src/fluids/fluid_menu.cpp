/*
 * Runs the fluid pull-down: a table pairs each label with a handler, and the handlers pass on to
 * fluid data entry, the fluid data menu, the clearing routine or the flow-equation choice. All of
 * them work on the shared calc_record. Once the pull-down returns, the meter choice is checked
 * against the new data before the main screen is redrawn.
 */
#include "fluids/fluid_menu.h"

#include <array>

#include "config/settings.h"
#include "fluids/flow_equations.h"
#include "fluids/fluid_data_menu.h"
#include "fluids/fluid_entry.h"
#include "record/calc_record.h"
#include "screen/menus.h"
#include "shell/main_loop.h"
#include "shell/main_screen_redraw.h"
#include "shell/menu_dispatch.h"
#include "sizing/meter_selection.h"

namespace {

// These wrappers give argument-free actions the handler signature the table needs; none uses the
// bar.
void input_fluid_properties_item(MenuBar&) { fluid_data_input(); }
void calc_fluid_properties_item(MenuBar&) { calc_fluid_properties(); }
void clear_all_data_item(MenuBar&) { clear_all_fluid_data(); }
void gas_volume_flow_item(MenuBar&) { choose_flow_equation(gas_volume_item); }
void vapor_mass_flow_item(MenuBar&) { choose_flow_equation(vapor_mass_item); }
void liquid_volume_flow_item(MenuBar&) { choose_flow_equation(liquid_volume_item); }
void liquid_mass_flow_item(MenuBar&) { choose_flow_equation(liquid_mass_item); }

constexpr auto fluid_items = std::to_array<MenuItem>({
    {"Input fluid properties", input_fluid_properties_item},
    {"Calc fluid properties", calc_fluid_properties_item},
    {"clear all Data", clear_all_data_item},
    {"Gas - volume flow", gas_volume_flow_item},
    {"Vapor - mass flow", vapor_mass_flow_item},
    {"Liquid - volume flow", liquid_volume_flow_item},
    {"liQuid - mass flow", liquid_mass_flow_item},
});

// The confirmation starts on "No".
constexpr std::array<std::string_view, 2> clear_items = {
    "               No                ",
    "               Yes",
};

}  // namespace

void clear_all_fluid_data() {
    const int item = picklist(1, 11, 24, clear_items, "CLEAR ALL FLUID DATA?", settings.attr_menu,
                              settings.attr_menu_hot, true);
    // Items count from 1, so 2 is "Yes"; any other result leaves the record untouched.
    if (item != 2) return;
    record_reset_fluid();
    record_reset_datasheet();
    CalcRecord& r = calc_record;
    r.print_count = 0;
    // These two counters are globals outside calc_record, so they are zeroed separately.
    fluid_since_print = 0;
    calc_since_print = 0;
    mark_record_changed();
}

void calc_fluid_properties() {
    fluid_data_menu();
    // The corrections were chosen for the fluid data that were there before.
    CalcRecord& r = calc_record;
    // The menu returns no result here, so the switches go off even if nothing was changed in it.
    r.use_manometer = 0;
    r.use_drain_vent = 0;
    r.use_water_vapor = 0;
    r.use_sat_liquid = 0;
    r.use_quality = 0;
}

void menu_fluid(MenuBar& bar) {
    const int item = run_pulldown(bar, fluid_items);
    // A new equation or new fluid data may rule out the chosen meter.
    if (item >= 1 && item <= static_cast<int>(fluid_items.size())) check_meter_for_method();
    // Reached whether or not an item was chosen.
    redraw_main_screen();
}
