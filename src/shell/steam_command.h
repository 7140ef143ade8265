// quorvel steam: the properties of steam or water at a state, for scripts.
//
//   quorvel steam [--formulation ifc67|if97] [--pressure P] [--temperature T]
//                 [--quality X | --saturated liquid|vapor] [--si] [--json]
//
// The state is given by pressure and temperature, or by either one on the
// saturation line with --saturated or --quality.  P and T are in the units
// of quorvel.ini unless they carry their unit (150psig, 1.5MPa, 10bar, 400K,
// 366degF, 200degC).  The formulation is that of the steam formulation
// setting (quorvel.opt) unless --formulation names one.  Printed: the
// formulation, the region, the pressure and temperature of the state, the
// density, specific volume, enthalpy, entropy, cp, cv, speed of sound,
// isentropic exponent and viscosity; density and viscosity in the units of
// quorvel.ini, the others in English units, or everything in SI with --si.
// With --json one object with the keys region, density, specific_volume,
// enthalpy, entropy, cp, cv, speed_of_sound, kappa and viscosity (each
// {"value", "unit"} but region and kappa), numbers to 17 significant digits;
// a wet mixture has null for cp, cv, the speed of sound, kappa and the
// viscosity, and the critical point of IAPWS-IF97 null for cp (the text
// says "not defined").  Exit status 1 with the reason on standard error and no
// numbers for a state the formulation does not cover, 2 for a usage error.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

int steam_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);
