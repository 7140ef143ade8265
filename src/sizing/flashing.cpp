#include "sizing/flashing.h"

#include <cmath>

#include "record/fixed_text.h"
#include "sizing/expansion_factors.h"

namespace {

constexpr int warning_flashing = 29;  // "Liquid vapor pressure is above the pressure in the"

// Compressed water stored water's molecular weight in the vapour-pressure
// field before it stored its saturation pressure there: in a tag saved then,
// the field says nothing of the vapour pressure.
constexpr double water_molecular_weight = 18.01534;
bool older_compressed_water(const CalcRecord& r) {
    return r.mw_or_vapor == water_molecular_weight && text_of(r.fluid_name) == "WATER";
}

}  // namespace

double downstream_pressure(const CalcRecord& r) { return tap_pressures(r, r.dp_max).p2; }

std::optional<CalcMessage> flashing_warning(const CalcRecord& r) {
    if (!is_liquid_equation(r.flow_equation) || is_critical_calc(r.calc_type) || r.use_sat_liquid == 1)
        return std::nullopt;
    const double pv = r.mw_or_vapor;
    if (!(pv > 0.0) || !std::isfinite(pv) || older_compressed_water(r)) return std::nullopt;  // not known
    const double p2 = downstream_pressure(r);
    if (!(p2 < pv)) return std::nullopt;
    return calc_warning(warning_flashing, {pv, p2});
}
