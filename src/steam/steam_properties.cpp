// Steam and water properties from (T, p), the isentropic exponent, and the
// calculations of the saturated steam, superheated steam and compressed
// water screens.
#include "steam/steam_properties.h"

#include <cmath>

#include "steam/ifc67_constants.h"

using namespace ifc67;

// Sub-region of steam at (t, p): 3 above the L-line, else 2.
bool vapor_in_region3(SteamContext& ctx, double t, double p) {
    const double pb = t >= region13_temp - 200.0 ? P23T(ctx, t) : max_pressure;
    return p > pb;
}

double liquid_volume(SteamContext& ctx, double t, double p) {
    return t > region13_temp ? VPT3(ctx, p, t, 'L') : VPT1(ctx, p, t);
}

double vapor_volume(SteamContext& ctx, double t, double p) {
    if (ctx.failed) return std::nan("");
    return vapor_in_region3(ctx, t, p) ? VPT3(ctx, p, t, 'D') : VPT2(ctx, p, t);
}

double vapor_enthalpy(SteamContext& ctx, double t, double p) {
    if (ctx.failed) return std::nan("");
    return vapor_in_region3(ctx, t, p) ? HVT3(ctx, VPT3(ctx, p, t, 'D'), t) : HPT2(ctx, p, t);
}

double vapor_entropy(SteamContext& ctx, double t, double p) {
    if (ctx.failed) return std::nan("");
    return vapor_in_region3(ctx, t, p) ? SVT3(ctx, VPT3(ctx, p, t, 'D'), t) : SPT2(ctx, p, t);
}

// k = ln(pA / pB) / ln(vB / vA) along the isentrope through (h, pA), pB =
// 1.05 pA, or pB = pA / 1.05 where the isentrope at 1.05 pA leaves the range
// of IFC-67 (above 16000 psia, or hotter than 1600 deg F: its entropy there
// is above the entropy at 1600 deg F).
double isentropic_exponent(SteamContext& ctx, double h, double pa) {
    if (ctx.failed) return std::nan("");
    const double sa = SPH(ctx, pa, h, 'H');
    const double va = VPH(ctx, pa, h, 'H');
    const double up = 1.05 * pa;
    const bool up_inside = up <= max_pressure && vapor_entropy(ctx, max_temp, up) >= sa;
    const double pb = up_inside ? up : pa / 1.05;
    const double vb = VPS(ctx, pb, sa, 'S');
    if (ctx.failed) return std::nan("");
    const double kk = std::log(pa / pb) / std::log(vb / va);
    if (!std::isfinite(kk)) return steam_fail(ctx, "isentropic_exponent (HIN,PIN)", h, pa);
    return ctx.isentropic_k = kk;
}

namespace {

// Df, U and k of steam at (t, p), as every steam screen stores them.
SteamResult steam_values(SteamContext& ctx, double t, double p) {
    SteamResult r;
    r.values.flow_temp = t + rankine_offset;
    r.values.flow_pressure = p;
    r.values.flow_prop = 1.0 / vapor_volume(ctx, t, p);
    r.values.viscosity = steam_viscosity(ctx, 'S', t, p);
    const double h = vapor_enthalpy(ctx, t, p);
    r.values.k_or_fp = isentropic_exponent(ctx, h, p);
    r.values.mw_or_vapor = water_mol_weight;
    return r;
}

SteamResult finished(SteamContext& ctx, SteamResult r) {
    if (ctx.failed) {
        r.status = SteamStatus::library_error;
        r.error = ctx.error;
    }
    return r;
}

SteamResult with_status(SteamStatus status) {
    SteamResult r;
    r.status = status;
    return r;
}

// Psat(t), or -1 when t is outside the saturation range.
double sat_pressure_or_none(SteamContext& ctx, double t) {
    return sat_temp_in_range(t) ? sat_pressure(ctx, t) : -1.0;
}

}  // namespace

SteamResult saturated_steam_at_pressure(SteamContext& ctx, double p) {
    steam_clear_error(ctx);
    if (!sat_pressure_in_range(p)) return with_status(SteamStatus::out_of_range);
    const double t = sat_temperature(ctx, p);
    return finished(ctx, steam_values(ctx, t, p));
}

SteamResult saturated_steam_at_temperature(SteamContext& ctx, double t_rankine) {
    steam_clear_error(ctx);
    const double t = t_rankine - rankine_offset;
    if (!sat_temp_in_range(t)) return with_status(SteamStatus::out_of_range);
    const double p = sat_pressure(ctx, t);
    SteamResult r = steam_values(ctx, t, p);
    r.values.flow_temp = t_rankine;
    return finished(ctx, r);
}

SteamResult superheated_steam(SteamContext& ctx, double p, double t_rankine) {
    steam_clear_error(ctx);
    const double t = t_rankine - rankine_offset;
    const double psat = sat_pressure_or_none(ctx, t);
    if (p > psat && t_rankine <= crit_temp_r) return with_status(SteamStatus::liquid_state);
    SteamResult r = steam_values(ctx, t, p);
    r.values.flow_temp = t_rankine;
    return finished(ctx, r);
}

SteamResult compressed_water(SteamContext& ctx, double p, double t_rankine, double base_p,
                             double base_t_rankine) {
    steam_clear_error(ctx);
    const double t = t_rankine - rankine_offset;
    const double psat = sat_pressure_or_none(ctx, t);
    if (psat < 0.0 || p < psat) return with_status(SteamStatus::vapor_state);
    SteamResult r;
    r.values.flow_temp = t_rankine;
    r.values.flow_pressure = p;
    r.values.flow_prop = 1.0 / liquid_volume(ctx, t, p);
    r.values.base_prop = 1.0 / liquid_volume(ctx, base_t_rankine - rankine_offset, base_p);
    r.values.k_or_fp = 1.0;
    r.values.viscosity = steam_viscosity(ctx, 'W', t, p);
    // A liquid equation holds the liquid's vapour pressure here, as the
    // database liquids do: the saturation pressure at the flowing
    // temperature, which a critical drop and the flashing check read.
    r.values.mw_or_vapor = psat;
    return finished(ctx, r);
}
