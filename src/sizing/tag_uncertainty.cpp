#include "sizing/tag_uncertainty.h"

#include <cmath>

#include "sizing/coefficient_standards.h"

namespace {

constexpr double mm_per_inch = 25.4;
constexpr double inches_water_per_psi = 27.73;  // as in the expansion factor

// dp / p1 of a differential (inches of water) at the record's flowing
// pressure; with downstream taps the flowing pressure is p2 and p1 = p2 + dp.
double dp_over_p1(const CalcRecord& r, double dp) {
    const double dp_psi = dp / inches_water_per_psi;
    const double p1 = r.fluid_tap == 0 ? r.flow_pressure : r.flow_pressure + dp_psi;
    return dp_psi / p1;
}

}  // namespace

std::optional<IsoDevice> iso_device_of(const CalcRecord& r) {
    if (r.meter_type == meter_orifice && iso_5167_2003_plate(r)) return IsoDevice::orifice_plate;
    return std::nullopt;
}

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

TagUncertainty tag_uncertainty(const CalcRecord& r, const UncertaintySettings& s) {
    TagUncertainty t;
    const std::optional<IsoDevice> device = iso_device_of(r);
    if (!device) return t;
    t.device = *device;
    t.status = TagUncertaintyStatus::not_stated;
    const double re_max = r.flow_norm > 0.0 ? r.reynolds * r.flow_max / r.flow_norm : r.reynolds;
    const struct {
        OperatingPointUncertainty& point;
        double re_d, dp;
    } points[] = {{t.normal, r.reynolds, r.dp_norm}, {t.maximum, re_max, r.dp_max}};
    for (const auto& p : points) {
        const StatedUncertainty u = stated_uncertainty(r, *device, p.re_d, p.dp);
        if (!u.c_pct || !u.eps_pct || !std::isfinite(p.re_d)) return t;
        const InputUncertainties inputs = {s.bore_pct, s.pipe_pct, percent_of_reading(s.dp_span_pct, r.dp_max, p.dp),
                                           s.density_pct};
        p.point = {p.re_d, p.dp, *u.c_pct, *u.eps_pct, flow_uncertainty(r.beta, *u.c_pct, *u.eps_pct, inputs)};
    }
    t.status = TagUncertaintyStatus::given;
    return t;
}
