// The Calc pull-down.
#include "dialogs/flow_uncertainty_screen.h"
#include "shell/commands.h"
#include "shell/sizing_driver.h"

// The driver redraws the main screen after a solution, failed or not; when
// its input check refuses, the values it highlighted must stay visible, so
// nothing is redrawn here.
void calculate_command(MenuBar&) { run_calculation(); }

// The screen gives back what it covered: no redraw.
void flow_uncertainty_command(MenuBar&) { show_flow_uncertainty(); }
