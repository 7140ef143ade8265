// Reference densities of water and mercury as functions of temperature, used
// for the d/p reference-temperature factor and the manometer factor.
#pragma once

// Density of water in lb/ft3 at the temperature T in degrees Rankine.
double water_density(double T);

// Density of mercury in lb/ft3 at the temperature T in degrees Rankine.
double mercury_density(double T);
