// Correction factors of the meter equation.
#pragma once

#include "record/calculation_record.h"

// Sets f_manometer (Fm; 1.0 when the correction is off).
void manometer_factor(CalcRecord& r);
// Sets f_water_vapor (Fwv; 1.0 when off).
void water_vapor_factor(CalcRecord& r);
// Returns the drain/vent hole factor Fdh (1.0 when off).
double drain_hole_factor(const CalcRecord& r);
// Returns the saturated-liquid factor Fsat or the quality factor Fx.
double sat_quality_factor(const CalcRecord& r);
