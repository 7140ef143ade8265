// The Utility pull-down.
#include "config/settings.h"
#include "dialogs/file_path_dialog.h"
#include "dialogs/printer_setup.h"
#include "dialogs/screen_colours.h"
#include "dialogs/uncertainty_inputs_dialog.h"
#include "dialogs/user_menu.h"
#include "dialogs/units_configuration.h"
#include "platform/platform.h"
#include "shell/command_support.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"

// The units screen marks the record changed itself when it is entered.
void units_command(MenuBar&) {
    units_configuration();
    redraw();
}

// The new colours reach the menu bar, the frame and every value at once; the
// bar keeps its place, so the Utility pull-down opens again.
void screen_colours_command(MenuBar& bar) {
    screen_colours();
    set_alert_attribute(settings.attr_alert);  // its own look without colours
    const MenuBar before = bar;
    fill_cells(1, 1, 80, ' ', settings.attr_menu);
    menubar_create(bar, menu_bar_text, before.row, 1, settings.attr_menu, settings.attr_menu_hot);
    bar.selected = before.selected;
    bar.open = before.open;
    bar.active = before.active;
    draw_main_frame();
    redraw();
}

void printer_setup_command(MenuBar&) { printer_setup(); }
void user_data_command(MenuBar&) { user_menu(); }
void file_path_command(MenuBar&) { file_path_dialog(); }
void uncertainty_inputs_command(MenuBar&) { uncertainty_inputs_dialog(); }
