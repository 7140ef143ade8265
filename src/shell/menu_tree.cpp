// The ten pull-downs of the menu bar: their items and the command each item
// runs.  A command is added by naming its function beside its item; an item
// with a null action does nothing yet.
#include "shell/file_commands.h"
#include "shell/main_loop.h"
#include "shell/menu_dispatch.h"

namespace {

constexpr auto file_items = std::to_array<MenuItem>({
    {"Project menu", open_project_menu},
    {"Calculation menu", open_calculation_menu},
    {"Datasheet menu", open_datasheet_menu},
    {"pRint menu", open_print_menu},
    {"Import/export menu", open_import_export_menu},
    {"Shell to dos", nullptr},
    {"eXit to dos", confirm_exit},
});

constexpr auto tag_items = std::to_array<MenuItem>({
    {"Enter tag data", nullptr},
});

constexpr auto fluid_items = std::to_array<MenuItem>({
    {"Input fluid properties", nullptr},
    {"Calc fluid properties", nullptr},
    {"clear all Data", nullptr},
    {"Gas - volume flow", nullptr},
    {"Vapor - mass flow", nullptr},
    {"Liquid - volume flow", nullptr},
    {"liQuid - mass flow", nullptr},
});

constexpr auto sizing_items = std::to_array<MenuItem>({
    {"Input sizing data", nullptr},
    {"Bore calc", nullptr},
    {"Flow calc", nullptr},
    {"dP calc", nullptr},
    {"Crit drop bore calc", nullptr},
    {"crit Drop flow calc", nullptr},
});

constexpr auto factors_items = std::to_array<MenuItem>({
    {"Manometer", nullptr},
    {"Drain/vent hole", nullptr},
    {"Water vapor corr", nullptr},
    {"Sat liquid", nullptr},
    {"Quality", nullptr},
});

constexpr auto meter_pipe_items = std::to_array<MenuItem>({
    {"Meter type", nullptr},
    {"meter mAtl", nullptr},
    {"Nom pipe dia", nullptr},
    {"Schedule", nullptr},
    {"Pipe i.d.", nullptr},
    {"pipe maTl", nullptr},
});

constexpr auto calc_items = std::to_array<MenuItem>({
    {"Calculate", nullptr},
});

constexpr auto base_items = std::to_array<MenuItem>({
    {"press tap Location", nullptr},
    {"Base pressure", nullptr},
    {"base Temperature", nullptr},
    {"dP ref temperature", nullptr},
    {"Atmopheric pressure", nullptr},
});

constexpr auto utility_items = std::to_array<MenuItem>({
    {"Scr colors", nullptr},
    {"Printer setup", nullptr},
    {"Units", nullptr},
    {"user Data", nullptr},
    {"File path", nullptr},
});

constexpr auto help_items = std::to_array<MenuItem>({
    {"Fluid data", nullptr},
    {"Sizing data", nullptr},
    {"Calc results", nullptr},
    {"fActors", nullptr},
    {"aBout", nullptr},
});

}  // namespace

void menu_file(MenuBar& bar) { run_pulldown(bar, file_items); }
void menu_tag(MenuBar& bar) { run_pulldown(bar, tag_items); }
void menu_fluid(MenuBar& bar) { run_pulldown(bar, fluid_items); }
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
