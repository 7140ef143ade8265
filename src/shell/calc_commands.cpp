// The Calc pull-down.
#include "shell/commands.h"
#include "shell/sizing_driver.h"

// The driver redraws the main screen after a solution, failed or not; when
// its input check refuses, the values it highlighted must stay visible, so
// nothing is redrawn here.
void calculate_command(MenuBar&) { run_calculation(); }
