// The Calculate command.
#include "sizing/sizing_driver.h"

#include <cmath>

#include "record/calc_record.h"
#include "shell/main_screen_redraw.h"
#include "sizing/expansion_factors.h"
#include "sizing/solvers.h"

namespace {

// Quadrant-edged orifice: the edge radius that goes with the bore,
// r = d (0.734 / (1 - beta^4) - 0.638), from the geometric beta of the
// bore and pipe at the reference temperature.
void update_quadrant_radius() {
    CalcRecord& r = calc_record;
    if (r.meter_type != meter_orifice || r.meter_style != 6) return;
    const double beta = r.pipe_id > 0.0 ? r.bore / r.pipe_id : 0.0;
    const double b4 = beta * beta * beta * beta;
    r.k0_or_quad_r = beta > 0.0 && beta < 1.0 ? r.bore * (0.734 / (1.0 - b4) - 0.638) : 0.0;
}

void dispatch_solver() {
    const CalcRecord& r = calc_record;
    const bool liquid = !is_gas_equation(r.flow_equation);
    switch (r.calc_type) {
    case calc_bore: size_bore(1); break;
    case calc_flow: size_flow(1); break;
    case calc_dp: size_dp(1); break;
    case calc_crit_bore:
        if (liquid) size_bore(1);
        else size_critical_gas(1);
        break;
    case calc_crit_flow:
        if (liquid) size_flow(1);
        else size_critical_gas(1);
        break;
    default: break;
    }
}

}  // namespace

void run_calculation() {
    if (validate_inputs() == 0) return;  // the highlighted values stay on the screen
    calc_record.calculated = 0;
    saved_flag = 0;
    dispatch_solver();
    // A solution that failed part-way may leave an intermediate that is not
    // a number (a choked meter's Ftp for a beta far above 1); no such value
    // stays in the record or reaches the screen.
    clear_non_finite_reals(calc_record);
    calc_since_print = 1;
    update_quadrant_radius();
    redraw_main_screen();
}
