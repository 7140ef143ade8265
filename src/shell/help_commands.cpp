// The help screens of the Help pull-down.
#include "messages/help_screens.h"
#include "shell/commands.h"

// The MenuBar parameter is unnamed because it is not used: each function only forwards to a help
// screen, which takes no argument.
void help_fluid_command(MenuBar&) { help_fluid(); }
void help_sizing_command(MenuBar&) { help_sizing(); }
void help_results_command(MenuBar&) { help_results(); }
void help_factors_command(MenuBar&) { help_factors(); }
void help_symbols_command(MenuBar&) { help_result_symbols(); }
void help_flow_uncertainty_command(MenuBar&) { help_flow_uncertainty(); }
