#include "shell/file_commands.h"

#include "messages/messages.h"
#include "record/calc_record.h"
#include "screen/screen.h"
#include "shell/main_loop.h"

namespace {

// The sheets print only a result calculated from the current inputs.
bool sheet_printable() {
    if (calc_record.calculated == 1) return true;
    show_error(14);
    return false;
}

}  // namespace

void print_calculation_sheet_command(MenuBar&) {
    if (!sheet_printable()) return;
    // The calculation sheet is printed here once the report printer exists.
}

void print_datasheet_command(MenuBar&) {
    if (!sheet_printable()) return;
    // The data sheet is printed here once the report printer exists.
}

void exit_program(MenuBar&) {
    running = 0;
    clear_screen();
}
