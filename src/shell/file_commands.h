// Commands of the File pull-down that live in the shell.
#pragma once

#include "screen/menus.h"

// "print Calculation sheet" and "print Datasheet": refused with ERROR #14
// while the record holds no result that belongs to its inputs.
void print_calculation_sheet_command(MenuBar& bar);
void print_datasheet_command(MenuBar& bar);
// "Yes" in the "EXIT TO DOS?" box: ends the main loop and clears the screen.
void exit_program(MenuBar& bar);

// The CALCULATION MENU.  "Retrieve calculation" redraws when a file was
// opened; "New calculation" asks first when the tag holds unsaved entries,
// then starts from the new-record defaults as at start-up.
void save_calculation_command(MenuBar& bar);
void retrieve_calculation_command(MenuBar& bar);
void delete_calculation_command(MenuBar& bar);
void new_calculation_command(MenuBar& bar);

// True when the stored blocks differ from those of a new calculation in
// anything but what the main screen derives as it draws (descriptions,
// operating point).
bool record_has_entries();
