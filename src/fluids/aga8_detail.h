// The AGA-8 DETAIL characterization equation of state (AGA Report No. 8,
// 3rd ed. 2017, Part 1; ISO 20765-1): Z, density, heat capacities, speed of
// sound and isentropic exponent of a natural gas of known composition.
//
// Pure computations on values passed in: no state is kept between calls and
// nothing is allocated.  The composition terms depend on the gas only and
// may be computed once for several states of the same gas.
#pragma once

#include <array>

#include "fluids/natural_gas_components.h"
#include "fluids/natural_gas_state.h"

// Molar gas constant of the DETAIL equation, J/(mol K).
inline constexpr double detail_gas_constant = 8.31451;

// The composition terms of one gas (x_i = 0 components left out).
struct DetailGas {
    PresentComponents present;
    double molar_mass = 0.0;  // g/mol
    double k3 = 0.0;          // mixture size K^3, l/mol
    double u = 0.0;           // mixture energy U, K
    double g = 0.0, q = 0.0, f = 0.0;
    std::array<double, 18> b{};  // second-virial coefficients B_n of the terms 1..18, l/mol
};

DetailGas detail_gas(const GasComposition& x);

// The state at T (K) and P (kPa): the density by Newton's method on ln P
// from the ideal-gas density, then the properties there.
GasState detail_state(const DetailGas& gas, double t, double p);
GasState detail_state(const GasComposition& x, double t, double p);

// The properties at T (K) and a given molar density (mol/l).
GasState detail_state_at_density(const DetailGas& gas, double t, double rho);
