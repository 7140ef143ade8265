// IAPWS-IF97 states: the region of (p, T), one phase at (p, T), the
// saturated and wet states of region 4, and the states from (p, h) and
// (p, s) by the backward equations made exact with the forward equations.
#include <cmath>
#include <limits>

#include "steam/if97.h"
#include "steam/steam_state.h"

namespace if97 {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double eps = std::numeric_limits<double>::epsilon();
// A region 3 density is taken when p3 at it is this close to p (relative).
constexpr double region3_residual = 1e-9;
// The iterations that make a backward temperature exact.
constexpr int max_refine_steps = 30;
constexpr double refine_tolerance = 1e-12;

bool in_range(double p, double T) {
    if (!(p > 0.0) || !(T >= T_min) || !(T <= T_max5)) return false;
    return T <= T_25 ? p <= p_max : p <= p_max5;
}

State single_phase(int region, const Properties& x) {
    State s;
    s.region = region;
    s.phase = x;
    s.kappa = isentropic_exponent(x);
    s.mu = viscosity(x.T, x.rho);
    return s;
}

StateResult found(const State& s) { return {Status::ok, s}; }
StateResult refused(Status status) { return {status, {}}; }

// Region 3 properties at the solved density, reported at the given p, or
// nothing when the iteration found no root.
bool region3_at(double p, double T, const DensitySolution& sol, Properties& x) {
    if (!std::isfinite(sol.rho)) return false;
    x = region3(sol.rho, T);
    if (!(std::fabs(x.p - p) <= region3_residual * p)) return false;
    x.p = p;
    return true;
}

// The saturated liquid and vapour at (p, T) on the saturation line.
struct SaturatedPair {
    Properties liquid, vapour;
};
bool saturated_pair(double p, double T, SaturatedPair& pair) {
    if (T <= T_13) {
        pair.liquid = region1(p, T);
        pair.vapour = region2(p, T);
        return true;
    }
    if (T >= Tc) {
        pair.liquid = pair.vapour = region3(rhoc, Tc);
        pair.liquid.p = pair.vapour.p = p;
        return true;
    }
    return region3_at(p, T, region3_saturated_density(p, T, true), pair.liquid) &&
           region3_at(p, T, region3_saturated_density(p, T, false), pair.vapour);
}

// A state of region 4 with quality x: the phase itself at 0 and 1, else the
// mixture (cp, cv, w, kappa and viscosity are not defined for it).
StateResult wet_state(double p, double T, double x) {
    SaturatedPair pair;
    if (!saturated_pair(p, T, pair)) return refused(Status::no_solution);
    State s;
    if (x == 0.0 || x == 1.0) {
        s = single_phase(4, x == 0.0 ? pair.liquid : pair.vapour);
    } else {
        s.phase = wet_mixture(pair.liquid, pair.vapour, x);
        s.region = 4;
        s.kappa = s.mu = nan;
    }
    s.quality = x;
    return found(s);
}

// ---- (p, h) and (p, s) ----

// Which property a search matches: h or s, and the backward equations.
struct Target {
    double Properties::*field;
    double (*region1_T)(double, double);
    double (*region2_T)(double, double);
    double (*region3_T)(double, double);
    double (*region3_v)(double, double);
    bool entropy;
};
constexpr Target enthalpy_target{&Properties::h, region1_T_ph, region2_T_ph, region3_T_ph, region3_v_ph, false};
constexpr Target entropy_target{&Properties::s, region1_T_ps, region2_T_ps, region3_T_ps, region3_v_ps, true};

// T <- T - (y(p,T) - y) / (dy/dT)_p with dh/dT = cp and ds/dT = cp / T,
// from the start T0 (a backward value) in a Gibbs region.
bool refine_gibbs(Properties (*region)(double, double), const Target& t, double p, double y, double T0,
                  Properties& x) {
    double T = T0;
    for (int k = 0; k < max_refine_steps; ++k) {
        x = region(p, T);
        const double slope = t.entropy ? x.cp / T : x.cp;
        const double dT = (x.*t.field - y) / slope;
        if (!std::isfinite(dT)) return false;
        T -= dT;
        if (std::fabs(dT) <= refine_tolerance * T) {
            x = region(p, T);
            return true;
        }
    }
    return false;
}

// Region 3: Newton on (rho, T) for p3 = p and y3 = y together, from the
// backward T and v.
bool refine_region3(const Target& t, double p, double y, Properties& x) {
    double T = t.region3_T(p, y);
    double rho = 1.0 / t.region3_v(p, y);
    for (int k = 0; k < max_refine_steps; ++k) {
        const Region3Derivatives d = region3_with_derivatives(rho, T);
        const double dy_drho = t.entropy ? d.ds_drho : d.dh_drho;
        const double dy_dT = t.entropy ? d.ds_dT : d.dh_dT;
        const double f1 = d.x.p - p, f2 = d.x.*t.field - y;
        const double det = d.dp_drho * dy_dT - d.dp_dT * dy_drho;
        const double drho = (f1 * dy_dT - f2 * d.dp_dT) / det;
        const double dT = (d.dp_drho * f2 - dy_drho * f1) / det;
        if (!std::isfinite(drho) || !std::isfinite(dT)) return false;
        rho -= drho;
        T -= dT;
        if (!(rho > 0.0)) return false;
        if (std::fabs(drho) <= refine_tolerance * rho && std::fabs(dT) <= refine_tolerance * T) {
            x = region3(rho, T);
            x.p = p;
            return true;
        }
    }
    return false;
}

StateResult gibbs_state(int region, Properties (*equation)(double, double), const Target& t, double p, double y,
                        double T0) {
    Properties x;
    if (!refine_gibbs(equation, t, p, y, T0, x)) return refused(Status::no_solution);
    return found(single_phase(region, x));
}

// The state from (p, y), y = h or s, following the region boundaries in (p, y).
StateResult state_from(const Target& t, double p, double y) {
    if (!(p > 0.0) || !(p <= p_max) || !std::isfinite(y)) return refused(Status::out_of_range);
    auto y_of = [&](const Properties& x) { return x.*t.field; };
    const bool liquid_exists = p >= psat_T_min;
    const double y_min = y_of(liquid_exists ? region1(p, T_min) : region2(p, T_min));
    if (y < y_min) return refused(Status::out_of_range);

    double T_vapour_low = 0.0;  // lowest temperature of region 2 at p
    if (p <= psat(T_13)) {
        if (liquid_exists) {
            const double ts = Tsat(p);
            const double yl = y_of(region1(p, ts)), yv = y_of(region2(p, ts));
            if (y <= yl) return gibbs_state(1, region1, t, p, y, std::fmin(t.region1_T(p, y), ts));
            if (y < yv) return wet_state(p, ts, (y - yl) / (yv - yl));
            T_vapour_low = ts;
        } else {
            T_vapour_low = T_min;
        }
    } else {
        if (y <= y_of(region1(p, T_13))) return gibbs_state(1, region1, t, p, y, std::fmin(t.region1_T(p, y), T_13));
        T_vapour_low = b23_temperature(p);
        if (y < y_of(region2(p, T_vapour_low))) {
            if (p < pc) {
                const double ts = Tsat(p);
                SaturatedPair pair;
                if (!saturated_pair(p, ts, pair)) return refused(Status::no_solution);
                const double yl = y_of(pair.liquid), yv = y_of(pair.vapour);
                if (y > yl && y < yv) return wet_state(p, ts, (y - yl) / (yv - yl));
            }
            Properties x;
            if (!refine_region3(t, p, y, x)) return refused(Status::no_solution);
            // The regions do not meet exactly: a state beside the region 1 or region 2
            // boundary may solve a little outside region 3.
            if (!(x.T > T_13 - 1.0 && x.T < b23_temperature(p) + 1.0)) return refused(Status::no_solution);
            return found(single_phase(3, x));
        }
    }
    if (y <= y_of(region2(p, T_25)))
        return gibbs_state(2, region2, t, p, y, std::fmax(t.region2_T(p, y), T_vapour_low));
    if (p > p_max5 || y > y_of(region5(p, T_max5))) return refused(Status::out_of_range);
    return gibbs_state(5, region5, t, p, y, T_25);
}

}  // namespace

int region_of(double p, double T) {
    if (!in_range(p, T)) return 0;
    if (T <= T_13) return p >= psat(T) ? 1 : 2;
    if (T <= T_B23_max) return p > b23_pressure(T) ? 3 : 2;
    return T <= T_25 ? 2 : 5;
}

StateResult state_pT(double p, double T, bool prefer_vapour) {
    const int region = region_of(p, T);
    // Within rounding of the saturation line, where the vapour may be asked for.
    const bool vapour_on_line = prefer_vapour && T < Tc && std::fabs(p - psat(T)) <= 4.0 * eps * p;
    Properties x;
    switch (region) {
    case 1: return found(single_phase(vapour_on_line ? 2 : 1, vapour_on_line ? region2(p, T) : region1(p, T)));
    case 2: return found(single_phase(2, region2(p, T)));
    case 3: {
        const DensitySolution sol = vapour_on_line ? region3_saturated_density(p, T, false) : region3_density(p, T);
        if (!region3_at(p, T, sol, x)) return refused(Status::no_solution);
        return found(single_phase(3, x));
    }
    case 5: return found(single_phase(5, region5(p, T)));
    default: return refused(Status::out_of_range);
    }
}

StateResult liquid_pT(double p, double T) {
    if (region_of(p, T) == 0) return refused(Status::out_of_range);
    if (T >= Tc || p >= psat(T)) return state_pT(p, T);
    if (T <= T_13) return found(single_phase(1, region1(p, T)));
    const DensitySolution sol =
        region3_density(p, T, Branch::liquid, region3_saturation_subregion(psat(T), true));
    Properties x;
    if (!region3_at(p, T, sol, x)) return refused(Status::no_solution);
    return found(single_phase(3, x));
}

StateResult saturated_at_T(double T, double quality) {
    if (!(T >= T_min && T <= Tc) || !(quality >= 0.0 && quality <= 1.0)) return refused(Status::out_of_range);
    return wet_state(T == Tc ? pc : psat(T), T, quality);
}

StateResult saturated_at_p(double p, double quality) {
    if (!(p >= psat_T_min && p <= pc) || !(quality >= 0.0 && quality <= 1.0)) return refused(Status::out_of_range);
    return wet_state(p, p == pc ? Tc : Tsat(p), quality);
}

StateResult state_ph(double p, double h) { return state_from(enthalpy_target, p, h); }
StateResult state_ps(double p, double s) { return state_from(entropy_target, p, s); }

}  // namespace if97
