// The calculation chosen by calc_type.
#include "sizing/calculation.h"

#include <cmath>

#include "record/calc_record.h"
#include "sizing/expansion_factors.h"
#include "sizing/solvers.h"

namespace {

// Any solver result other than 1 counts as a failure.
Solution solution_of(int solver_result) { return solver_result == 1 ? Solution::solved : Solution::failed; }

}  // namespace

Solution solve_calculation(int show) {
    const CalcRecord& r = calc_record;
    const bool liquid = !is_gas_equation(r.flow_equation);
    switch (r.calc_type) {
    case calc_bore: return solution_of(size_bore(show));
    case calc_flow: return solution_of(size_flow(show));
    case calc_dp: return solution_of(size_dp(show));
    case calc_crit_bore: return solution_of(liquid ? size_bore(show) : size_critical_gas(show));
    case calc_crit_flow: return solution_of(liquid ? size_flow(show) : size_critical_gas(show));
    default: return Solution::no_solver;
    }
}

double diameter_ratio() {
    const CalcRecord& r = calc_record;
    // Written as a negation so that a NaN pipe diameter also gives 0.
    if (!(r.pipe_id > 0.0)) return 0.0;
    const double b = r.bore / r.pipe_id;
    return std::isfinite(b) ? b : 0.0;
}

double operating_point_pct() {
    const CalcRecord& r = calc_record;
    // A normal flow of 70 against a maximum of 100 gives 70; for the other types a differential of
    // 25 against 100 gives 50, as flow goes with its square root.
    if (r.calc_type == calc_bore) {
        if (r.flow_max != 0.0 && r.flow_norm <= r.flow_max) return r.flow_norm / r.flow_max * 100.0;
    } else if (r.dp_max != 0.0) {
        return std::sqrt(r.dp_norm / r.dp_max) * 100.0;
    }
    return NAN;
}

void update_quadrant_radius() {
    CalcRecord& r = calc_record;
    if (r.meter_type != meter_orifice || r.meter_style != orifice_quadrant) return;
    const double beta = diameter_ratio();
    const double b4 = beta * beta * beta * beta;
    // For a bore of 2 in a pipe of 4, beta is 0.5 and b4 0.0625, so the radius is 2 * (0.78293 -
    // 0.638), about 0.29. The limit below 1 keeps the divisor above zero.
    r.k0_or_quad_r = beta > 0.0 && beta < 1.0 ? r.bore * (0.734 / (1.0 - b4) - 0.638) : 0.0;
}
