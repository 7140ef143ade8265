// Expansion factors, the critical-drop solver for gases and vapours, and the
// permanent pressure loss.
#pragma once

// Expansion factor Y (Y1 upstream taps, Y2 downstream taps) of the current
// record, for the gas and vapour equations.
double expansion_factor();

// Critical-drop sizing of the bore (calc_type 3) or the flow (calc_type 4)
// of a choked meter with a gas or vapour: exactly four passes.  show = 1 runs
// the limit checks.  Returns 1 on success, 0 when the inputs are refused or
// the result is not finite (results reset; the driver raises ERROR #1).
int size_critical_gas(int show);

// Permanent pressure loss at dp_max, inches of water.
double permanent_pressure_loss();
