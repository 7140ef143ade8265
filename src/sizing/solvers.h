// The bore, flow and differential-pressure solvers and the meter equation
// they balance.  Everything works on the record of the calculation in the
// program's internal units (flows in the unit of the flow equation, psia,
// inches of water, degrees Rankine, inches, lb/ft3, centipoise).
#pragma once

#include <cstdint>

#include "record/calculation_record.h"
#include "sizing/calculation.h"

// Fixed constants of the solvers.
inline constexpr int solver_max_passes = 200;
inline constexpr double beta_tolerance = 1e-6;        // bore solver, on beta
inline constexpr double sizing_value_tolerance = 1e-6; // flow and dP solvers, on S
inline constexpr double largest_beta = 0.99;
inline constexpr double largest_sizing_value = 1.1;   // S accepted in (0, 1.1)
inline constexpr double psi_to_inches_water = 27.72976; // choked liquid differential

// The three solvers.  The coefficient routines raise their errors into the
// calculation, and after a success the limit checks raise their warnings.
// Each returns 1 on success and 0 on failure; a failure resets the results
// of the record (reset_results) and leaves calculated at 0, and raises
// nothing itself: calculate adds ERROR #1.  A result that is not finite is a
// failure.
int size_bore(Calculation& c);
int size_flow(Calculation& c);
int size_dp(Calculation& c);

// Sm of the record.  First stores the quantity it is evaluated at:
// calc_type 0 dp_norm = (flow_norm / flow_max)^2 dp_max; 1 and 4 flow_norm =
// 1 / size_factor; 2 dp_norm = size_factor^2; 3 nothing.
double sizing_factor(CalcRecord& r);

// Pipe Reynolds number at flow q (the bore Reynolds number for the
// critical-drop calculations of gases and vapours).  0 when q <= 0.
double pipe_reynolds(const CalcRecord& r, double q);

// Starting beta of the bore iteration from size_factor; an entered
// coefficient (type 6) starts like prev_meter_type, the meter it was
// measured on.
double initial_beta(const CalcRecord& r, int prev_meter_type);

// Both first store f_drain = drain_hole_factor().  With K the product of the
// correction factors, exp_factor and disch_coef:
// beta that makes the meter equation pass size_factor,
double beta_from_sizing_factor(CalcRecord& r);
// and S = K beta^2 / sqrt(1 - beta^4) at the record's beta.
double flow_sizing_value(CalcRecord& r);

// Segmental orifice: dc = 0.98 pipe_id, beta = beta / 0.98 (the segment's
// beta), hs the height of the segment whose area ratio to the circle dc is
// beta^2.
void segment_geometry(CalcRecord& r);
