// The calculation chosen by calc_type: the solver for the type and the
// fluid, the geometric beta and operating point shown with the results, and
// the quadrant edge radius that goes with the bore.
#pragma once

#include "record/calculation_record.h"
#include "sizing/calc_messages.h"
#include "sizing/calculate.h"

// One calculation in progress: the record it works on, what it reads beyond
// the record, and the messages raised so far.  Every solver and every part
// of the engine that raises a message works through one.
struct Calculation {
    CalcRecord& record;
    const CalcContext& context;
    CalcMessages& messages;

    void warn(const CalcMessage& m) { messages.push_back(m); }
    void warn(int number) { messages.push_back(calc_warning(number)); }
    void error(int number) { messages.push_back(calc_error(number)); }
};

// Runs the solver of calc_type: the bore, flow or dP solver, or for a
// critical drop the choked-flow solver of a gas or vapour (a liquid's
// critical drop is sized by the bore or flow solver at its flashing
// differential).  A failure raises nothing itself: calculate adds ERROR #1.
Solution solve_calculation(Calculation& c);

// Bore over pipe I.D. (beta at the reference temperature); 0 while the pipe
// I.D. is not known (0) or the ratio is no number.
double diameter_ratio(const CalcRecord& r);

// The operating point in percent of the maximum: normal over maximum flow for
// the bore calculation, the square root of normal over maximum differential
// for the others.  NaN when the ratio cannot be formed (no maximum, or a
// normal flow above the maximum).
double operating_point_pct(const CalcRecord& r);

// Quadrant-edged orifice: the edge radius that goes with the bore,
// r = d (0.734 / (1 - beta^4) - 0.638), from the geometric beta of the bore
// and pipe at the reference temperature (0 without a bore).  Other meters
// keep k0_or_quad_r as it is.
void update_quadrant_radius(CalcRecord& r);
