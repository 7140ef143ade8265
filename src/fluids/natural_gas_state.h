// The state of a natural gas at a temperature and pressure as the AGA-8
// DETAIL equation and GERG-2008 give it: what a meter calculation needs.
//
// Units of both methods: T in K, P in kPa, molar density in mol/l
// (= kmol/m3), molar mass in g/mol, heat capacities in J/(mol K), speed of
// sound in m/s; the mass density in kg/m3 is density x molar_mass.
#pragma once

#include <cmath>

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

// Cp, the speed of sound and kappa from Cv and the pressure derivatives
// already in the state, by the identities both methods use:
//   Cp = Cv + T (dP/dT)^2 / (rho^2 dP/drho),  w^2 = (Cp/Cv)(dP/drho)/M,
//   kappa = -(v/P)(dP/dv)_s = w^2 M / (R T Z),
// and whether the state is stable (P, dP/drho, Cv, Cp and w positive, Z and
// kappa finite).  r_gas is the method's own gas constant, J/(mol K).
inline void complete_state(GasState& st, double t, double r_gas) {
    const double rho = st.density;
    st.cp = rho > 1e-15 ? st.cv + t * st.dp_dt * st.dp_dt / (rho * rho * st.dp_drho) : st.cv + r_gas;
    const double w2 = 1000.0 * st.cp / st.cv * st.dp_drho / st.molar_mass;
    st.speed_of_sound = w2 > 0.0 ? std::sqrt(w2) : 0.0;
    st.kappa = st.speed_of_sound * st.speed_of_sound * st.molar_mass / (1000.0 * (r_gas * t) * st.z);
    st.state_ok = st.pressure > 0.0 && st.dp_drho > 0.0 && st.cv > 0.0 && st.cp > 0.0 && st.speed_of_sound > 0.0 &&
                  std::isfinite(st.z) && std::isfinite(st.kappa);
}
