// Commands of the File pull-down that live in the shell.
#pragma once

#include "screen/menus.h"

// The secondary menus of the File pull-down.
void open_project_menu(MenuBar& bar);
void open_calculation_menu(MenuBar& bar);
void open_datasheet_menu(MenuBar& bar);
void open_print_menu(MenuBar& bar);
void open_import_export_menu(MenuBar& bar);
// "eXit to dos": the "EXIT TO DOS?" box; its second item ends the main loop.
void confirm_exit(MenuBar& bar);
