// The File pull-down's pick lists and the exit confirmation.
#include "shell/file_commands.h"

#include "messages/messages.h"
#include "record/calc_record.h"
#include "screen/screen.h"
#include "shell/main_loop.h"
#include "shell/menu_dispatch.h"

namespace {

// The calculation and data sheets need a result that belongs to the inputs.
void print_sheet_if_calculated(MenuBar&) {
    if (calc_record.calculated != 1) {
        show_error(14);
        return;
    }
    // The sheet itself is written by the report printer once it is present.
}

void exit_program(MenuBar&) {
    running = 0;
    clear_screen();
}

constexpr auto project_items = std::to_array<MenuItem>({
    {"Open project file", nullptr},
    {"Close project file", nullptr},
    {"New project file", nullptr},
    {"Erase project file", nullptr},
    {"project file Utilities", nullptr},
    {"Retrieve project calc", nullptr},
    {"Save project calc", nullptr},
    {"Delete project calc", nullptr},
});
constexpr auto calculation_items = std::to_array<MenuItem>({
    {"Save calculation", nullptr},
    {"Retrieve calculation", nullptr},
    {"Delete calculation", nullptr},
    {"New calculation", nullptr},
});
constexpr auto datasheet_items = std::to_array<MenuItem>({
    {"Enter datasheet data", nullptr},
    {"Delete datasheet data", nullptr},
});
constexpr auto print_items = std::to_array<MenuItem>({
    {"print Calculation sheet", print_sheet_if_calculated},
    {"print Datasheet", print_sheet_if_calculated},
    {"print cAlibration sheet", nullptr},
});
constexpr auto import_export_items = std::to_array<MenuItem>({
    {"Import ascii project file", nullptr},
    {"Export ascii project file", nullptr},
});
constexpr auto exit_items = std::to_array<MenuItem>({
    {"          No             ", nullptr},
    {"          Yes", exit_program},
});

}  // namespace

void open_project_menu(MenuBar& bar) { run_pick_menu(bar, {"PROJECT MENU", 9, 28, project_items}); }

void open_calculation_menu(MenuBar& bar) {
    run_pick_menu(bar, {"CALCULATION MENU", 11, 29, calculation_items});
}

void open_datasheet_menu(MenuBar& bar) {
    run_pick_menu(bar, {"DATASHEET MENU", 11, 28, datasheet_items});
}

void open_print_menu(MenuBar& bar) { run_pick_menu(bar, {"PRINT MENU", 11, 28, print_items}); }

void open_import_export_menu(MenuBar& bar) {
    run_pick_menu(bar, {"IMPORT/EXPORT MENU", 11, 27, import_export_items});
}

void confirm_exit(MenuBar& bar) { run_pick_menu(bar, {"EXIT TO DOS?", 11, 27, exit_items}); }
