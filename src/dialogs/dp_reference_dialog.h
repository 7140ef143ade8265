// The d/p reference temperature dialog of the Base menu.
#pragma once

// Picks the temperature at which the d/p column's fluid density is taken:
// 68, 60 or 32 deg F, or one entered on the normal scale of the current unit
// system.  A new choice recomputes dp_ref_factor and marks the record
// changed; cancel or Esc changes nothing.
void dp_ref_temp_dialog();

// Rankine of a reference temperature entered on the normal scale (deg C when
// celsius, else deg F), rounded to 2 decimals so that 20 deg C is exactly
// 68 deg F.
double dp_ref_from_normal_scale(double t, bool celsius);
