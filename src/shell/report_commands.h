// The commands of the PRINT MENU and the DATASHEET MENU of the File
// pull-down.
#pragma once

#include "screen/menus.h"

// "print Calculation sheet", "print Datasheet", "print cAlibration sheet":
// each refused with ERROR #14 while the record holds no result that belongs
// to its inputs; otherwise the destination pick list (Printer / File) and
// the sheet.
void print_calculation_sheet_command(MenuBar& bar);
void print_datasheet_command(MenuBar& bar);
void print_calibration_sheet_command(MenuBar& bar);

// "Enter datasheet data": the datasheet data form; a change marks the record
// changed.
void enter_datasheet_data_command(MenuBar& bar);
// "Delete datasheet data": asks "DELETE DATASHEET DATA?" (No / Yes); Yes
// empties every datasheet text and the maximum pressure and temperature.
void delete_datasheet_data_command(MenuBar& bar);
