// Inverse routines of the IFC-67 library: temperature, volume and entropy
// from pressure with enthalpy or entropy.  The temperature searches are
// secant iterations on the forward equations of sub-regions 2 and 3,
// safeguarded by the bracket the iterates establish.
#include <cmath>

#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"
#include "steam/steam_properties.h"

using namespace ifc67;

namespace {

constexpr int max_search_steps = 100;
constexpr double min_temp_step = 0.005;         // deg F
constexpr double min_superheated_enthalpy = 500.0;  // Btu/lbm
constexpr double region3_max_enthalpy = 1223.0;    // Btu/lbm: no sub-region 3 state above
constexpr double region2_min_enthalpy = 1103.0;    // Btu/lbm: below, at P >= 2398 psia, sub-region 3
constexpr double entropy_reset_residual = 0.1;     // Btu/(lbm R)
// Lowest pressure of the 2/3 boundary over all temperatures (the vertex of
// the L-function parabola): below it no state is ever in sub-region 3.
constexpr double l_line_vertex_pressure = (L0 - L1 * L1 / (4.0 * L2)) * crit_pressure;

// The temperature search of TPH and TPS: the root of g(T) = target - F(T) with
// F increasing in T, inside [lo, hi], from the estimate t0.  The first step is
// first_slope * g; later steps are secant steps, replaced by a bisection of
// the bracket when they would leave it and by a move 0.99 of the way to the
// upper bound when they would pass it.  A residual of reset_residual or more
// replaces the step by the mean of the last two temperatures.  Stops at
// |g| < tol or a step below 0.005 deg F; false after the step limit.
template <typename F>
bool search_temperature(SteamContext& ctx, F&& g, double lo, double hi, double t0,
                        double first_slope, double tol, double reset_residual, double& result) {
    double low = lo, high = hi;  // bracket: g(low) > 0 > g(high) once both are seen
    bool have_low = false, have_high = false;
    auto note = [&](double t, double gt) {
        if (gt > 0.0 && t >= low) { low = t; have_low = true; }
        if (gt < 0.0 && t <= high) { high = t; have_high = true; }
    };
    double ta = t0, ga = g(ta);
    if (ctx.failed) return false;
    note(ta, ga);
    if (std::fabs(ga) < tol) { result = ta; return true; }
    double tb = ta + first_slope * ga;
    for (int step = 0; step < max_search_steps; ++step) {
        if (tb > hi) tb = ta + 0.99 * (hi - ta);
        if (tb < lo) tb = lo;
        if ((have_low && tb <= low) || (have_high && tb >= high))
            tb = 0.5 * ((have_low ? low : lo) + (have_high ? high : hi));
        double gb = g(tb);
        if (ctx.failed) return false;
        if (std::fabs(gb) >= reset_residual) {
            tb = 0.5 * (ta + tb);
            gb = g(tb);
            if (ctx.failed) return false;
        }
        note(tb, gb);
        if (std::fabs(gb) < tol || std::fabs(tb - ta) < min_temp_step) {
            result = tb;
            return true;
        }
        const double tn = gb != ga ? tb - gb * (tb - ta) / (gb - ga)
                                   : 0.5 * ((have_low ? low : lo) + (have_high ? high : hi));
        ta = tb;
        ga = gb;
        tb = tn;
    }
    return false;
}

// Lower temperature bound of the superheated search at pressure p.
double superheated_low_bound(SteamContext& ctx, double p) {
    if (p > crit_pressure) return crit_temp_f;
    // Above the L-line vertex the forward equations switch to sub-region 3,
    // which is refused below 636 deg F: search from the saturation temperature.
    if (p > l_line_vertex_pressure) return sat_temperature(ctx, p);
    return min_temp_iter;
}

// Boundary pressure of the 2/3 choice at temperature t.
double boundary_pressure(SteamContext& ctx, double t) {
    return t > region13_temp - 200.0 ? P23T(ctx, t) : max_pressure;
}

}  // namespace

// Temperature from pressure and enthalpy, IFC-67 sub-regions 2 and 3.
double TPH(SteamContext& ctx, double p, double h, char state) {
    if (ctx.failed) return std::nan("");
    constexpr std::string_view name = "TPH (PIN,HIN)";
    if (p < min_pressure || p > max_pressure) return steam_fail(ctx, name, p, h);
    if (state == 'H' && p <= crit_pressure && h < wet_enthalpy_limit) {
        if (h < min_enthalpy || h > max_enthalpy) return steam_fail(ctx, name, p, h);
        const double tsat = sat_temperature(ctx, p);
        if (h <= vapor_enthalpy(ctx, tsat, p)) return ctx.temperature = tsat;
        if (ctx.failed) return std::nan("");
    }
    if (h < min_superheated_enthalpy || h > max_enthalpy) return steam_fail(ctx, name, p, h);
    if (p == ctx.tph_p && h == ctx.tph_h) return ctx.temperature = ctx.tph_t;
    const double lo = superheated_low_bound(ctx, p);
    // Starting estimate: the low-pressure line h = 1061 + 0.445 t.
    double t0 = std::fmin(std::fmax((h - 1061.0) / 0.445, lo), max_temp);
    const double slope = p > 800.0 && t0 < 700.0 ? 0.4 : 0.8;
    double t = 0.0;
    auto g = [&](double tt) { return h - vapor_enthalpy(ctx, tt, p); };
    if (!search_temperature(ctx, g, lo, max_temp, t0, slope, tol_enthalpy, INFINITY, t) ||
        !std::isfinite(t))
        return steam_fail(ctx, name, p, h);
    ctx.tph_p = p;
    ctx.tph_h = h;
    ctx.tph_t = t;
    return ctx.temperature = t;
}

// Temperature from pressure and entropy, IFC-67 sub-regions 2 and 3.
double TPS(SteamContext& ctx, double p, double s, char state) {
    if (ctx.failed) return std::nan("");
    constexpr std::string_view name = "TPS (PIN,SIN)";
    if (p < min_pressure || p > max_pressure || s < min_entropy || s > max_entropy)
        return steam_fail(ctx, name, p, s);
    if (state == 'H' && p <= crit_pressure) {
        const double tsat = sat_temperature(ctx, p);
        if (s < vapor_entropy(ctx, tsat, p)) return ctx.temperature = tsat;
        if (ctx.failed) return std::nan("");
    }
    double lo = superheated_low_bound(ctx, p);
    if (p > crit_pressure && s < crit_entropy) lo = region13_temp;
    // Starting estimate: ideal gas with cp = 0.47 and R = 0.110234 Btu/(lbm R)
    // through the 14.696 psia, 300 deg F state.
    const double tr = 759.67 * std::exp((s - 1.81576 + 0.110234 * std::log(std::fmax(p, 1e-6) / 14.696)) / 0.47);
    // Above the critical pressure the search starts at Tc at the lowest: below
    // Tc sub-region 3 has more than one root on an isotherm.
    double t0 = std::fmin(std::fmax(tr - rankine_offset, p > crit_pressure ? crit_temp_f : lo), max_temp);
    const double slope = (p > 800.0 && t0 < 700.0 ? 0.4 : 0.8) * (t0 + rankine_offset);
    double t = 0.0;
    auto g = [&](double tt) { return s - vapor_entropy(ctx, tt, p); };
    if (!search_temperature(ctx, g, lo, max_temp, t0, slope, tol_entropy, entropy_reset_residual, t) ||
        !std::isfinite(t))
        return steam_fail(ctx, name, p, s);
    return ctx.temperature = t;
}

// Specific volume from pressure and enthalpy, wet or superheated (IFC-67).
double VPH(SteamContext& ctx, double p, double h, char state) {
    if (ctx.failed) return std::nan("");
    constexpr std::string_view name = "VPH (PIN,HIN)";
    if (p < min_pressure || p > max_pressure) return steam_fail(ctx, name, p, h);
    if (state == 'H') {
        state = 'D';
        if (p <= crit_pressure && h < wet_enthalpy_limit) {
            const double tsat = sat_temperature(ctx, p);
            const double hg = vapor_enthalpy(ctx, tsat, p);
            if (ctx.failed) return std::nan("");
            if (!(std::round(h * 100.0) > std::round(hg * 100.0))) state = 'W';
        }
    }
    double v = 0.0;
    if (state == 'W') {
        if (h < -0.1 || h > wet_enthalpy_limit || !sat_pressure_in_range(p))
            return steam_fail(ctx, name, p, h);
        const double tsat = sat_temperature(ctx, p);
        const double vg = vapor_volume(ctx, tsat, p);
        const double hg = vapor_enthalpy(ctx, tsat, p);
        sat_pressure(ctx, tsat);
        // Clapeyron: v = vg - (hg - h) / (T dPsat/dT), psi ft3 converted to Btu.
        v = vg - (hg - h) / ((tsat + rankine_offset) * ctx.dpsat_dt * psi_ft3_to_btu);
    } else if (state == 'D') {
        if (h < min_enthalpy || h > max_enthalpy) return steam_fail(ctx, name, p, h);
        const double t = TPH(ctx, p, h, 'D');
        bool region3 = false;
        if (p >= region23_min_pressure || h <= region3_max_enthalpy) {
            // At or above 2398.2 psia every state below 1103 Btu/lbm lies in
            // sub-region 3 (the least sub-region 2 enthalpy on the L-line is
            // 1103.9); at lower pressures such enthalpies are low-pressure
            // steam of sub-region 2, decided by the boundary pressure.
            if (h < region2_min_enthalpy && p >= region23_min_pressure)
                region3 = true;
            else
                region3 = p > boundary_pressure(ctx, t);
        }
        v = region3 ? VPT3(ctx, p, t, 'D') : VPT2(ctx, p, t);
    } else {
        return steam_fail(ctx, name, p, h);
    }
    if (ctx.failed) return std::nan("");
    if (!std::isfinite(v)) return steam_fail(ctx, name, p, h);
    return ctx.volume = v;
}

// Specific volume from pressure and entropy, superheated (IFC-67).
double VPS(SteamContext& ctx, double p, double s, char state) {
    const double t = TPS(ctx, p, s, state);
    if (ctx.failed) return std::nan("");
    return vapor_volume(ctx, t, p);
}

// Entropy from pressure and enthalpy, wet or superheated (IFC-67).
double SPH(SteamContext& ctx, double p, double h, char state) {
    if (ctx.failed) return std::nan("");
    constexpr std::string_view name = "SPH (PIN,HIN,STATE)";
    if (p < min_pressure || p > max_pressure) return steam_fail(ctx, name, p, h, state);
    double tsat = 0.0, hg = 0.0;
    if (state == 'H') {
        state = 'D';
        if (p <= crit_pressure && h < wet_enthalpy_limit) {
            tsat = sat_temperature(ctx, p);
            hg = vapor_enthalpy(ctx, tsat, p);
            if (ctx.failed) return std::nan("");
            if (!(h > hg)) state = 'W';
        }
    }
    double s = 0.0;
    if (state == 'W') {
        if (h < min_enthalpy || h > wet_enthalpy_limit || !sat_pressure_in_range(p))
            return steam_fail(ctx, name, p, h, state);
        tsat = sat_temperature(ctx, p);
        hg = vapor_enthalpy(ctx, tsat, p);
        s = vapor_entropy(ctx, tsat, p) - (hg - h) / (tsat + rankine_offset);
    } else if (state == 'D') {
        if (h < min_enthalpy || h > max_enthalpy) return steam_fail(ctx, name, p, h, state);
        const double t = TPH(ctx, p, h, 'D');
        const bool region3 = p >= region23_min_pressure && h <= region3_max_enthalpy &&
                             p > boundary_pressure(ctx, t);
        s = region3 ? SVT3(ctx, VPT3(ctx, p, t, 'D'), t) : SPT2(ctx, p, t);
    } else {
        return steam_fail(ctx, name, p, h, state);
    }
    if (ctx.failed) return std::nan("");
    if (!std::isfinite(s)) return steam_fail(ctx, name, p, h, state);
    return ctx.entropy = s;
}
