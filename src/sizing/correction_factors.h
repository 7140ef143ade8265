// Correction factors of the meter equation and their dialogs.
#pragma once

// Sets f_manometer (Fm; 1.0 when the correction is off).
void manometer_factor();
// Sets f_water_vapor (Fwv; 1.0 when off).
void water_vapor_factor();
// Returns the drain/vent hole factor Fdh (1.0 when off).
double drain_hole_factor();
// Returns the saturated-liquid factor Fsat or the quality factor Fx.
double sat_quality_factor();

// The dialogs of the fActors pull-down.
void manometer_dialog();
void water_vapor_dialog();
// Returns the hole diameter chosen (inches); the caller stores it in
// drain_hole_dia.  The line and diameter chosen last are remembered.
double drain_hole_dialog();
