// Sub-region 3 of IFC-67: the near-critical region, from the reduced
// Helmholtz function psi3(chi, theta); below the critical temperature on the
// liquid side the sub-region 4 terms psiD are added (psi4 = psi3 + psiD).
#include <cmath>

#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"

using namespace ifc67;

// IFC-67 sub-region 3 (and 4): beta = -d psi/d chi, sigma = -d psi/d theta,
// eps = psi + theta sigma + chi beta.
Ifc67Reduced region3_reduced(double chi, double theta, bool liquid_terms) {
    const double q = theta - 1.0;
    const double lnchi = std::log(chi);
    const double inv = 1.0 / chi;

    // Brackets F0..F3 and their chi-derivatives.
    double f0 = C0[0] + C0[1] * chi + C0[12] * lnchi;
    double df0 = C0[1] + C0[12] * inv;
    double ddf0 = -C0[12] * inv * inv;
    double cp = 1.0;  // chi^(1-nu)
    for (int nu = 2; nu <= 11; ++nu) {
        cp *= inv;
        f0 += C0[nu] * cp;
        df0 -= (nu - 1) * C0[nu] * cp * inv;
        ddf0 += nu * (nu - 1) * C0[nu] * cp * inv * inv;
    }
    auto bracket = [&](const auto& c, int last, double& f, double& df, double& ddf) {
        f = c[1] * chi + c[last + 1] * lnchi;
        df = c[1] + c[last + 1] * inv;
        ddf = -c[last + 1] * inv * inv;
        double p = 1.0;
        for (int nu = 2; nu <= last; ++nu) {
            p *= inv;
            f += c[nu] * p;
            df -= (nu - 1) * c[nu] * p * inv;
            ddf += nu * (nu - 1) * c[nu] * p * inv * inv;
        }
    };
    double f1, df1, ddf1, f2, df2, ddf2, f3, df3, ddf3;
    bracket(C1, 6, f1, df1, ddf1);
    bracket(C2, 7, f2, df2, ddf2);
    bracket(C3, 9, f3, df3, ddf3);

    const double q2 = q * q, q3 = q2 * q;
    const double chi5 = std::pow(chi, 5), chi6 = chi5 * chi, chim5 = 1.0 / chi5;
    const double tm23 = std::pow(theta, -23), tm24 = tm23 / theta;
    const double lnt = std::log(theta);

    double s6 = 0.0, s6s = 0.0, tp = 1.0 / (theta * theta);  // theta^-(nu+2)
    for (int nu = 0; nu <= 4; ++nu) {
        s6 += C6[nu] * tp;
        s6s += (nu + 2) * C6[nu] * tp / theta;
        tp /= theta;
    }
    double s7 = 0.0, s7s = 0.0, qp = 1.0;  // q^nu
    for (int nu = 0; nu <= 8; ++nu) {
        s7s += (nu + 1) * C7[nu] * qp;
        qp *= q;
        s7 += C7[nu] * qp;
    }

    const double c4 = C40 + C41 * chim5;
    double psi = f0 + q * f1 + q2 * f2 + q3 * f3 + c4 * tm23 * q + C50 * theta * lnt +
                 chi6 * s6 + s7;
    double beta = -(df0 + q * df1 + q2 * df2 + q3 * df3) + 5.0 * C41 * chim5 * inv * tm23 * q -
                  6.0 * chi5 * s6;
    double sigma = -f1 - 2.0 * q * f2 - 3.0 * q2 * f3 + c4 * (22.0 * tm23 - 23.0 * tm24) -
                   C50 * (1.0 + lnt) + chi6 * s6s - s7s;
    double dbeta = -(ddf0 + q * ddf1 + q2 * ddf2 + q3 * ddf3) -
                   30.0 * C41 * chim5 * inv * inv * tm23 * q - 30.0 * chi5 * inv * s6;

    if (liquid_terms) {
        // Sub-region 4 terms: y = (1 - theta) / (1 - theta1).
        const double y = (1.0 - theta) / (1.0 - theta1);
        const double y2 = y * y, y3 = y2 * y, y4 = y3 * y;
        const double y31 = std::pow(y, 31), y32 = y31 * y;
        double s3 = 0.0, s4 = 0.0, d3 = 0.0, d4 = 0.0, dd3 = 0.0, dd4 = 0.0, cm = 1.0;  // chi^-nu
        for (int nu = 0; nu <= 4; ++nu) {
            s3 += D3[nu] * cm;
            s4 += D4[nu] * cm;
            d3 += nu * D3[nu] * cm * inv;
            d4 += nu * D4[nu] * cm * inv;
            dd3 += nu * (nu + 1) * D3[nu] * cm * inv * inv;
            dd4 += nu * (nu + 1) * D4[nu] * cm * inv * inv;
            cm *= inv;
        }
        const double s5 = D50 + D51 * chi + D52 * chi * chi;
        psi += y3 * s3 + y4 * s4 + y32 * s5;
        beta += y3 * d3 + y4 * d4 - y32 * (D51 + 2.0 * D52 * chi);
        dbeta -= y3 * dd3 + y4 * dd4 + 2.0 * y32 * D52;
        sigma += (3.0 * y2 * s3 + 4.0 * y3 * s4 + 32.0 * y31 * s5) / (1.0 - theta1);
    }
    return {beta, psi + theta * sigma + chi * beta, sigma, dbeta};
}

namespace {
// Evaluates sub-region 3 at (v, t) for the named routine; false on a refusal.
bool region3_at(SteamContext& ctx, std::string_view name, double v, double t, Ifc67Reduced& out) {
    if (ctx.failed) return false;
    if (!(v >= region3_min_volume && v <= region3_max_volume && t > region3_min_temp &&
          t <= region3_max_temp)) {
        steam_fail(ctx, name, v, t);
        return false;
    }
    ctx.chi = v / crit_volume;
    ctx.theta = (t + rankine_offset) / crit_temp_r;
    out = region3_reduced(ctx.chi, ctx.theta, region4_applies(ctx.chi, ctx.theta));
    return true;
}

double checked(SteamContext& ctx, std::string_view name, double v, double t, double value) {
    if (!std::isfinite(value)) return steam_fail(ctx, name, v, t);
    return value;
}
}  // namespace

// Pressure from volume and temperature, IFC-67 sub-region 3.
double COMT3(SteamContext& ctx, double v, double t) {
    Ifc67Reduced r;
    if (!region3_at(ctx, "COMT3 (VIN,TIN)", v, t, r)) return std::nan("");
    ctx.pressure = checked(ctx, "COMT3 (VIN,TIN)", v, t, r.chi_or_beta * crit_pressure);
    ctx.dp_dv = r.dbeta_dchi * crit_pressure / crit_volume;
    return ctx.pressure;
}

// Enthalpy from volume and temperature, IFC-67 sub-region 3.
double HVT3(SteamContext& ctx, double v, double t) {
    Ifc67Reduced r;
    if (!region3_at(ctx, "HVT3 (VIN,TIN)", v, t, r)) return std::nan("");
    ctx.enthalpy = checked(ctx, "HVT3 (VIN,TIN)", v, t, r.eps * pv_crit);
    return ctx.enthalpy;
}

// Entropy from volume and temperature, IFC-67 sub-region 3.
double SVT3(SteamContext& ctx, double v, double t) {
    Ifc67Reduced r;
    if (!region3_at(ctx, "SVT3 (VIN,TIN)", v, t, r)) return std::nan("");
    ctx.entropy = checked(ctx, "SVT3 (VIN,TIN)", v, t, r.sigma * pv_crit_per_t);
    return ctx.entropy;
}

namespace {

// Fallback of VPT3 when the relaxation has not converged: walk the isotherm
// from the liquid end (state 'L') or the vapour end (other states) of the
// volume range to the first crossing of p, then refine the crossing by the
// Illinois form of regula falsi.  False when the isotherm never crosses p.
bool bracket_volume(SteamContext& ctx, double p, double t, char state, double& v_out) {
    constexpr int scan_steps = 64;
    constexpr int refine_steps = 100;
    const double ratio = std::pow(region3_max_volume / region3_min_volume, 1.0 / scan_steps);
    const bool liquid = state == 'L';
    double va = liquid ? region3_min_volume : region3_max_volume;
    double fa = COMT3(ctx, va, t) - p;
    for (int i = 0; i < scan_steps && !ctx.failed; ++i) {
        double vb = liquid ? va * ratio : va / ratio;
        if (i == scan_steps - 1) vb = liquid ? region3_max_volume : region3_min_volume;
        double fb = COMT3(ctx, vb, t) - p;
        if (ctx.failed) return false;
        if ((fa < 0.0) != (fb < 0.0)) {
            int side = 0;
            for (int k = 0; k < refine_steps; ++k) {
                const double vc = (va * fb - vb * fa) / (fb - fa);
                const double fc = COMT3(ctx, vc, t) - p;
                if (ctx.failed) return false;
                if (std::fabs(fc) < tol_volume_pressure) { v_out = vc; return true; }
                if ((fc < 0.0) == (fb < 0.0)) {
                    vb = vc; fb = fc;
                    if (side == -1) fa *= 0.5;
                    side = -1;
                } else {
                    va = vc; fa = fc;
                    if (side == 1) fb *= 0.5;
                    side = 1;
                }
            }
            v_out = std::fabs(fa) < std::fabs(fb) ? va : vb;
            return true;
        }
        va = vb;
        fa = fb;
    }
    return false;
}

}  // namespace

namespace {

// Newton iteration on COMT3 for an isotherm at or above the critical
// temperature, where the pressure falls monotonically with the volume over
// the whole volume range: a step that leaves the bracket of the root is
// replaced by a bisection.  True when |COMT3 - p| < 1e-8 psia.
bool newton_volume(SteamContext& ctx, double p, double t, double& v) {
    double lo = region3_min_volume, hi = region3_max_volume;
    v = std::fmin(std::fmax(v, lo), hi);
    for (int step = 0; step < 100; ++step) {
        const double dp = COMT3(ctx, v, t) - p;
        if (ctx.failed) return false;
        ctx.vpt3_steps = step + 1;
        if (std::fabs(dp) < tol_volume_pressure) return true;
        (dp > 0.0 ? lo : hi) = v;
        if (hi - lo <= 1e-14 * v) return false;
        double next = ctx.dp_dv < 0.0 ? v - dp / ctx.dp_dv : 0.5 * (lo + hi);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        v = next;
    }
    return false;
}

// The relaxed iteration below the critical temperature, where the isotherm
// has a liquid-like and a vapour-like branch and the starting volume picks
// one: v := v + v (COMT3 - p) r / p with the relaxation factor r adapted to
// the progress.  True when |COMT3 - p| < 1e-8 psia; v is the last volume
// evaluated.
bool relaxed_volume(SteamContext& ctx, double p, double t, double& v) {
    double r = 0.25, prev_dp = 0.0;
    for (int step = 0; step < 100; ++step) {
        if (v > region3_max_volume) {
            v = region3_max_volume;
            r = 1.0;
        } else if (v < region3_min_volume) {
            v = region3_min_volume;
            r = 1.0;
        }
        const double dp = COMT3(ctx, v, t) - p;
        if (ctx.failed) return false;
        ctx.vpt3_steps = step + 1;
        if (std::fabs(dp) < tol_volume_pressure) return true;
        if (step > 0) {
            if ((dp < 0.0) != (prev_dp < 0.0))
                r *= 0.67;
            else if (std::fabs(dp) >= 0.3 * std::fabs(prev_dp))
                r *= 1.5;
        }
        prev_dp = dp;
        if (step == 99) break;  // keep the last volume evaluated
        v += v * dp * r / p;
    }
    return false;
}

}  // namespace

// Specific volume at (p, t) in sub-region 3, by iteration on COMT3.
// state 'L' seeks the liquid-like root, any other letter the vapour-like root.
double VPT3(SteamContext& ctx, double p, double t, char state) {
    ctx.vpt3_steps = 0;
    if (ctx.failed) return std::nan("");
    if (p > max_pressure || p < region3_min_pressure)
        return steam_fail(ctx, "VPT3 (PIN,TIN)", p, t);
    if (p == crit_pressure && t == crit_temp_f) return ctx.volume = crit_volume;

    double v = state == 'L' ? (t - 482.0) * (92.8 / p + 0.077) / (58.0 + t)
                            : (t + rankine_offset) * 0.3 / p;
    const bool converged =
        t >= crit_temp_f ? newton_volume(ctx, p, t, v) : relaxed_volume(ctx, p, t, v);
    if (ctx.failed) return std::nan("");
    // Not converged: take the root found on the isotherm when there is one.
    if (!converged) {
        double vb = 0.0;
        if (bracket_volume(ctx, p, t, state, vb)) v = vb;
        if (ctx.failed) return std::nan("");
    }
    if (!std::isfinite(v)) return steam_fail(ctx, "VPT3 (PIN,TIN)", p, t);
    ctx.volume = v;
    return v;
}
