// A steam or water state with all its properties by IFC-67, for the steam
// command: the screens need only v, k and the viscosity, a script comparing
// the formulations wants cp, cv and the speed of sound as well.
#include <cmath>

#include "steam/english_units.h"
#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"
#include "steam/steam_state.h"

using namespace ifc67;
using namespace english_units;

namespace {

// Steps of the numerical derivatives: small against the curvature of the
// equations, large against the convergence of the sub-region 3 iteration.
constexpr double temp_step = 0.02;      // deg F
constexpr double pressure_step = 1e-4;  // relative

// v, h, s of one phase in SI.
struct Point {
    double v, h, s;
};

// The sub-region of one phase at (t, p): the liquid in 1 up to 662 deg F and
// in 3 above, the steam in 3 above the 2/3 boundary and in 2 below it.
int subregion_of(SteamContext& ctx, bool liquid, double t, double p) {
    if (liquid) return t <= region13_temp ? 1 : 3;
    return vapor_in_region3(ctx, t, p) ? 3 : 2;
}

// True when the equation of a sub-region takes (t, p).
bool equation_takes(int region, double t, double p) {
    if (region == 3)
        return t > region3_min_temp && t <= region3_max_temp && p >= region3_min_pressure && p <= max_pressure;
    return t >= min_temp_kernel && t <= max_temp && p >= min_pressure && p <= max_pressure;
}

// The phase at (t, p) by the equation of the given sub-region, whichever
// sub-region (t, p) lies in: the points of a derivative all come from the
// equation of the state they belong to.
Point point(SteamContext& ctx, int region, bool liquid, double t, double p) {
    double v = 0.0, h = 0.0, s = 0.0;
    if (region == 1) {
        v = VPT1(ctx, p, t);
        const Ifc67Reduced r = region1_reduced(p / crit_pressure, (t + rankine_offset) / crit_temp_r);
        h = r.eps * pv_crit;
        s = r.sigma * pv_crit_per_t;
    } else if (region == 3) {
        v = VPT3(ctx, p, t, liquid ? 'L' : 'D');
        h = HVT3(ctx, v, t);
        s = SVT3(ctx, v, t);
    } else {
        v = VPT2(ctx, p, t);
        h = HPT2(ctx, p, t);
        s = SPT2(ctx, p, t);
    }
    return {v * m3_kg_per_ft3_lb, h * kj_kg_per_btu_lb, s * kj_kg_k_per_btu_lb_r};
}

// A derivative from three points on one side, (-3 f0 + 4 f1 - f2) / (2 d),
// d the signed step.
double one_sided(double f0, double f1, double f2, double d) { return (-3.0 * f0 + 4.0 * f1 - f2) / (2.0 * d); }

// The full state of one phase at (t, p).  The derivatives look into the
// liquid (colder, higher pressure) or into the vapour (hotter, lower
// pressure), or the other way where the two steps would leave the range of
// the sub-region's equation (16000 psia, 1600 deg F, the top of sub-region 3).
SteamState phase_state(SteamContext& ctx, bool liquid, double t, double p) {
    SteamState o;
    const int region = subregion_of(ctx, liquid, t, p);
    const Point x = point(ctx, region, liquid, t, p);
    double dt = liquid ? -temp_step : temp_step;
    if (!equation_takes(region, t + 2 * dt, p)) dt = -dt;
    double dp = (liquid ? 1.0 : -1.0) * pressure_step * p;
    if (!equation_takes(region, t, p + 2 * dp)) dp = -dp;
    const Point t1 = point(ctx, region, liquid, t + dt, p), t2 = point(ctx, region, liquid, t + 2 * dt, p);
    const Point p1 = point(ctx, region, liquid, t, p + dp), p2 = point(ctx, region, liquid, t, p + 2 * dp);
    if (ctx.failed) return o;
    const double T = (t + rankine_offset) / rankine_per_kelvin;  // K
    const double dT = dt / rankine_per_kelvin;                     // K
    const double dP = dp * mpa_per_psi;                            // MPa
    const double cp = one_sided(x.h, t1.h, t2.h, dT);
    const double dv_dT = one_sided(x.v, t1.v, t2.v, dT);
    const double dv_dp = one_sided(x.v, p1.v, p2.v, dP);
    // cp - cv = -T (dv/dT)_p^2 / (dv/dp)_T and (dv/dp)_s = (dv/dp)_T + T (dv/dT)_p^2 / cp
    // (1 MPa m3/kg = 1000 kJ/kg); w^2 = -v^2 / (dv/dp)_s.
    const double dv_dp_s = dv_dp + 1000.0 * T * dv_dT * dv_dT / cp;
    o.region = region;
    o.p = p;
    o.t = t + rankine_offset;
    o.v = x.v;
    o.rho = 1.0 / x.v;
    o.h = x.h;
    o.s = x.s;
    o.cp = cp;
    o.cv = cp + 1000.0 * T * dv_dT * dv_dT / dv_dp;
    o.w = std::sqrt(-1.0e6 * x.v * x.v / dv_dp_s);
    o.kappa = liquid ? o.w * o.w / (1.0e6 * p * mpa_per_psi * x.v)
                     : isentropic_exponent(ctx, vapor_enthalpy(ctx, t, p), p);
    o.mu = steam_viscosity(ctx, liquid ? 'W' : 'S', t, p) / cp_per_pa_s;
    return o;
}

SteamStateResult result_of(SteamContext& ctx, const SteamState& s) {
    SteamStateResult r;
    r.state = s;
    if (ctx.failed) {
        r.status = SteamStatus::library_error;
        r.error = ctx.error;
    } else if (!std::isfinite(s.rho) || !std::isfinite(s.h)) {
        r.status = SteamStatus::library_error;
        r.error = SteamError{"ifc67_steam_state (PIN,TIN)", s.p, s.t - rankine_offset, 0};
    }
    return r;
}

}  // namespace

SteamStateResult ifc67_steam_state(SteamContext& ctx, const SteamStateRequest& q) {
    steam_clear_error(ctx);
    SteamStateResult refused;
    if (q.kind == SteamStateKind::pressure_temperature) {
        const double t = q.t - rankine_offset;
        if (!(q.p > min_pressure && q.p <= max_pressure && t >= sat_min_temp && t <= max_temp)) {
            refused.status = SteamStatus::outside_range;
            return refused;
        }
        // Water on the liquid side of the saturation line, steam elsewhere.
        const bool liquid = sat_temp_in_range(t) && q.p >= sat_pressure(ctx, t);
        return result_of(ctx, phase_state(ctx, liquid, t, q.p));
    }
    double t = 0.0, p = 0.0;
    if (q.kind == SteamStateKind::saturated_at_pressure) {
        if (!sat_pressure_in_range(q.p)) {
            refused.status = SteamStatus::out_of_range;
            return refused;
        }
        p = q.p;
        t = sat_temperature(ctx, p);
    } else {
        t = q.t - rankine_offset;
        if (!sat_temp_in_range(t)) {
            refused.status = SteamStatus::out_of_range;
            return refused;
        }
        p = sat_pressure(ctx, t);
    }
    if (q.quality == 0.0 || q.quality == 1.0) {
        SteamState s = phase_state(ctx, q.quality == 0.0, t, p);
        s.region = 4;
        return result_of(ctx, s);
    }
    SteamState m = wet_mixture(phase_state(ctx, true, t, p), phase_state(ctx, false, t, p), q.quality);
    m.region = 4;
    return result_of(ctx, m);
}
