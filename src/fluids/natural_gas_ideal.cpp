#include "fluids/natural_gas_ideal.h"

#include <cmath>
#include <cstddef>

namespace {

// The hyperbolic terms of each component that are present (th != 0), so the
// sum loops without tests: n (th/T / sinh(th/T))^2 or n (th/T / cosh(th/T))^2.
struct HyperbolicTerm {
    double n = 0.0, theta = 0.0;
    double sign = -1.0;  // -1 for sinh, +1 for cosh
};
struct ComponentTerms {
    std::array<HyperbolicTerm, 4> term{};
    int count = 0;
};
constexpr std::array<ComponentTerms, natural_gas_component_count> build_terms() {
    std::array<ComponentTerms, natural_gas_component_count> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const IdealGasCoefficients& c = ideal_gas_coefficients[i];
        const HyperbolicTerm all[4] = {{c.n4, c.theta4, -1.0}, {c.n5, c.theta5, 1.0},
                                       {c.n6, c.theta6, -1.0}, {c.n7, c.theta7, 1.0}};
        for (const HyperbolicTerm& h : all)
            if (h.theta != 0.0) t[i].term[static_cast<std::size_t>(t[i].count++)] = h;
    }
    return t;
}
constexpr auto hyperbolic_terms = build_terms();

}  // namespace

double ideal_cv_over_r_star(const PresentComponents& gas, double t) {
    const double t_inv = 1.0 / t;
    double sum = 0.0;
    for (int k = 0; k < gas.count; ++k) {
        const std::size_t i = gas.index[static_cast<std::size_t>(k)];
        // Cp0/R* - 1 of the component (the AGA-8 ideal-gas fit): with x = th/T
        // and e = exp(-x), x/sinh x = 2 x e / (1 - e^2), x/cosh x = 2 x e / (1 + e^2).
        double cv = ideal_gas_coefficients[i].n3 - 1.0;
        const ComponentTerms& terms = hyperbolic_terms[i];
        for (int j = 0; j < terms.count; ++j) {
            const HyperbolicTerm& h = terms.term[static_cast<std::size_t>(j)];
            const double x = h.theta * t_inv;
            const double e = std::exp(-x);
            const double r = 2.0 * x * e / (1.0 + h.sign * (e * e));
            cv += h.n * (r * r);
        }
        sum += gas.x[static_cast<std::size_t>(k)] * cv;
    }
    return sum;
}
