// What the menu commands share: redrawing the main screen and the in-place
// entry of a number on the main screen.
#pragma once

// Redraws the contents of the main calculation screen from the record.
void redraw();

// The colour of a field being edited in place on the main screen.
int edit_field_attr();

// Edits an internal value of unit quantity q in place on the main screen:
// shown as value x unit factor, divided back on return.  Returns the new
// internal value, or `value` itself when the entry ends at or below zero
// (a size or pressure is never stored that way).  `positive`, when given,
// tells whether the entry ended with a number above zero (not with Esc).
double edit_positive_quantity(int row, int col, int q, double value, const char* format, double maximum,
                              double minimum, bool* positive = nullptr);
