// The calculation chosen by calc_type, and the one entry point of the engine.
#include "sizing/calculation.h"

#include <cmath>

#include "sizing/expansion_factors.h"
#include "sizing/flashing.h"
#include "sizing/solvers.h"

namespace {

// Any solver result other than 1 counts as a failure.
Solution solution_of(int solver_result) { return solver_result == 1 ? Solution::solved : Solution::failed; }

}  // namespace

Solution solve_calculation(Calculation& c) {
    const CalcRecord& r = c.record;
    const bool liquid = !is_gas_equation(r.flow_equation);
    switch (r.calc_type) {
    case calc_bore: return solution_of(size_bore(c));
    case calc_flow: return solution_of(size_flow(c));
    case calc_dp: return solution_of(size_dp(c));
    case calc_crit_bore: return solution_of(liquid ? size_bore(c) : size_critical_gas(c));
    case calc_crit_flow: return solution_of(liquid ? size_flow(c) : size_critical_gas(c));
    default: return Solution::no_solver;
    }
}

CalcOutcome calculate(CalcRecord& record, const CalcContext& context) {
    CalcOutcome outcome;
    InputCheck check = validate_inputs(record);
    if (!check.passed()) {
        outcome.solution = Solution::refused;
        outcome.input_error = check.error;
        outcome.fields = std::move(check.fields);
        outcome.messages.push_back(calc_error(check.error));
        return outcome;
    }
    // The results no longer belong to the inputs until the solver says so.
    record.calculated = 0;
    Calculation c{record, context, outcome.messages};
    outcome.solution = solve_calculation(c);
    // The one place a failed solution is reported.
    if (outcome.solution == Solution::failed) c.error(1);
    // A liquid that flashes in the meter, after the meter's own limits.
    if (outcome.solution == Solution::solved)
        if (const auto flashing = flashing_warning(record)) c.warn(*flashing);
    // A solution that failed part-way may leave an intermediate that is not
    // a number (a choked meter's Ftp for a beta far above 1); no such value
    // stays in the record.
    clear_non_finite_reals(record);
    update_quadrant_radius(record);
    return outcome;
}

double diameter_ratio(const CalcRecord& r) {
    if (!(r.pipe_id > 0.0)) return 0.0;
    const double b = r.bore / r.pipe_id;
    return std::isfinite(b) ? b : 0.0;
}

double operating_point_pct(const CalcRecord& r) {
    if (r.calc_type == calc_bore) {
        if (r.flow_max != 0.0 && r.flow_norm <= r.flow_max) return r.flow_norm / r.flow_max * 100.0;
    } else if (r.dp_max != 0.0) {
        return std::sqrt(r.dp_norm / r.dp_max) * 100.0;
    }
    return NAN;
}

void update_quadrant_radius(CalcRecord& r) {
    if (r.meter_type != meter_orifice || r.meter_style != orifice_quadrant) return;
    const double beta = diameter_ratio(r);
    const double b4 = beta * beta * beta * beta;
    r.k0_or_quad_r = beta > 0.0 && beta < 1.0 ? r.bore * (0.734 / (1.0 - b4) - 0.638) : 0.0;
}
