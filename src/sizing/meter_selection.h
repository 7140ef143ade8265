// The meter selection: the chain of pick lists that sets meter_type,
// meter_style, tap_style and standard, and the check that keeps the meter
// usable for the chosen calculation.
#pragma once

#include <cstdint>

// meter_style of an orifice plate (meter_type 1)
enum OrificeStyle : int16_t {
    orifice_concentric = 1,
    orifice_segmental = 2,
    orifice_eccentric = 3,
    orifice_integral = 4,
    orifice_honed = 5,
    orifice_quadrant = 6,
    orifice_conic = 7,
};

// Runs the selection dialog on the main screen (Meter/pipe -> Meter type).
// Leaving a list with Esc ends the dialog there and keeps what was chosen.
void select_meter();

// Run after a new flow equation is stored: a meter that the calculation
// cannot use is replaced (WARNING #9 or #10).  Returns 1 when a warning was
// shown (the caller redraws the main screen), else 0.
int check_meter_for_method();
