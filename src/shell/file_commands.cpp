/*
 * Leaves the program by clearing the running flag and the screen.
 */
#include "shell/file_commands.h"

#include "record/calculation_record.h"
#include "screen/screen.h"
#include "shell/main_loop.h"

void exit_program(MenuBar&) {
    running = 0;
    clear_screen();
}
