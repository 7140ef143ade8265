// Compressibility factor of a pure gas or a gas mixture by the Redlich-Kwong,
// Soave-Redlich-Kwong or generalized Benedict-Webb-Rubin equation, and the
// gas density from it.  Units K and bar; at most 21 components; -1 for an
// undetermined result, as for the property correlations.
#pragma once

#include <span>
#include <string_view>

#include "fluids/component_arrays.h"
#include "fluids/property_record.h"

// Equation-of-state codes (`eos_method`); codes 0 to 4 also select the
// interaction set of each component's record.  The natural-gas equations
// take the codes after the five sets, so every code of before keeps its
// meaning; they read no interaction set.
enum EosMethod : int {
    eos_default = 0,  // taken as Redlich-Kwong
    eos_soave_redlich_kwong = 1,
    eos_redlich_kwong = 3,
    eos_benedict_webb_rubin = 4,
    eos_aga8_detail = 5,  // AGA-8 DETAIL (AGA Report No. 8, 2017, Part 1)
    eos_gerg_2008 = 6,    // GERG-2008 (AGA Report No. 8, 2017, Part 2)
};

// True for the two natural-gas equations, which take only the 21 components
// of natural_gas_components.h.
inline bool is_natural_gas_method(int eos_method) {
    return eos_method == eos_aga8_detail || eos_method == eos_gerg_2008;
}

// The name of an equation as the calculation sheet and the messages give it
// ("" for a code that is none).
std::string_view equation_of_state_name(int eos_method);

// The binary interaction parameter k_ij of two components from their
// interaction values: at the first slot where either holds exactly 1.0 (the
// reference member of that group) it is the product of the two slots; 0 when
// neither is a reference member anywhere.
double interaction_parameter(const KijSet& ki, const KijSet& kj);

// Z at T (K) and P (bar).  Per component: the interaction set of the code
// (not read by code 4), acentric factor, Tc (K), Pc (bar), mole fraction.
// -1 when T, P or n is 0, any component's x, Tc, Pc or omega is 0, the code
// is none of 0, 1, 3, 4, or the cubic has no root in [0.1, 2.0]; 0 when the
// Benedict-Webb-Rubin iteration does not converge.
double compressibility(std::span<const KijSet> K, std::span<const double> omega, std::span<const double> tc,
                       std::span<const double> pc, double T, double P, int eos_method, std::span<const double> x,
                       int n);

// Gas density (g/cm3) rho = P Mw / (R Z T) with P in bar and T in K; -1 when
// Z, T, P or Mw is 0.
double eos_density(double Z, double T, double P, double Mw);
