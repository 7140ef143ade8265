// The sizing factor and pipe Reynolds number of the gas PVT base equation,
// written out independently of the engine, for tests that check a solution
// by direct substitution.
#pragma once

#include <cmath>

#include "record/calculation_record.h"

// Sm at flow q (scfh) and differential dp (in. wc).
inline double gas_pvt_base_sm(const CalcRecord& r, double q, double dp) {
    const double g = r.mw_or_vapor / 28.9625;
    const double df = r.pipe_id * r.fapd;
    return q * r.base_pressure * std::sqrt(g * r.flow_temp * r.flow_prop) /
           (218.4834 * df * df * std::sqrt(dp * r.flow_pressure * r.dp_ref_factor) * r.base_temp * r.base_prop);
}

// ReD at flow q (scfh).
inline double gas_pvt_base_reynolds(const CalcRecord& r, double q) {
    const double g = r.mw_or_vapor / 28.9625;
    return g * r.base_pressure * 3724.2 * q / (r.base_temp * r.base_prop * r.viscosity * 218.4834 * r.fapd * r.pipe_id);
}
