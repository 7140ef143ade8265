// The meter selection: the chain of pick lists that sets meter_type,
// meter_style, tap_style and standard, and the check that keeps the meter
// usable for the chosen calculation.
#pragma once

#include "dialogs/redraw.h"

// Runs the selection dialog on the main screen (Meter/pipe -> Meter type).
// Leaving a list with Esc ends the dialog there and keeps what was chosen.
// The screen is redrawn once a meter type and once an orifice style has been
// chosen, before the lists that follow; the caller redraws at the end.
void select_meter(Redraw redraw);

// Run after a new flow equation is stored: a meter that the calculation
// cannot use is replaced (WARNING #9 or #10).  A standard code no list
// offers becomes Stolz, with a redraw before any warning.  Returns 1 when a
// warning was shown (the caller redraws the main screen), else 0.
int check_meter_for_method(Redraw redraw);
