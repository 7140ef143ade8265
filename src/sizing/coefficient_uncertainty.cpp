#include "sizing/coefficient_uncertainty.h"

#include "sizing/coefficient_standards.h"
#include "sizing/expansion_factors.h"

namespace {

// dp / p1 of a differential (inches of water) at the record's flowing
// pressure; with downstream taps the flowing pressure is p2 and p1 = p2 + dp.
double dp_over_p1(const CalcRecord& r, double dp) {
    return dp / expansion_inches_water_per_psi / tap_pressures(r, dp).p1;
}

}  // namespace

StatedUncertainty stated_uncertainty(const CalcRecord& r, IsoDevice device, double re_d, double dp) {
    StatedUncertainty u;
    u.c_pct = coefficient_uncertainty_pct(device, r.beta, r.pipe_id * mm_per_inch, re_d);
    if (!is_gas_equation(r.flow_equation)) {
        u.eps_pct = 0.0;  // a liquid: eps is 1, exactly
    } else if (r.flow_pressure > 0.0 && dp > 0.0) {
        u.eps_pct = expansibility_uncertainty_pct(device, r.beta, r.k_or_fp, dp_over_p1(r, dp));
    }
    return u;
}

CoefficientUncertainty iso_5167_uncertainty(const CalcRecord& r) {
    CoefficientUncertainty u;
    const std::optional<IsoDevice> device = iso_device_of(r);
    // A critical drop is no flow of ISO 5167 (a liquid's flashes).
    if (!device || is_critical_calc(r.calc_type)) return u;
    const StatedUncertainty s = stated_uncertainty(r, *device, r.reynolds, r.dp_norm);
    u.c_known = s.c_pct.has_value();
    u.c_pct = s.c_pct.value_or(0.0);
    u.y_known = is_gas_equation(r.flow_equation) && s.eps_pct.has_value();
    u.y_pct = u.y_known ? *s.eps_pct : 0.0;
    return u;
}
