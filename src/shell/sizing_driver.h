// The Calculate command: the input check with its highlights and message,
// the solver of the calculation type, and the redraw of the results.
#pragma once

// Runs the calculation chosen by calc_type for the current record and
// redraws the main calculation screen with the results.  When the input
// check refuses the record, it returns without a redraw so the highlighted
// values stay on the screen: the menu command must not redraw after it.
void run_calculation();

// The input check as the user meets it: 1 when the record holds everything
// the chosen calculation needs; otherwise 0 after each missing or
// inconsistent value has been redrawn in the alert colour on the main screen
// and its ERROR message (#3, #5, #13, #11 or #37) shown.  The record is not
// changed.
int accept_inputs();

// The same calculation without the screen (batch work and the command line):
// the input check's ERROR, the solution and ERROR #1 are raised as messages,
// nothing is highlighted or redrawn.  1 when the record was solved.
int calculate_record();
