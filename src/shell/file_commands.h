// Commands of the File pull-down that live in the shell.
#pragma once

#include "screen/menus.h"

// "Yes" in the "EXIT TO DOS?" box: ends the main loop and clears the screen.
void exit_program(MenuBar& bar);
