#include "sizing/flashing.h"

#include <cmath>

#include "record/fixed_text.h"
#include "sizing/solvers.h"

namespace {

constexpr int warning_flashing = 29;  // "Liquid vapor pressure is above the pressure in the"
constexpr int16_t tap_upstream = 0;

// Flow equations 6 to 11: liquid volume and liquid mass.
bool liquid_equation(int eq) { return eq >= eq_liq_vol_sg_base && eq <= eq_liq_mass_density; }

// Compressed water stored water's molecular weight in the vapour-pressure
// field before it stored its saturation pressure there: in a tag saved then,
// the field says nothing of the vapour pressure.
constexpr double water_molecular_weight = 18.01534;
bool older_compressed_water(const CalcRecord& r) {
    return r.mw_or_vapor == water_molecular_weight && text_of(r.fluid_name) == "WATER";
}

}  // namespace

double downstream_pressure(const CalcRecord& r) {
    if (r.fluid_tap != tap_upstream) return r.flow_pressure;
    return r.flow_pressure - r.dp_max / psi_to_inches_water;
}

std::optional<CalcMessage> flashing_warning(const CalcRecord& r) {
    if (!liquid_equation(r.flow_equation) || is_critical_calc(r.calc_type) || r.use_sat_liquid == 1)
        return std::nullopt;
    const double pv = r.mw_or_vapor;
    if (!(pv > 0.0) || !std::isfinite(pv) || older_compressed_water(r)) return std::nullopt;  // not known
    const double p2 = downstream_pressure(r);
    if (!(p2 < pv)) return std::nullopt;
    return calc_warning(warning_flashing, {pv, p2});
}
