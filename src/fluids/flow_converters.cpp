#include "fluids/flow_converters.h"

#include <array>
#include <cmath>

#include "config/reference_densities.h"
#include "fluids/flow_equations.h"
#include "record/calculation_record.h"
#include "sizing/expansion.h"

namespace {

constexpr double rankine_60f = 519.67;
constexpr double gas_constant = 10.73151;         // psia ft3 / (lbmol deg R)
constexpr double bpd_per_gpm = 34.28571429;       // US barrels per day in one US gallon per minute
constexpr double water_lbh_per_gpm = 500.2296054;  // lb/h of one US gpm of water at 60 deg F

// Rescales both flows from the old flow category to the new one.  Each
// category's "mass per unit flow" turns its flow into lb/h; a category that
// needs a density (or gravity) that is 0 or not finite cannot be converted,
// and both flows become 0.
void rescale_flows(CalcRecord& r, int old_category, int new_category, double old_mass_per_unit,
                   double new_mass_per_unit) {
    if (old_category == new_category) return;
    const bool usable = old_mass_per_unit > 0.0 && new_mass_per_unit > 0.0 &&
                        std::isfinite(old_mass_per_unit) && std::isfinite(new_mass_per_unit);
    if (!usable) {
        r.flow_max = 0.0;
        r.flow_norm = 0.0;
        return;
    }
    const double ratio = old_mass_per_unit / new_mass_per_unit;
    r.flow_max *= ratio;
    r.flow_norm *= ratio;
}

// lb/h per unit of liquid flow of category 3 (bbl/d at base), 4 (gpm flowing)
// or 5 (lb/h), for specific gravities sgb and sgf relative to water at 60 deg F.
double liquid_mass_per_unit(int category, double sgb, double sgf) {
    switch (category) {
    case 3: return sgb * water_lbh_per_gpm / bpd_per_gpm;
    case 4: return sgf * water_lbh_per_gpm;
    default: return 1.0;
    }
}

// Ideal-gas density with compressibility (gas_density); 0 when a value it
// divides by is not positive.
double pvt_density(double mw, double P, double Z, double T) {
    if (P <= 0.0 || Z <= 0.0 || T <= 0.0) return 0.0;
    const double rho = gas_density(mw, P, Z, T);
    return std::isfinite(rho) ? rho : 0.0;
}

struct GasDensities {
    double base;
    double flowing;
};

// Base and flowing densities described by a gas or vapour equation.  PVT
// equations without a base compressibility take Zb as 1.0 (ideal gas at base
// conditions); density equations at flowing conditions carry Df to base
// conditions by the ideal-gas law.
GasDensities old_gas_densities(const CalcRecord& r, int eq) {
    const double mw = r.mw_or_vapor;
    const double flowing_pvt = pvt_density(mw, r.flow_pressure, r.flow_prop, r.flow_temp);
    switch (eq) {
    case eq_gas_vol_pvt_base:
        return {pvt_density(mw, r.base_pressure, r.base_prop, r.base_temp), flowing_pvt};
    case eq_gas_vol_dens_base:
        return {r.base_prop, r.flow_prop};
    case eq_gas_vol_pvt_flow:
    case eq_vapor_mass_pvt:
        return {pvt_density(mw, r.base_pressure, 1.0, r.base_temp), flowing_pvt};
    default: {  // density at flowing conditions
        const bool scalable = r.flow_pressure > 0.0 && r.base_temp > 0.0;
        const double base =
            scalable ? r.flow_prop * r.base_pressure * r.flow_temp / (r.flow_pressure * r.base_temp) : 0.0;
        return {base, r.flow_prop};
    }
    }
}

double gas_mass_per_unit(int category, const GasDensities& rho) {
    switch (category) {
    case 0: return rho.base;
    case 1: return rho.flowing;
    default: return 1.0;
    }
}

}  // namespace

double water_density_60f() { return water_density(rankine_60f); }

void convert_liquid_flows(CalcRecord& r, int old_eq) {
    const int new_eq = r.flow_equation;
    if (is_gas_equation(old_eq)) {
        reset_fluid(r);
    } else if (is_liquid_equation(old_eq) && is_liquid_equation(new_eq)) {
        const double rho_w = water_density_60f();
        // The two fluid fields change meaning between density and gravity.
        if (equation_uses(new_eq, FluidBasis::sg) && equation_uses(old_eq, FluidBasis::density)) {
            r.base_prop /= rho_w;
            r.flow_prop /= rho_w;
        } else if (equation_uses(new_eq, FluidBasis::density) && equation_uses(old_eq, FluidBasis::sg)) {
            r.base_prop *= rho_w;
            r.flow_prop *= rho_w;
        }
        const bool sg = equation_uses(new_eq, FluidBasis::sg);
        const double sgb = sg ? r.base_prop : r.base_prop / rho_w;
        const double sgf = sg ? r.flow_prop : r.flow_prop / rho_w;
        const int old_cat = flow_category(old_eq);
        const int new_cat = flow_category(new_eq);
        rescale_flows(r, old_cat, new_cat, liquid_mass_per_unit(old_cat, sgb, sgf),
                      liquid_mass_per_unit(new_cat, sgb, sgf));
    }
    r.calculated = 0;
}

void convert_gas_flows(CalcRecord& r, int old_eq) {
    const int new_eq = r.flow_equation;
    if (is_liquid_equation(old_eq)) {
        reset_fluid(r);
    } else if (is_gas_equation(old_eq) && is_gas_equation(new_eq)) {
        // A density equation at base conditions keeps no molecular weight of
        // its own; the PVT equations need one: Mw = Db R Tb / Pb with Z = 1.
        if (old_eq == eq_gas_vol_dens_base && r.mw_or_vapor < 2.0 && r.base_prop > 0.0 && r.base_pressure > 0.0)
            r.mw_or_vapor = r.base_prop * gas_constant * r.base_temp / r.base_pressure;
        const GasDensities rho = old_gas_densities(r, old_eq);
        const int old_cat = flow_category(old_eq);
        const int new_cat = flow_category(new_eq);
        rescale_flows(r, old_cat, new_cat, gas_mass_per_unit(old_cat, rho), gas_mass_per_unit(new_cat, rho));
    }
    r.calculated = 0;
}
