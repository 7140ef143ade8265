// The meters a calculation can use: the check run after a new flow equation
// or new fluid data.
#pragma once

#include "record/calculation_record.h"
#include "sizing/calc_messages.h"

// A standard code the record's meter cannot take becomes Stolz: 5 (offered
// by no list, from a damaged file) in the bore, flow and dP calculations,
// and the ISO 5167-3/-4 codes on a meter or style they have no form for
// (the ISO code of a nozzle the critical drop replaced, a damaged file).
// True when it did; the caller that shows the main screen redraws it before
// the check's warning.
bool settle_standard(CalcRecord& r);

// Settles the standard as above, then replaces a meter that the calculation
// cannot use and returns the warning that says so:
// - WARNING #9 for a critical drop with a meter it cannot use: a gas or
//   vapour gets the square-edged plate (type 9), a liquid the thin
//   square-edged plate (type 11) with its discharge coefficient of 0.6;
// - WARNING #10 for a bore, flow or dP calculation with a critical-drop
//   meter: it becomes a concentric orifice plate with flange taps.
// No message when the meter can stay (the caller redraws the main screen
// after a warning).
CalcMessages check_meter_for_method(CalcRecord& r);
