// Decimal rounding, shared by the calculation and the screens.
#pragma once

// value rounded half up to `decimals` places.  Values of 19999999 and more
// are returned unchanged, so are values whose scaled form does not fit a
// long integer (and NaN).
double round_to(double value, int decimals);
