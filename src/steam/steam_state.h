// A steam or water state with all its properties, as the steam command for
// scripts prints it: from pressure and temperature, or on the saturation
// line with a quality.
#pragma once

#include <limits>

#include "steam/steam_properties.h"

// A state asked for by pressure and temperature, or on the saturation line
// at a pressure or a temperature with a quality (0 liquid, 1 vapour).
enum class SteamStateKind { pressure_temperature, saturated_at_pressure, saturated_at_temperature };
struct SteamStateRequest {
    SteamStateKind kind = SteamStateKind::pressure_temperature;
    double p = 0.0;        // psia (the given one, or ignored at a temperature)
    double t = 0.0;        // deg R (the given one, or ignored at a pressure)
    double quality = 1.0;  // saturated states only
};

// The properties of a state in SI.  cp, cv, w, kappa and mu are NaN for a
// wet mixture (0 < quality < 1), where they are not defined, and cp is NaN
// at the critical point of IAPWS-IF97.
struct SteamState {
    int region = 0;        // the formulation's region; 4 on the saturation line
    double p = 0.0;        // psia
    double t = 0.0;        // deg R
    double rho = 0.0;      // kg/m3
    double v = 0.0;        // m3/kg
    double h = 0.0;        // kJ/kg
    double s = 0.0;        // kJ/(kg K)
    double cp = 0.0;       // kJ/(kg K)
    double cv = 0.0;       // kJ/(kg K)
    double w = 0.0;        // m/s
    double kappa = 0.0;    // isentropic exponent
    double mu = 0.0;       // Pa s
};
struct SteamStateResult {
    SteamStatus status = SteamStatus::ok;  // ok, out_of_range (saturation), outside_range, library_error
    SteamState state;
    SteamError error;  // the report of a library_error
};

// A wet mixture of vapour mass fraction x on the saturation line from its
// saturated liquid and vapour (Phase: SteamState, or if97::Properties): v, h
// and s, and u where the phase has it, by the lever rule, rho = 1 / v, and
// the pressure and temperature of the line.  cp, cv and w, and kappa and mu
// where the phase has them, are not defined for a mixture: NaN.
template <typename Phase>
Phase wet_mixture(const Phase& liquid, const Phase& vapour, double x) {
    constexpr double not_defined = std::numeric_limits<double>::quiet_NaN();
    const auto lever = [x](double l, double g) { return l + x * (g - l); };
    Phase m = liquid;
    m.v = lever(liquid.v, vapour.v);
    m.rho = 1.0 / m.v;
    m.h = lever(liquid.h, vapour.h);
    m.s = lever(liquid.s, vapour.s);
    if constexpr (requires { m.u; }) m.u = lever(liquid.u, vapour.u);
    m.cp = m.cv = m.w = not_defined;
    if constexpr (requires { m.kappa; m.mu; }) m.kappa = m.mu = not_defined;
    return m;
}

// The state by IFC-67: v, h and s from the sub-region equations, cp, cv and
// w from their derivatives (taken numerically, from the side of the state's
// own phase), kappa of steam as the steam screens compute it and of water
// from w^2 / (p v), the viscosity from the 1985 IAPS formulation.
SteamStateResult ifc67_steam_state(SteamContext& ctx, const SteamStateRequest& request);
