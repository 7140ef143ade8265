/*
 * Works out the flow uncertainty of a calculated record at its normal and maximum operating
 * points, marking it given only when both points have stated uncertainties.
 */
#include "sizing/tag_uncertainty.h"

#include <cmath>

#include "sizing/coefficient_standards.h"

TagUncertainty tag_uncertainty(const CalcRecord& r, const UncertaintySettings& s) {
    TagUncertainty t;
    const std::optional<IsoDevice> device = iso_device_of(r);
    if (!device) return t;
    t.device = *device;
    t.status = TagUncertaintyStatus::not_stated;
    // A liquid's critical drop flashes: no flow of ISO 5167, which needs it single-phase.
    if (is_critical_calc(r.calc_type)) return t;
    // Reynolds number scales with flow: 80000 at a normal flow of 80 becomes 100000 at a maximum
    // of 100. The test avoids dividing by zero.
    const double re_max = r.flow_norm > 0.0 ? r.reynolds * r.flow_max / r.flow_norm : r.reynolds;
    const struct {
        OperatingPointUncertainty& point;
        double re_d, dp;
    } points[] = {{t.normal, r.reynolds, r.dp_norm}, {t.maximum, re_max, r.dp_max}};
    for (const auto& p : points) {
        const StatedUncertainty u = stated_uncertainty(r, *device, p.re_d, p.dp);
        // A failure at the maximum point leaves the normal one already filled, so status decides
        // whether either may be used.
        if (!u.c_pct || !u.eps_pct || !std::isfinite(p.re_d)) return t;
        const InputUncertainties inputs = {s.bore_pct, s.pipe_pct, percent_of_reading(s.dp_span_pct, r.dp_max, p.dp),
                                           s.density_pct};
        p.point = {p.re_d, p.dp, *u.c_pct, *u.eps_pct, flow_uncertainty(r.beta, *u.c_pct, *u.eps_pct, inputs)};
    }
    t.status = TagUncertaintyStatus::given;
    return t;
}
