// The bore, flow and differential-pressure solvers: fixed-point iterations of
// the discharge coefficient, the expansion factor and beta (or the sizing
// value S) until the meter equation balances.
#include "sizing/solvers.h"

#include <cmath>

#include "numeric/finite.h"
#include "numeric/rounding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/materials.h"
#include "sizing/coefficient_standards.h"
#include "sizing/correction_factors.h"
#include "sizing/discharge_coefficients.h"
#include "sizing/expansion.h"
#include "sizing/expansion_factors.h"
#include "sizing/limits.h"

namespace {

constexpr double dp_ref_68f = 527.67;  // deg R
constexpr double dp_ref_60f = 519.67;  // deg R

enum class Solver { bore, flow, dp };

double square(double x) { return x * x; }

bool is_segmental_orifice(const CalcRecord& r) { return r.meter_type == meter_orifice && r.meter_style == 2; }

// Meter types whose coefficient is computed here; 6 and 10 carry an entered
// coefficient and 11 and 12 the fixed one set when the meter was chosen.
bool coefficient_is_computed(const CalcRecord& r) {
    const int t = r.meter_type;
    return (t >= meter_orifice && t <= meter_lo_loss) || (t >= meter_crit_nozzle_7 && t <= meter_crit_orifice_9);
}

double expansion_or_one(const Calculation& c) {
    return is_gas_equation(c.record.flow_equation) ? expansion_factor(c.record, c.context.prev_meter_type) : 1.0;
}

// Differential at which a liquid flashes: Pf - Pv, in inches of water.
void set_choked_liquid_differential(CalcRecord& r) {
    r.dp_max = (r.flow_pressure - r.mw_or_vapor) * psi_to_inches_water;
    r.dp_norm = r.dp_max;
}

// Every value a solution leaves in the record must be a number.
bool results_finite(const CalcRecord& r) {
    if (is_segmental_orifice(r) && !all_finite(r.hs, r.dc)) return false;
    return all_finite(r.fad, r.fapd, r.f_drain, r.f_water_vapor, r.f_sat_quality, r.f_manometer, r.size_factor,
                      r.reynolds, r.exp_factor, r.disch_coef, r.beta, r.bore, r.flow_max, r.flow_norm, r.dp_max,
                      r.dp_norm);
}

void stamp_calculation(const Calculation& c) {
    CalcRecord& r = c.record;
    set_text(r.calc_by, c.context.user_name);
    set_text(r.calc_date, text_of(r.date_text));
    // An empty data-sheet material takes the name of the calculation's material.
    if (r.ds_element_mat[0] == '\0') material_name(r.ds_element_mat, sizeof r.ds_element_mat, r.meter_mat, 0);
    if (r.ds_pipe_mat[0] == '\0') material_name(r.ds_pipe_mat, sizeof r.ds_pipe_mat, r.pipe_mat, 0);
}

// A failed solution leaves no result behind; calculate() adds ERROR #1.
int solver_failure(CalcRecord& r) {
    reset_results(r);
    r.calculated = 0;
    return 0;
}

int solver_success(Calculation& c) {
    c.record.calculated = 1;
    check_limits(c);
    return 1;
}

// Warnings on the d/p reference temperature, the k default, and the thermal
// expansion and correction factors every solver starts from.
void prepare(Calculation& c, Solver solver) {
    CalcRecord& r = c.record;
    // The reference temperature is compared at two decimals, so a value
    // converted from another temperature scale is not taken for a different one.
    const double ref = round_to(r.dp_ref_temp, 2);
    if (solver == Solver::bore) r.dp_ref_temp = ref;
    // Stolz and the ISO 5167 choices take the differential at 68 deg F, the
    // other codes at 60 deg F, except code 4 of the integral orifice in a bore
    // calculation.
    const bool wants_68f = expects_68f_reference(r);
    if (wants_68f && ref != dp_ref_68f) c.warn(16);
    const bool standard_wants_60f = !wants_68f && (solver != Solver::bore || r.standard != standard_ifoa);
    if (ref != dp_ref_60f && standard_wants_60f) c.warn(15);
    if (r.k_or_fp == 0.0) r.k_or_fp = 1.0;
    if (solver == Solver::bore) {
        r.beta = 0.0;
        r.bore = 0.0;
        r.f_sat_quality = sat_quality_factor(r);
    }
    update_expansion_factors(c);
    water_vapor_factor(r);
    manometer_factor(r);
    if (solver != Solver::bore) {
        // The segment of the entered bore, from its beta at the reference
        // temperature: the same basis the bore solver sizes it on.
        if (is_segmental_orifice(r) && r.calc_type != calc_bore) {
            r.beta = r.bore / r.pipe_id;
            segment_geometry(r);
        }
        r.beta = r.fad * r.bore / (r.pipe_id * r.fapd);  // beta at flowing temperature
        r.f_sat_quality = sat_quality_factor(r);
    }
}

}  // namespace

int size_bore(Calculation& c) {
    CalcRecord& r = c.record;
    prepare(c, Solver::bore);
    if (r.calc_type == calc_crit_bore) {
        set_choked_liquid_differential(r);
        r.flow_norm = r.flow_max;
    }
    r.size_factor = sizing_factor(r);
    // The meter passes Sm only with 0 < Sm < 1.
    if (!(r.size_factor > 0.0 && r.size_factor < 1.0)) return solver_failure(r);
    r.reynolds = pipe_reynolds(r, r.flow_norm);
    r.beta = initial_beta(r, c.context.prev_meter_type);

    double previous = 1.0;
    int n = 0;
    // At least one pass, so that the coefficients always belong to the result.
    while ((n == 0 || std::fabs(previous - r.beta) > beta_tolerance) && n < solver_max_passes) {
        previous = r.beta;
        r.exp_factor = expansion_or_one(c);
        if (coefficient_is_computed(r)) r.disch_coef = discharge_coefficient(r, c.messages);
        if (!(r.disch_coef > 0.0)) return solver_failure(r);
        // Fsat of a saturated liquid without vapour depends on beta.
        if (r.use_sat_liquid == 1 && r.quality_pct == 0.0) r.f_sat_quality = sat_quality_factor(r);
        r.beta = beta_from_sizing_factor(r);
        ++n;
        if (previous > largest_beta || !std::isfinite(r.beta)) return solver_failure(r);
    }
    // The limit is on the passes: a solution that needs all of them fails,
    // even when the last one lands within the tolerance.
    if (n == solver_max_passes) return solver_failure(r);

    r.beta = r.beta * r.fapd / r.fad;  // from flowing to reference temperature
    r.bore = r.pipe_id * r.beta;
    r.size_factor = r.size_factor / r.f_water_vapor;
    if (is_segmental_orifice(r)) segment_geometry(r);
    if (!results_finite(r)) return solver_failure(r);
    stamp_calculation(c);
    return solver_success(c);
}

int size_flow(Calculation& c) {
    CalcRecord& r = c.record;
    prepare(c, Solver::flow);
    if (r.calc_type == calc_crit_flow) set_choked_liquid_differential(r);
    if (coefficient_is_computed(r)) r.disch_coef = r.meter_type == meter_orifice ? 0.6 : 0.95;
    // Y depends on beta and the differential only: once for the solution.
    r.exp_factor = expansion_or_one(c);
    double s = flow_sizing_value(r);
    r.size_factor = s;

    double previous = 1.0;
    int n = 0;
    bool in_range = true;
    // At least one pass: a starting S that happens to lie within the tolerance
    // of the starting previous value would otherwise leave the flow unsolved.
    while ((n == 0 || std::fabs(previous - s) > sizing_value_tolerance) && n < solver_max_passes) {
        in_range = s > 0.0 && s < largest_sizing_value;
        if (!in_range) break;
        // sizing_factor evaluates Sm at the flow 1 / S: its inverse is the
        // flow at which the meter passes S.
        r.flow_norm = 1.0 / sizing_factor(r);
        r.reynolds = pipe_reynolds(r, r.flow_norm);
        if (coefficient_is_computed(r)) r.disch_coef = discharge_coefficient(r, c.messages);
        previous = s;
        s = flow_sizing_value(r);
        r.size_factor = s;
        ++n;
    }
    // A solution that needs all the passes fails, like one that never settles.
    const bool converged = in_range && n < solver_max_passes;

    int result = 0;
    if (converged) {
        r.flow_max = std::sqrt(r.dp_max / r.dp_norm) * r.flow_norm;
        result = results_finite(r) && r.flow_norm > 0.0 ? solver_success(c) : solver_failure(r);
    } else {
        result = solver_failure(r);
    }
    stamp_calculation(c);
    return result;
}

int size_dp(Calculation& c) {
    CalcRecord& r = c.record;
    prepare(c, Solver::dp);
    r.exp_factor = expansion_or_one(c);
    r.reynolds = pipe_reynolds(r, r.flow_norm);
    // Beta and the Reynolds number are fixed: the coefficient is computed once.
    if (coefficient_is_computed(r)) r.disch_coef = discharge_coefficient(r, c.messages);
    double s = flow_sizing_value(r);
    r.size_factor = s;
    // sizing_factor evaluates Sm at the differential S^2; Sm^2 is the
    // differential at which the meter passes S.
    r.dp_norm = square(sizing_factor(r));

    double previous = 0.0;
    int n = 0;
    bool in_range = true;
    while ((n == 0 || std::fabs(s - previous) > sizing_value_tolerance) && n < solver_max_passes) {
        in_range = s > 0.0 && s < largest_sizing_value;
        if (!in_range) break;
        ++n;
        previous = s;
        r.dp_norm = square(sizing_factor(r));
        r.exp_factor = expansion_or_one(c);  // Y depends on the differential
        s = flow_sizing_value(r);
        r.size_factor = s;
    }
    // A solution that needs all the passes fails, like one that never settles.
    const bool converged = in_range && n < solver_max_passes;

    int result = 0;
    if (converged) {
        r.dp_norm = square(sizing_factor(r));
        r.dp_max = square(r.flow_max / r.flow_norm) * r.dp_norm;
        result = results_finite(r) && r.dp_norm > 0.0 ? solver_success(c) : solver_failure(r);
    } else {
        result = solver_failure(r);
    }
    stamp_calculation(c);
    return result;
}
