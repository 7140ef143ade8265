// The backward equations v(p,T) of IAPWS-IF97 region 3 (IAPWS SR5-05(2016)):
// the choice of one of the subregions 3a..3z from (p, T) and its equation.
// They give the start value of the density for the basic equation.
#include <cmath>

#include "steam/if97.h"
#include "steam/if97_region3_start_tables.h"
#include "steam/if97_sums.h"

namespace if97 {
namespace {

constexpr int v3_i_lo = sums::lowest(tables::v3_terms, &tables::Term::I);
constexpr int v3_i_hi = sums::highest(tables::v3_terms, &tables::Term::I);
constexpr int v3_j_lo = sums::lowest(tables::v3_terms, &tables::Term::J);
constexpr int v3_j_hi = sums::highest(tables::v3_terms, &tables::Term::J);

// Pressure bands of the subregion choice, MPa.
constexpr double p_band_ab = 40.0, p_band_cdef = 25.0, p_band_gh = 23.5, p_band_l = 23.0;
constexpr double p_band_mn = 22.5, p_band_st = 20.5, p_band_v = 22.11;

double boundary(Region3Boundary b, double p) { return region3_boundary_temperature(b, p); }

// The near-critical subregions 3u..3z, for T3qu < T <= T3rx.
char near_critical_subregion(double p, double T) {
    using enum Region3Boundary;
    if (p > p_band_v) {
        if (T <= boundary(uv, p)) return 'u';
        if (T <= region3_T3ef(p)) return 'v';
        return T <= boundary(wx, p) ? 'w' : 'x';
    }
    if (p > pc) {
        if (T <= boundary(uv, p)) return 'u';
        if (T <= region3_T3ef(p)) return 'y';
        return T <= boundary(wx, p) ? 'z' : 'x';
    }
    if (T <= Tsat(p)) {
        if (p <= tables::p_3uy_liq) return 'u';
        return T <= boundary(uv, p) ? 'u' : 'y';
    }
    if (p <= tables::p_3xz_vap) return 'x';
    return T <= boundary(wx, p) ? 'z' : 'x';
}

}  // namespace

// SR5-05 Eqs. 2 and 3: T = sum n (ln pi)^I or sum n pi^I, pi = p / 1 MPa.
double region3_boundary_temperature(Region3Boundary b, double p) {
    const tables::V3Boundary& row = tables::v3_boundaries[static_cast<std::size_t>(b)];
    const double x = row.ln_form ? std::log(p) : p;
    const sums::Powers<-2, 4> xp(x);
    double t = 0.0;
    for (int k = row.first; k < row.first + row.count; ++k) {
        const tables::BoundaryTerm& term = tables::v3_boundary_terms[static_cast<std::size_t>(k)];
        t += term.n * xp[term.I];
    }
    return t;
}

// T3ef: the straight line through the critical point (SR5-05 Eq. 3).
double region3_T3ef(double p) { return tables::T3ef_slope * (p - pc) + Tc; }

// The subregion of (p, T) by pressure band, walking up in temperature (SR5-05 Table 2).
char region3_subregion(double p, double T) {
    using enum Region3Boundary;
    if (p > p_band_ab) return T <= boundary(ab, p) ? 'a' : 'b';
    if (p > p_band_cdef) {
        if (T <= boundary(cd, p)) return 'c';
        if (T <= boundary(ab, p)) return 'd';
        return T <= region3_T3ef(p) ? 'e' : 'f';
    }
    if (p > p_band_l) {
        if (T <= boundary(cd, p)) return 'c';
        if (T <= boundary(gh, p)) return p > p_band_gh ? 'g' : 'l';
        if (T <= region3_T3ef(p)) return 'h';
        if (T <= boundary(ij, p)) return 'i';
        return T <= boundary(jk, p) ? 'j' : 'k';
    }
    if (p > p_band_mn) {
        if (T <= boundary(cd, p)) return 'c';
        if (T <= boundary(gh, p)) return 'l';
        if (T <= boundary(mn, p)) return 'm';
        if (T <= region3_T3ef(p)) return 'n';
        if (T <= boundary(op, p)) return 'o';
        if (T <= boundary(ij, p)) return 'p';
        return T <= boundary(jk, p) ? 'j' : 'k';
    }
    if (p > tables::psat_643_15) {
        if (T <= boundary(cd, p)) return 'c';
        if (T <= boundary(qu, p)) return 'q';
        if (T <= boundary(rx, p)) return near_critical_subregion(p, T);
        return T <= boundary(jk, p) ? 'r' : 'k';
    }
    if (p > p_band_st) {
        if (T <= boundary(cd, p)) return 'c';
        if (T <= Tsat(p)) return 's';
        return T <= boundary(jk, p) ? 'r' : 'k';
    }
    if (p > tables::p_3cd) {
        if (T <= boundary(cd, p)) return 'c';
        return T <= Tsat(p) ? 's' : 't';
    }
    return T <= Tsat(p) ? 'c' : 't';
}

// The start subregion of the saturated liquid or vapour (SR5-05 section 3.3).
char region3_saturation_subregion(double p, bool liquid) {
    if (liquid) {
        if (p <= tables::p_3cd) return 'c';
        if (p <= tables::psat_643_15) return 's';
        return p <= tables::p_3uy_liq ? 'u' : 'y';
    }
    if (p <= p_band_st) return 't';
    if (p <= tables::psat_643_15) return 'r';
    return p <= tables::p_3xz_vap ? 'x' : 'z';
}

// v / v* = [sum n (pi - a)^(c I) (theta - b)^(d J)]^e, or for 3n
// v / v* = exp[sum n (pi - a)^I (theta - b)^J] (SR5-05 Eqs. 4 and 5).
double region3_subregion_volume(char subregion, double p, double T) {
    if (subregion < 'a' || subregion > 'z') return std::nan("");
    const tables::V3Subregion& s = tables::v3_subregions[static_cast<std::size_t>(subregion - 'a')];
    double x = p / s.p_star - s.a;
    double y = T / s.T_star - s.b;
    if (s.c == 0.5) x = std::sqrt(x);
    if (s.d == 0.25) y = std::sqrt(std::sqrt(y));
    const sums::Powers<v3_i_lo, v3_i_hi> xp(x);
    const sums::Powers<v3_j_lo, v3_j_hi> yp(y);
    double sum = 0.0;
    for (int k = s.first; k < s.first + s.count; ++k) {
        const tables::Term& t = tables::v3_terms[static_cast<std::size_t>(k)];
        sum += t.n * xp[t.I] * yp[t.J];
    }
    if (s.e == 0.0) return s.v_star * std::exp(sum);
    if (s.e == 4.0) {
        const double sq = sum * sum;
        return s.v_star * sq * sq;
    }
    return s.v_star * sum;
}

}  // namespace if97
