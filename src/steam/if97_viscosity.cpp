// Viscosity of water substance, IAPWS 2008 formulation (R12-08) in its
// industrial form: the critical enhancement mu2 is taken as 1.
#include <cmath>

#include "steam/if97.h"
#include "steam/if97_sums.h"

namespace if97 {

// mu = mu* mu0(T) mu1(T, rho) (R12-08 Eqs. 10, 11 and 12).
double viscosity(double T, double rho) {
    const double t = T / visc_T_star, d = rho / visc_rho_star;
    const auto& h0 = tables::visc_h0;
    const double it = 1.0 / t;
    const double mu0 = 100.0 * std::sqrt(t) / (h0[0] + it * (h0[1] + it * (h0[2] + it * h0[3])));
    const double mu1 = std::exp(d * sums::sum_of<tables::visc_h1>(it - 1.0, d - 1.0));
    return visc_mu_star * mu0 * mu1;
}

}  // namespace if97
