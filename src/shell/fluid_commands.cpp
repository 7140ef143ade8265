// The fLuid pull-down: fluid data input, the fluid data menu, clearing the
// fluid data and the four flow-equation choices.
#include <array>
#include <string_view>

#include "config/settings.h"
#include "dialogs/flow_equation_choice.h"
#include "dialogs/fluid_data_menu.h"
#include "dialogs/fluid_entry.h"
#include "record/calculation_record.h"
#include "screen/menus.h"
#include "shell/command_support.h"
#include "shell/commands.h"

namespace {

// The confirmation starts on "No".
constexpr std::array<std::string_view, 2> clear_items = {
    "               No                ",
    "               Yes",
};

// A chosen equation shows on the main screen before the meter check that
// follows every item of the pull-down.
void choose_equation(const EquationItem& item) {
    if (choose_flow_equation(item)) redraw();
}

}  // namespace

void clear_all_fluid_data() {
    const int item = picklist(1, 11, 24, clear_items, "CLEAR ALL FLUID DATA?", settings.attr_menu,
                              settings.attr_menu_hot, true);
    if (item != 2) return;
    record_reset_fluid();
    record_reset_datasheet();
    CalcRecord& r = calc_record;
    r.print_count = 0;
    fluid_since_print = 0;
    calc_since_print = 0;
    mark_record_changed();
}

void calc_fluid_properties() {
    fluid_data_menu();
    // The corrections were chosen for the fluid data that were there before.
    CalcRecord& r = calc_record;
    r.use_manometer = 0;
    r.use_drain_vent = 0;
    r.use_water_vapor = 0;
    r.use_sat_liquid = 0;
    r.use_quality = 0;
}

void input_fluid_properties_command(MenuBar&) {
    fluid_data_input();
    redraw();
}
void calc_fluid_properties_command(MenuBar&) { calc_fluid_properties(); }
void clear_all_data_command(MenuBar&) { clear_all_fluid_data(); }
void gas_volume_flow_command(MenuBar&) { choose_equation(gas_volume_item); }
void vapor_mass_flow_command(MenuBar&) { choose_equation(vapor_mass_item); }
void liquid_volume_flow_command(MenuBar&) { choose_equation(liquid_volume_item); }
void liquid_mass_flow_command(MenuBar&) { choose_equation(liquid_mass_item); }
