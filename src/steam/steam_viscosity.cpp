// Viscosity of water substance, 1985 IAPS formulation (without the critical
// enhancement), with the density from IFC-67.
#include <cmath>

#include "steam/english_units.h"
#include "steam/ifc67_constants.h"
#include "steam/steam_properties.h"

using namespace iaps85;

// 1985 IAPS viscosity: mu = mu* mu0(T) mu1(T, rho).
double iaps85_viscosity(double t_kelvin, double rho_kg_m3) {
    // The formulation works in reduced temperature and density, so the arguments must be in K and
    // kg/m3.
    const double tr = t_kelvin / t_star;
    const double rr = rho_kg_m3 / rho_star;
    const double mu0 = std::sqrt(tr) / (H[0] + H[1] / tr + H[2] / (tr * tr) + H[3] / (tr * tr * tr));
    const double x = 1.0 / tr - 1.0, y = rr - 1.0;
    double sum = 0.0, xi = 1.0;
    // Sums Hij x^i y^j, with xi and yj carrying the running powers from 1 upward.
    for (const auto& row : Hij) {
        double inner = 0.0, yj = 1.0;
        for (double h : row) {
            inner += h * yj;
            yj *= y;
        }
        sum += inner * xi;
        xi *= x;
    }
    // At zero density the exponent vanishes and only the temperature term mu0 is left.
    return mu_star * mu0 * std::exp(rr * sum);
}

double steam_viscosity(SteamContext& ctx, char state, double t, double p) {
    if (ctx.failed) return std::nan("");
    const double v = state == 'W' ? liquid_volume(ctx, t, p) : vapor_volume(ctx, t, p);
    // The volume routine may have failed just now; its own report is kept.
    if (ctx.failed) return std::nan("");
    // Converts deg F to K (212 becomes 373.15) and ft3/lb to kg/m3.
    const double mu = iaps85_viscosity((t + ifc67::rankine_offset) / english_units::rankine_per_kelvin,
                                      english_units::kg_m3_per_lb_ft3 / v);
    if (!std::isfinite(mu)) return steam_fail(ctx, "steam_viscosity (TIN,PIN)", t, p, state);
    ctx.viscosity = mu;
    return mu;
}
