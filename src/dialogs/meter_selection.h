// The meter selection: the chain of pick lists that sets meter_type,
// meter_style, tap_style and standard.
#pragma once

#include "dialogs/redraw.h"

// Runs the selection dialog on the main screen (Meter/pipe -> Meter type).
// Leaving a list with Esc ends the dialog there and keeps what was chosen.
// The screen is redrawn once a meter type and once an orifice style has been
// chosen, before the lists that follow; the caller redraws at the end.
void select_meter(Redraw redraw);
