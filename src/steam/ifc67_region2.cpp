// Sub-region 2 of IFC-67: superheated steam, from the reduced Gibbs function
// zeta2(beta, theta); and the L-function boundary between sub-regions 2 and 3.
#include <cmath>

#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"

using namespace ifc67;

namespace {

// x^n for the small positive integer exponents of the series.
double ipow(double x, int n) {
    double r = 1.0;
    while (n > 0) {
        if (n & 1) r *= x;
        x *= x;
        n >>= 1;
    }
    return r;
}

bool region2_inputs_ok(double p, double t) {
    return p >= min_pressure && p <= max_pressure && t >= min_temp_kernel && t <= max_temp;
}

}  // namespace

// IFC-67 L-function: betaL(theta) = L0 + L1 theta + L2 theta^2.
double P23T(SteamContext& ctx, double t) {
    if (ctx.failed) return std::nan("");
    if (t < min_temp_iter || t > max_temp) return steam_fail(ctx, "P23T (TIN)", t, 0.0);
    const double theta = (t + rankine_offset) / crit_temp_r;
    return (L0 + L1 * theta + L2 * theta * theta) * crit_pressure;
}

// IFC-67 sub-region 2: chi2 = d zeta2/d beta, sigma2 = -d zeta2/d theta,
// eps2 = zeta2 + theta sigma2, with X = exp[b (1 - theta)].
Ifc67Reduced region2_reduced(double beta, double theta) {
    const double x = std::exp(b * (1.0 - theta));
    const double bt = b * theta;

    double chi = I1 * theta / beta;
    double eps = B0 * theta;
    double sigma = -I1 * std::log(beta) + B0 * std::log(theta);

    double tp = 1.0;  // theta^(nu-1)
    for (int nu = 1; nu <= 5; ++nu) {
        eps -= (nu - 2) * B0v[nu] * tp;
        if (nu >= 2) sigma -= (nu - 1) * B0v[nu] * tp / theta;
        tp *= theta;
    }

    // Series in beta^mu, mu = 1..5.
    double bmu = 1.0;  // beta^(mu-1)
    for (int mu = 1; mu <= 5; ++mu) {
        double s_v = 0.0, s_h = 0.0, s_s = 0.0;
        for (int l = 0; l < B_low_count[mu - 1]; ++l) {
            const Region2Term& term = B_low[mu - 1][l];
            const double bx = term.B * ipow(x, term.z);
            s_v += bx;
            s_h += bx * (1.0 + term.z * bt);
            s_s += term.z * bx;
        }
        chi -= mu * bmu * s_v;
        bmu *= beta;  // now beta^mu
        eps -= bmu * s_h;
        sigma -= b * bmu * s_s;
    }

    // Fractions for mu = 6..8, with beta^(2 - mu) and beta^(1 - mu) as
    // products of 1/beta.
    const double inv_beta = 1.0 / beta;
    double inv_pow = ipow(inv_beta, 4);  // beta^(2 - mu)
    for (int mu = 6; mu <= 8; ++mu, inv_pow *= inv_beta) {
        const Region2Fraction& fr = B_high[mu - 6];
        double d = inv_pow, e = 0.0;
        for (int l = 0; l < fr.den_count; ++l) {
            const double bx = fr.den[l].B * ipow(x, fr.den[l].z);
            d += bx;
            e += fr.den[l].z * bx;
        }
        double n = 0.0, s_h = 0.0, s_s = 0.0;
        for (const Region2Term& term : fr.num) {
            const double bx = term.B * ipow(x, term.z);
            n += bx;
            s_h += bx * (1.0 + term.z * bt - bt * e / d);
            s_s += bx * (term.z - e / d);
        }
        chi -= (mu - 2) * (inv_pow * inv_beta) * n / (d * d);
        eps -= s_h / d;
        sigma -= b * s_s / d;
    }

    // Term in (beta / betaL)^10.
    const double beta_l = L0 + L1 * theta + L2 * theta * theta;
    const double dbeta_l = L1 + 2.0 * L2 * theta;
    const double r10 = ipow(beta / beta_l, 10);
    const double g = 10.0 * dbeta_l / beta_l;
    double s_v = 0.0, s_h = 0.0, s_s = 0.0, xp = 1.0;
    for (int nu = 0; nu <= 6; ++nu) {
        const double bx = B9[nu] * xp;
        s_v += bx;
        s_h += (1.0 + theta * (g + nu * b)) * bx;
        s_s += (g + nu * b) * bx;
        xp *= x;
    }
    chi += 11.0 * r10 * s_v;
    eps += beta * r10 * s_h;
    sigma += beta * r10 * s_s;
    return {chi, eps, sigma};
}

namespace {
// Evaluates sub-region 2 at (p, t) for the named routine; NaN on a refusal.
bool region2_at(SteamContext& ctx, std::string_view name, double p, double t, Ifc67Reduced& out) {
    if (ctx.failed) return false;
    if (!region2_inputs_ok(p, t)) {
        steam_fail(ctx, name, p, t);
        return false;
    }
    ctx.theta = (t + rankine_offset) / crit_temp_r;
    ctx.beta = p / crit_pressure;
    if (ctx.beta == ctx.region2_beta && ctx.theta == ctx.region2_theta) {
        out = {ctx.region2_chi, ctx.region2_eps, ctx.region2_sigma};
        return true;
    }
    out = region2_reduced(ctx.beta, ctx.theta);
    ctx.region2_beta = ctx.beta;
    ctx.region2_theta = ctx.theta;
    ctx.region2_chi = out.chi_or_beta;
    ctx.region2_eps = out.eps;
    ctx.region2_sigma = out.sigma;
    return true;
}

double checked(SteamContext& ctx, std::string_view name, double p, double t, double value) {
    if (!std::isfinite(value)) return steam_fail(ctx, name, p, t);
    return value;
}
}  // namespace

// Specific volume of steam, IFC-67 sub-region 2.
double VPT2(SteamContext& ctx, double p, double t) {
    Ifc67Reduced r;
    if (!region2_at(ctx, "VPT2 (PIN,TIN)", p, t, r)) return std::nan("");
    ctx.volume = checked(ctx, "VPT2 (PIN,TIN)", p, t, r.chi_or_beta * crit_volume);
    return ctx.volume;
}

// Enthalpy of steam, IFC-67 sub-region 2.
double HPT2(SteamContext& ctx, double p, double t) {
    Ifc67Reduced r;
    if (!region2_at(ctx, "HPT2 (PIN,TIN)", p, t, r)) return std::nan("");
    ctx.enthalpy = checked(ctx, "HPT2 (PIN,TIN)", p, t, r.eps * pv_crit);
    return ctx.enthalpy;
}

// Entropy of steam, IFC-67 sub-region 2.
double SPT2(SteamContext& ctx, double p, double t) {
    Ifc67Reduced r;
    if (!region2_at(ctx, "SPT2 (PIN,TIN)", p, t, r)) return std::nan("");
    ctx.entropy = checked(ctx, "SPT2 (PIN,TIN)", p, t, r.sigma * pv_crit_per_t);
    return ctx.entropy;
}
