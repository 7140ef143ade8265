// Commands of the File pull-down that live in the shell.
#pragma once

#include <functional>

#include "screen/menus.h"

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
// True when the tag on the screen holds entries that are not saved: New
// calculation and leaving the program ask before they drop it.
bool tag_unsaved();
// Leaving the program with an unsaved tag: runs `ask` (the exit box) under a
// window titled with New calculation's question, "DISCARD UNSAVED TAG?",
// that names the tag; returns what `ask` returns.
int ask_naming_unsaved_tag(const std::function<int()>& ask);

// The PROJECT MENU: one project file open at a time.  Open and Erase are
// refused with ERROR #33 while a project is open (so is New, whose project
// becomes the open one); Close, the utilities and the three tag commands
// with ERROR #32 while none is.  Save needs a current result (ERROR #16) and
// asks before it replaces a tag already in the project.
void open_project_command(MenuBar& bar);
void close_project_command(MenuBar& bar);
void new_project_command(MenuBar& bar);
void erase_project_command(MenuBar& bar);
void project_utilities_command(MenuBar& bar);
void retrieve_project_calc_command(MenuBar& bar);
void save_project_calc_command(MenuBar& bar);
void delete_project_calc_command(MenuBar& bar);

// The IMPORT/EXPORT MENU, on the open project (ERROR #32 when none is):
// import reads a .csv file of the data directory into it in one transaction,
// with WARNING #26 for each row it skips; export writes NAME.csv beside it.
void import_project_command(MenuBar& bar);
void export_project_command(MenuBar& bar);
