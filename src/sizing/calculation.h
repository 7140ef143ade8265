// The calculation chosen by calc_type: the solver for the type and the
// fluid, the geometric beta and operating point shown with the results, and
// the quadrant edge radius that goes with the bore.
#pragma once

// How a calculation ended: the solver succeeded or failed, or the calc_type
// (outside 0..4, from a damaged file) has no solver and nothing was run.
enum class Solution { solved, failed, no_solver };

// Runs the solver of calc_type: the bore, flow or dP solver, or for a
// critical drop the choked-flow solver of a gas or vapour (a liquid's
// critical drop is sized by the bore or flow solver at its flashing
// differential).  show = 1 as for the solvers; a failure shows nothing.
Solution solve_calculation(int show);

// Bore over pipe I.D. (beta at the reference temperature); 0 while the pipe
// I.D. is not known (0) or the ratio is no number.
double diameter_ratio();

// The operating point in percent of the maximum: normal over maximum flow for
// the bore calculation, the square root of normal over maximum differential
// for the others.  NaN when the ratio cannot be formed (no maximum, or a
// normal flow above the maximum).
double operating_point_pct();

// Quadrant-edged orifice: the edge radius that goes with the bore,
// r = d (0.734 / (1 - beta^4) - 0.638), from the geometric beta of the bore
// and pipe at the reference temperature (0 without a bore).  Other meters
// keep k0_or_quad_r as it is.
void update_quadrant_radius();
