// The Calculate command: input check, dispatch to the solvers, quadrant
// edge radius and redraw.
#pragma once

// Runs the calculation chosen by calc_type for the current record and
// redraws the main calculation screen with the results.  When the input
// check refuses the record, it returns without a redraw so the highlighted
// values stay on the screen: the menu command must not redraw after it.
void run_calculation();

// 1 when the record holds everything the chosen calculation needs; otherwise
// 0 after one ERROR message (#3, #5, #13, #11 or #37), each missing or
// inconsistent value redrawn in the alert colour on the main screen.  The
// record is not changed.
int validate_inputs();
