// Commands of the File pull-down that live in the shell.
#pragma once

#include "screen/menus.h"

// "print Calculation sheet" and "print Datasheet": refused with ERROR #14
// while the record holds no result that belongs to its inputs.
void print_calculation_sheet_command(MenuBar& bar);
void print_datasheet_command(MenuBar& bar);
// "Yes" in the "EXIT TO DOS?" box: ends the main loop and clears the screen.
void exit_program(MenuBar& bar);
