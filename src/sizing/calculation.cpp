// The calculation chosen by calc_type.
#include "sizing/calculation.h"

#include "record/calc_record.h"
#include "sizing/expansion_factors.h"
#include "sizing/solvers.h"

namespace {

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

void update_quadrant_radius() {
    CalcRecord& r = calc_record;
    if (r.meter_type != meter_orifice || r.meter_style != orifice_quadrant) return;
    const double beta = r.pipe_id > 0.0 ? r.bore / r.pipe_id : 0.0;
    const double b4 = beta * beta * beta * beta;
    r.k0_or_quad_r = beta > 0.0 && beta < 1.0 ? r.bore * (0.734 / (1.0 - b4) - 0.638) : 0.0;
}
