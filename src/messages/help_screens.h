// The four help screens that explain the symbols of the main screen's data
// groups, and the keys of the datasheet data form.  Each stays up until a key is pressed (the key is consumed) and
// gives back the screen it covered.
#pragma once

void help_fluid();
void help_sizing();
void help_results();
void help_factors();
void help_datasheet_form();
// The FLOW UNCERTAINTY screen (F1 there, and the Help pull-down) and the
// symbols of the calculated results with their units.
void help_flow_uncertainty();
void help_result_symbols();
