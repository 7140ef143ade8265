// Thermal expansion of bore and pipe, and the ideal-gas density.
#pragma once

#include "config/reference_densities.h"
#include "sizing/calculation.h"

// Computes fad (bore, from meter_mat) and fapd (pipe, from pipe_mat) at
// flow_temp.  A factor that comes out at or below 0 (or not finite) is taken
// as 1.0 with WARNING #17 (element material) or #18 (piping material).
void update_expansion_factors(Calculation& c);

// Thermal expansion factor 1 + alpha (T - 68 deg F) of one material at the
// temperature T in degrees Rankine; 0 for a code outside 1..16.
double material_expansion_factor(int code, double T);

// Ideal-gas density Mw P / (R Z T) in lb/ft3 with the molecular weight Mw,
// P in psia and T in degrees Rankine.
double gas_density(double mw, double P, double Z, double T);
