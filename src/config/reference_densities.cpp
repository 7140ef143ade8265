#include "config/reference_densities.h"

namespace {
constexpr double kg_m3_per_lb_ft3 = 16.018463;
}

double water_density(double T) {
    // Water density polynomial in deg C (Kell form), converted from kg/m3 to lb/ft3.
    const double c = (T - 491.67) * 5.0 / 9.0;
    const double rho = 999.8395639 +
                       c * (0.06798299989 +
                            c * (-0.009106025564 +
                                 c * (0.0001005272999 + c * (-1.126713526e-06 + c * 6.591795606e-09))));
    return rho / kg_m3_per_lb_ft3;
}

double mercury_density(double T) {
    // Mercury: 846.324 lb/ft3 at 60 deg F, volumetric expansion 1.01e-05 per deg F.
    return 846.324 * (1.0 - 1.01e-05 * (T - 519.67));
}
