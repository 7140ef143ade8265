// GERG-2008, the wide-range multi-fluid equation of state for natural gases
// of O. Kunz and W. Wagner (J. Chem. Eng. Data 57 (2012) 3032), adopted as
// AGA Report No. 8 (2017) Part 2 and ISO 20765-2: Z, density, heat
// capacities, speed of sound and isentropic exponent of a mixture of the 21
// components.
//
// Pure computations on values passed in: no state is kept between calls and
// nothing is allocated.  The composition terms depend on the gas only and
// may be computed once for several states of the same gas.
#pragma once

#include <array>

#include "fluids/gerg2008_tables.h"
#include "fluids/natural_gas_components.h"
#include "fluids/natural_gas_state.h"

// Molar gas constant of GERG-2008, J/(mol K).
inline constexpr double gerg_gas_constant = 8.314472;

// The number of distinct (d, t, c) terms of the 21 pure-fluid equations
// (several components share one functional form).
inline constexpr int gerg_distinct_pure_terms = 89;

// The composition terms of one gas (components of x_i <= 1e-15 left out).
struct GergGas {
    PresentComponents present;
    double molar_mass = 0.0;         // g/mol
    double t_r = 0.0;                // reducing temperature, K
    double inv_rho_r = 0.0;          // 1 / reducing density, l/mol
    double rho_pseudo_critical = 0.0;  // 1 / sum x_i / rho_c,i, mol/l
    // sum x_i n_ik over the components that have the distinct term k
    std::array<double, gerg_distinct_pure_terms> pure{};
    // sum x_i x_j F_ij over the pairs of each departure function
    std::array<double, departure_function_count> departure{};
};

GergGas gerg_gas(const GasComposition& x);

// The state at T (K) and P (kPa): the density by Newton's method on ln P from
// the ideal gas (restarts from 3, 2.5 and 2 times the pseudo-critical
// density when the gas side fails), then the properties there.
GasState gerg_state(const GergGas& gas, double t, double p);
GasState gerg_state(const GasComposition& x, double t, double p);

// The properties at T (K) and a given molar density (mol/l).
GasState gerg_state_at_density(const GergGas& gas, double t, double rho);
