#include "shell/report_commands.h"

#include <array>
#include <string_view>

#include "config/settings.h"
#include "dialogs/datasheet_form.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "reports/calculation_sheet.h"
#include "reports/calibration_sheet.h"
#include "reports/data_sheet.h"
#include "screen/menus.h"
#include "shell/command_support.h"

namespace {

// The sheets print only a result calculated from the current inputs.
bool sheet_printable() {
    if (calc_record.calculated == 1) return true;
    show_error(14);
    return false;
}

// The confirmation starts on "No", so Enter alone keeps the texts.
constexpr std::array<std::string_view, 2> delete_items = {"          No             ", "          Yes"};
constexpr int delete_row = 11;
constexpr int delete_col = 27;
constexpr int frame_single = 1;

}  // namespace

void print_calculation_sheet_command(MenuBar&) {
    if (sheet_printable()) print_calculation_sheet(PrintDestination::ask);
}

void print_datasheet_command(MenuBar&) {
    if (sheet_printable()) print_data_sheet(PrintDestination::ask);
}

void print_calibration_sheet_command(MenuBar&) {
    if (sheet_printable()) print_calibration_sheet(PrintDestination::ask);
}

void enter_datasheet_data_command(MenuBar&) {
    // The data-sheet texts are no input of the calculation: a calculated tag
    // stays printable, it is only no longer saved.
    if (enter_datasheet_data()) mark_record_unsaved();
    redraw();
}

void delete_datasheet_data_command(MenuBar&) {
    const int item = picklist(frame_single, delete_row, delete_col, delete_items, "DELETE DATASHEET DATA?",
                              settings.attr_menu, settings.attr_menu_hot, true);
    if (item != 2) return;
    record_reset_datasheet();
    mark_record_unsaved();
    redraw();
}
