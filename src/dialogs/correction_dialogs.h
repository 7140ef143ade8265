// The dialogs of the fActors pull-down: manometer correction, water vapour
// correction and the drain/vent hole table.
#pragma once

void manometer_dialog();
void water_vapor_dialog();
// Returns the hole diameter chosen (inches); the caller stores it in
// drain_hole_dia.  The line and diameter chosen last are remembered.
double drain_hole_dialog();
