// Expansion factors, the critical-drop solver for gases and vapours, and the
// permanent pressure loss.
#pragma once

#include "record/calculation_record.h"
#include "sizing/calculation.h"

// Inches of water in one psi, as the expansion factors convert the
// differential against the flowing pressure.
inline constexpr double expansion_inches_water_per_psi = 27.73;

// The pressures on the two sides of the meter at a differential dp (inches
// of water), psia: the flowing pressure is p1 when it is taken at the
// upstream tap and p2 when it is taken at the downstream one.
struct TapPressures {
    double p1, p2;
};
TapPressures tap_pressures(const CalcRecord& r, double dp);

// Expansion factor Y (Y1 upstream taps, Y2 downstream taps) of the record,
// for the gas and vapour equations.  An entered coefficient (type 6) takes
// the orifice form when prev_meter_type, the meter it was measured on, is an
// orifice plate.
double expansion_factor(const CalcRecord& r, int prev_meter_type);

// Critical-drop sizing of the bore (calc_type 3) or the flow (calc_type 4)
// of a choked meter with a gas or vapour: exactly four passes, then the
// limit checks.  Returns 1 on success, 0 when the inputs are refused or the
// result is not finite (results reset; calculate adds ERROR #1).
int size_critical_gas(Calculation& c);

// Critical pressure ratio of an ideal gas, (2 / (k + 1))^(k / (k - 1)); 0 for
// k up to 1 (or a k that gives no finite ratio).
double critical_pressure_ratio(double k);

// Critical drop of a gas or vapour: the highest downstream pressure (psia)
// at which the flow stays critical, Pf Ftp (2 / (k + 1))^(k / (k - 1)); 0 when
// it is not a number.
double critical_downstream_pressure(const CalcRecord& r);

// Permanent pressure loss at dp_max, inches of water.
double permanent_pressure_loss(const CalcRecord& r);
