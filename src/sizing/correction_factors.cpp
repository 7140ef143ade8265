#include "sizing/correction_factors.h"

#include "record/calc_record.h"

// Interim: the factors land in the next commit.
void manometer_factor() { calc_record.f_manometer = 1.0; }
void water_vapor_factor() { calc_record.f_water_vapor = 1.0; }
double drain_hole_factor() { return 1.0; }
double sat_quality_factor() { return 1.0; }
void manometer_dialog() {}
void water_vapor_dialog() {}
double drain_hole_dialog() { return 0.0; }
