// The menu tree: the ten pull-downs of the menu bar and the pick lists of the
// File pull-down, with the command each item runs.  A command is added by
// naming its function beside its item; an item with a null action does
// nothing yet.
#include <array>

#include "messages/messages.h"
#include "record/calculation_record.h"
#include "shell/command_support.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/main_loop.h"
#include "shell/menu_dispatch.h"
#include "shell/report_commands.h"
#include "sizing/meter_check.h"

namespace {

// ---- pick lists of the File pull-down ----

constexpr auto project_items = std::to_array<MenuItem>({
    {"Open project file", open_project_command},
    {"Close project file", close_project_command},
    {"New project file", new_project_command},
    {"Erase project file", erase_project_command},
    {"project file Utilities", project_utilities_command},
    {"Retrieve project calc", retrieve_project_calc_command},
    {"Save project calc", save_project_calc_command},
    {"Delete project calc", delete_project_calc_command},
});
// The numbers are the top row and left column. PickMenu keeps only a span, so it points into
// project_items, which must be declared before it and live as long as the program; namespace scope
// gives both.
constexpr PickMenu project_menu{"PROJECT MENU", 9, 28, project_items};

// A row's position is its item number: choosing "Delete calculation" returns 3, and run_item takes
// index 2. Text and action therefore move together when rows are reordered.
constexpr auto calculation_items = std::to_array<MenuItem>({
    {"Save calculation", save_calculation_command},
    {"Retrieve calculation", retrieve_calculation_command},
    {"Delete calculation", delete_calculation_command},
    {"New calculation", new_calculation_command},
});
constexpr PickMenu calculation_menu{"CALCULATION MENU", 11, 29, calculation_items};

constexpr auto datasheet_items = std::to_array<MenuItem>({
    {"Enter datasheet data", enter_datasheet_data_command},
    {"Delete datasheet data", delete_datasheet_data_command},
});
constexpr PickMenu datasheet_menu{"DATASHEET MENU", 11, 28, datasheet_items};

// Capitals fall where they keep the hot letters distinct within one list: C is taken by
// "Calculation", so "cAlibration" uses A. A new item needs a letter not yet used in its own table.
constexpr auto print_items = std::to_array<MenuItem>({
    {"print Calculation sheet", print_calculation_sheet_command},
    {"print Datasheet", print_datasheet_command},
    {"print cAlibration sheet", print_calibration_sheet_command},
});
constexpr PickMenu print_menu{"PRINT MENU", 11, 28, print_items};

constexpr auto import_export_items = std::to_array<MenuItem>({
    {"Import ascii project file", import_project_command},
    {"Export ascii project file", export_project_command},
});
constexpr PickMenu import_export_menu{"IMPORT/EXPORT MENU", 11, 27, import_export_items};

// The exit confirmation starts on "No", so Enter alone keeps the program running.
constexpr auto exit_items = std::to_array<MenuItem>({
    {"          No             ", nullptr},
    {"          Yes", exit_program},
});
// "No" is item 1 with a null action, so choosing it ends in run_item without a call, just as 0
// does. Only item 2 reaches exit_program.
constexpr PickMenu exit_menu{"EXIT TO DOS?", 11, 27, exit_items};

// A MenuAction receives nothing but the menu bar, so each pick list needs a small function that
// binds its table. Choosing item 1 of the File pull-down calls this one, which opens the project
// list and then runs the command chosen there, all inside the outer run_item call.
void open_project_menu(MenuBar& bar) { run_pick_menu(bar, project_menu); }
void open_calculation_menu(MenuBar& bar) { run_pick_menu(bar, calculation_menu); }
void open_datasheet_menu(MenuBar& bar) { run_pick_menu(bar, datasheet_menu); }
void open_print_menu(MenuBar& bar) { run_pick_menu(bar, print_menu); }
void open_import_export_menu(MenuBar& bar) { run_pick_menu(bar, import_export_menu); }

// ---- pull-downs ----

constexpr auto file_items = std::to_array<MenuItem>({
    {"Project menu", open_project_menu},
    {"Calculation menu", open_calculation_menu},
    {"Datasheet menu", open_datasheet_menu},
    {"pRint menu", open_print_menu},
    {"Import/export menu", open_import_export_menu},
    {"Shell to dos", shell_to_dos},
    {"eXit to dos", confirm_exit},
});

constexpr auto tag_items = std::to_array<MenuItem>({
    {"Enter tag data", enter_tag_data},
});

// menu_fluid takes its upper limit from the size of this table, so an item added here also gets
// the meter check after its command, with no change to the handler.
constexpr auto fluid_items = std::to_array<MenuItem>({
    {"Input fluid properties", input_fluid_properties_command},
    {"Calc fluid properties", calc_fluid_properties_command},
    {"clear all Data", clear_all_data_command},
    {"Gas - volume flow", gas_volume_flow_command},
    {"Vapor - mass flow", vapor_mass_flow_command},
    {"Liquid - volume flow", liquid_volume_flow_command},
    {"liQuid - mass flow", liquid_mass_flow_command},
});

// Two pairs of similar names are told apart by their capitals: B and F for the plain bore and flow
// calculations, C and D for the critical drop ones.
constexpr auto sizing_items = std::to_array<MenuItem>({
    {"Input sizing data", input_sizing_data_command},
    {"Bore calc", bore_calc_command},
    {"Flow calc", flow_calc_command},
    {"dP calc", dp_calc_command},
    {"Crit drop bore calc", crit_bore_calc_command},
    {"crit Drop flow calc", crit_flow_calc_command},
});

constexpr auto factors_items = std::to_array<MenuItem>({
    {"Manometer", manometer_command},
    {"Drain/vent hole", drain_vent_command},
    {"Water vapor corr", water_vapor_command},
    {"Sat liquid", sat_liquid_command},
    {"Quality", quality_command},
});

// M, P and N are taken by the first words of other items, so the two material items use A and T.
constexpr auto meter_pipe_items = std::to_array<MenuItem>({
    {"Meter type", meter_type_command},
    {"meter mAtl", meter_material_command},
    {"Nom pipe dia", nominal_pipe_command},
    {"Schedule", schedule_command},
    {"Pipe i.d.", pipe_id_command},
    {"pipe maTl", pipe_material_command},
});

constexpr auto calc_items = std::to_array<MenuItem>({
    {"Calculate", calculate_command},
    // No wider than "Calculate": the pull-down keeps its width.
    {"Flow unc", flow_uncertainty_command},
});

constexpr auto base_items = std::to_array<MenuItem>({
    {"press tap Location", tap_location_command},
    {"Base pressure", base_pressure_command},
    {"base Temperature", base_temperature_command},
    {"dP ref temperature", dp_ref_temperature_command},
    {"Atmopheric pressure", atm_pressure_command},
});

constexpr auto utility_items = std::to_array<MenuItem>({
    {"Scr colors", screen_colours_command},
    {"Printer setup", printer_setup_command},
    {"Units", units_command},
    {"user Data", user_data_command},
    {"File path", file_path_command},
    {"Input uncert", uncertainty_inputs_command},
});

// F, S and C belong to the first three items, which leaves A, B, Y and U for the rest.
constexpr auto help_items = std::to_array<MenuItem>({
    {"Fluid data", help_fluid_command},
    {"Sizing data", help_sizing_command},
    {"Calc results", help_results_command},
    {"fActors", help_factors_command},
    {"aBout", about_command},
    {"result sYmbols", help_symbols_command},
    {"flow Uncertainty", help_flow_uncertainty_command},
});

}  // namespace

// Leaving with an unsaved tag names it above the exit box ("Yes" leaves and
// discards it); the box still starts on "No".
void confirm_exit(MenuBar& bar) {
    // With nothing unsaved, the box runs its own action directly and no tag has to be named.
    if (!tag_unsaved()) {
        run_pick_menu(bar, exit_menu);
        return;
    }
    // Here picking and running are separate steps. The lambda only returns the item number, and
    // run_item starts after ask_naming_unsaved_tag has returned, so exit_program is never called
    // from inside it. "Yes" gives 2 and leaves; "No" gives 1 and does nothing.
    run_item(bar, exit_menu.items, ask_naming_unsaved_tag([] { return pick_from_menu(exit_menu); }));
}

// The handlers from here on are reached through the table at the end, so their order there has to
// follow the bar.
void menu_file(MenuBar& bar) { run_pulldown(bar, file_items); }
void menu_tag(MenuBar& bar) { run_pulldown(bar, tag_items); }
// A new equation or new fluid data may rule out the chosen meter; a settled
// standard shows before the check's warning.
void menu_fluid(MenuBar& bar) {
    // The chosen command has already finished when this number arrives, so the checks below see
    // calc_record as the command left it.
    const int item = run_pulldown(bar, fluid_items);
    // With seven items, 1 to 7 pass. A pull-down left without a choice skips both checks, as no
    // command has run.
    if (item >= 1 && item <= static_cast<int>(fluid_items.size())) {
        // Settling comes before the meter check, which therefore judges the record with its
        // standard already settled.
        if (settle_standard(calc_record)) redraw();
        // Runs whether or not settle_standard reported a change.
        show_calc_messages(check_meter_for_method(calc_record));
    }
    // Outside the condition on purpose: the screen is drawn again even when nothing was chosen,
    // and once more after messages.
    redraw();
}
// Unlike menu_fluid, this and the handlers below drop the item number; any follow-up such as a
// redraw is left to the commands themselves.
void menu_sizing(MenuBar& bar) { run_pulldown(bar, sizing_items); }
void menu_factors(MenuBar& bar) { run_pulldown(bar, factors_items); }
void menu_meter_pipe(MenuBar& bar) { run_pulldown(bar, meter_pipe_items); }
void menu_calc(MenuBar& bar) { run_pulldown(bar, calc_items); }
void menu_base(MenuBar& bar) { run_pulldown(bar, base_items); }
void menu_utility(MenuBar& bar) { run_pulldown(bar, utility_items); }
void menu_help(MenuBar& bar) { run_pulldown(bar, help_items); }

// Indexed by the menu bar's `selected` member: the order of the bar text.
const std::array<PulldownHandler, pulldown_count> pulldown_handlers = {
    menu_file, menu_tag,        menu_fluid, menu_sizing,  menu_factors,
    menu_meter_pipe, menu_calc, menu_base,  menu_utility, menu_help,
};
