// The bore, flow and differential-pressure solvers and the meter equation
// they balance.  Everything works on the global calculation record in the
// program's internal units (flows in the unit of the flow equation, psia,
// inches of water, degrees Rankine, inches, lb/ft3, centipoise).
#pragma once

#include <cstdint>

// Fixed constants of the solvers.
inline constexpr int solver_max_passes = 200;
inline constexpr double beta_tolerance = 1e-6;        // bore solver, on beta
inline constexpr double sizing_value_tolerance = 1e-6; // flow and dP solvers, on S
inline constexpr double largest_beta = 0.99;
inline constexpr double largest_sizing_value = 1.1;   // S accepted in (0, 1.1)
inline constexpr double psi_to_inches_water = 27.72976; // choked liquid differential

// The three solvers.  show = 1 lets the coefficient routines raise their
// errors and runs the limit checks after a success.  Each returns 1 on
// success and 0 on failure; a failure resets the results of the record
// (record_reset_results) and leaves calculated at 0, and shows nothing: the
// sizing driver raises ERROR #1.  A result that is not finite is a failure.
int size_bore(int show);
int size_flow(int show);
int size_dp(int show);

// Sm of the current record.  First stores the quantity it is evaluated at:
// calc_type 0 dp_norm = (flow_norm / flow_max)^2 dp_max; 1 and 4 flow_norm =
// 1 / size_factor; 2 dp_norm = size_factor^2; 3 nothing.
double sizing_factor();

// Pipe Reynolds number at flow q (the bore Reynolds number for the
// critical-drop calculations of gases and vapours).  0 when q <= 0.
double pipe_reynolds(double q);

// Starting beta of the bore iteration from size_factor.
double initial_beta();

// Both first store f_drain = drain_hole_factor().  With K the product of the
// correction factors, exp_factor and disch_coef:
// beta that makes the meter equation pass size_factor,
double beta_from_sizing_factor();
// and S = K beta^2 / sqrt(1 - beta^4) at the record's beta.
double flow_sizing_value();

// Segmental orifice: dc = 0.98 pipe_id, beta = beta / 0.98 (the segment's
// beta), hs the height of the segment whose area ratio to the circle dc is
// beta^2.
void segment_geometry();
