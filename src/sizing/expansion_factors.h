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

// Critical pressure ratio of an ideal gas, (2 / (k + 1))^(k / (k - 1)); 0 for
// k up to 1 (or a k that gives no finite ratio).
double critical_pressure_ratio(double k);

// Critical drop of a gas or vapour: the highest downstream pressure (psia)
// at which the flow stays critical, Pf Ftp (2 / (k + 1))^(k / (k - 1)); 0 when
// it is not a number.
double critical_downstream_pressure();

// Permanent pressure loss at dp_max, inches of water.
double permanent_pressure_loss();
