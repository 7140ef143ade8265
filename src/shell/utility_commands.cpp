// The Utility pull-down.
#include "dialogs/units_configuration.h"
#include "shell/command_support.h"
#include "shell/commands.h"

// The units screen marks the record changed itself when it is entered.
void units_command(MenuBar&) {
    units_configuration();
    redraw();
}
