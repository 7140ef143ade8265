// The Calculate command: the calculation of the current tag, with the
// highlights and messages the user meets, and the redraw of the results.
#pragma once

#include "sizing/calculate.h"

// What a calculation of the current tag reads beyond the record: the user
// name of the settings and the meter an entered coefficient was measured on.
CalcContext current_calc_context();

// Runs the calculation chosen by calc_type for the current record and
// redraws the main calculation screen with the results.  When the input
// check refuses the record (which is then not changed), each missing or
// inconsistent value is redrawn in the alert colour on the main screen, its
// ERROR (#3, #5, #13, #11 or #37) is shown, and it returns without a redraw
// so the highlighted values stay on the screen: the menu command must not
// redraw after it.
void run_calculation();

// The same calculation without the screen (batch work and the command line):
// the current record calculated and its flags set as the Calculate command
// sets them; nothing is highlighted, redrawn or shown: the messages are in
// the outcome.
CalcOutcome calculate_current_tag();
