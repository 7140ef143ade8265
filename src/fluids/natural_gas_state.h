// The state of a natural gas at a temperature and pressure as the AGA-8
// DETAIL equation and GERG-2008 give it: what a meter calculation needs.
//
// Units of both methods: T in K, P in kPa, molar density in mol/l
// (= kmol/m3), molar mass in g/mol, heat capacities in J/(mol K), speed of
// sound in m/s; the mass density in kg/m3 is density x molar_mass.
#pragma once

// Units at the boundary with the record's psia and degrees Rankine.
inline constexpr double kpa_per_psi = 6.894757293168361;  // 1 psi = 6894.757293168361 Pa
inline constexpr double kelvin_of_fahrenheit(double f) { return (f + 459.67) / 1.8; }

struct GasState {
    // The density search found a root (false: the state is not computed).
    bool converged = false;
    // The state is mechanically and thermally stable: P, dP/drho, Cv, Cp and
    // w all positive (and, for GERG-2008, d2P/dT drho too).  False where the
    // equation's numbers have no physical meaning (a liquid-like state, a
    // spurious root of the search).
    bool state_ok = false;
    double density = 0.0;         // mol/l
    double pressure = 0.0;        // kPa, recomputed at (T, density)
    double z = 0.0;
    double molar_mass = 0.0;      // g/mol
    double dp_drho = 0.0;         // (dP/drho) at constant T, kPa/(mol/l)
    double dp_dt = 0.0;           // (dP/dT) at constant density, kPa/K
    double cv = 0.0;              // J/(mol K)
    double cp = 0.0;              // J/(mol K)
    double speed_of_sound = 0.0;  // m/s
    // The isentropic exponent -(v/P)(dP/dv)_s, the exponent of the
    // expansibility; for a real gas not Cp/Cv.
    double kappa = 0.0;

    // A state the meter calculation may use.
    bool physical() const { return converged && state_ok; }
    double mass_density() const { return density * molar_mass; }  // kg/m3
};
