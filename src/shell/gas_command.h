// quorvel gas: the properties of a natural gas (or any gas of the database)
// at one pressure and temperature, for scripts:
//
//   quorvel gas [--method detail|gerg|srk|rk|bwr] --pressure P --temperature T
//               (--mix FILE.mix | KEY=PERCENT ...) [--json]
//
// KEY is a component's key of the natural-gas equations (methane,
// carbon_dioxide, n_butane, ...) or the name of a database record (letters
// of either case); the percents are normalised, and said so on standard
// error, when they do not add up to 100.  P and T are in the units of
// quorvel.ini unless they carry one: psia, psig, Pa, kPa, MPa, bar, bara,
// barg; K, R, degR, degF, degC (500psig, 3.5MPa, 60degF), or a label of the
// unit systems (config/quantity_text.h).  DETAIL and GERG-2008 take up to
// 21 components, the database equations the 15 of a mixture table.
//
// Prints Z, the molar and mass densities, the molar mass, the isentropic
// exponent kappa, the speed of sound and the range flags; with --json one
// object with the keys method, z, kappa, molar_mass, density, mass_density,
// speed_of_sound (each {"value": ..., "unit": ...}, 17 significant digits)
// and flags (the range flags outside the normal range, empty inside it).
// The cubic equations (srk, rk) and the generalized Benedict-Webb-Rubin form
// (bwr) give no speed of sound (null) and kappa as the ideal-gas Cp/Cv, as
// the gas selections store it.
//
// Exit status 0; 1 with the reason on standard error and no numbers when
// the equation gives no physical density (or the database no component);
// 2 for a usage error.  Messages name the mixture file the gas came from
// ("quorvel: gas.mix: ERROR #38: ..."), or no file ("quorvel: ERROR #39:
// ...") for a gas of the command line.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

int gas_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);
