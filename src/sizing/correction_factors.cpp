#include "sizing/correction_factors.h"

#include <cmath>

#include "config/reference_densities.h"
#include "record/calculation_record.h"

namespace {
constexpr double standard_gravity = 32.17405;   // ft/s2
constexpr double water_sg_density = 62.37;      // lb/ft3 of water for a specific gravity of 1
}  // namespace

void manometer_factor(CalcRecord& r) {
    if (r.use_manometer != 1) {
        r.f_manometer = 1.0;
        return;
    }
    // Mercury manometer with a seal fluid above it, corrected to standard gravity.
    r.f_manometer = std::sqrt((1.0 - r.seal_density / mercury_density(r.seal_temp)) * r.gravity_local / standard_gravity);
}

void water_vapor_factor(CalcRecord& r) {
    const bool on = r.use_water_vapor == 1 && r.water_vapor_p > 0.0 && r.flow_pressure > 0.0;
    // Dry-gas part of a gas saturated with water: Fwv = 1 - Pwv / Pf.
    r.f_water_vapor = on ? 1.0 - r.water_vapor_p / r.flow_pressure : 1.0;
}

double drain_hole_factor(const CalcRecord& r) {
    const double b = r.fad * r.beta;
    const double dd = r.pipe_id * r.fapd;
    if (r.use_drain_vent != 1 || !(b > 0.0)) return 1.0;
    // Drain/vent hole through the plate: Fdh = 1 + (dh / d)^2 sqrt(1 - b^4), d = Dd b.
    const double ratio = r.drain_hole_dia / (dd * b);
    return 1.0 + ratio * ratio * std::sqrt(1.0 - (b * b) * (b * b));
}

double sat_quality_factor(const CalcRecord& r) {
    const double x = r.quality_pct;
    if (r.use_quality == 1) {
        // Wet vapour: quality factor of the two-phase orifice relation (factor 1.26).
        return 1.0 / (1.26 * std::sqrt(r.flow_prop / r.base_prop) * (1.0 - x / 100.0) + x / 100.0);
    }
    if (r.use_sat_liquid == 1) {
        // Saturated liquid at zero quality: Fsat = 0.968 + 0.112 beta.
        if (x == 0.0) return 0.968 + 0.112 * r.beta;
        // flow_prop is a specific gravity in the SG equations and a density in
        // the density equations; D vap is a density in both.
        const bool sg = r.flow_equation == eq_liq_vol_sg_base || r.flow_equation == eq_liq_vol_sg_flow ||
                        r.flow_equation == eq_liquid_mass_sg;
        const double rho_l = sg ? r.flow_prop * water_sg_density : r.flow_prop;
        const double rho_m = rho_l / ((r.mw_or_vapor / rho_l - 1.0) * x / 100.0 + 1.0);
        const double q = rho_l / rho_m;
        // Flashing liquid: Fsat = 0.94 + 0.2 (rho_l / rho_m) - 0.01 (rho_l / rho_m)^2.
        return 0.94 + 0.2 * q - 0.01 * q * q;
    }
    return 1.0;
}
