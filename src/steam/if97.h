// IAPWS-IF97, the industrial formulation 1997 for the thermodynamic
// properties of water and steam (IAPWS R7-97(2012) with the supplementary
// releases SR3-03 and SR5-05 for region 3), and the IAPWS 2008 viscosity
// (R12-08) without the critical enhancement, as its release allows for
// industrial use.
//
// Pure functions in SI units: T in K, p in MPa, rho in kg/m3, v in m3/kg,
// h and u in kJ/kg, s, cp and cv in kJ/(kg K), w in m/s, viscosity in Pa s.
// The basic equations of each region evaluate without range checks; the
// state functions (state_pT, saturated, state_ph, state_ps) check the range
// of the formulation and say so when a state lies outside it.
//
// Region numbers: 1 compressed liquid, 2 vapour, 3 near-critical (from the
// Helmholtz function f(rho, T)), 4 the saturation line and the wet states
// below it, 5 high-temperature steam.  On a boundary: T = 623.15 K belongs to
// regions 1 and 2, p = pB23(T) to region 2, T = 1073.15 K to region 2, and
// p = psat(T) at or below 623.15 K to region 1 (the vapour there is asked
// for as saturated vapour).
#pragma once

#include <optional>

#include "steam/if97_tables.h"

namespace if97 {

// The properties of one phase.
struct Properties {
    double p = 0.0;    // MPa
    double T = 0.0;    // K
    double v = 0.0;    // m3/kg
    double rho = 0.0;  // kg/m3
    double h = 0.0;    // kJ/kg
    double u = 0.0;    // kJ/kg
    double s = 0.0;    // kJ/(kg K)
    double cp = 0.0;   // kJ/(kg K); NaN where (dp/drho)_T is not positive (region 3)
    double cv = 0.0;   // kJ/(kg K)
    double w = 0.0;    // m/s, speed of sound
};

// Isentropic exponent kappa = -(v/p)(dp/dv)_s = w^2 / (p v), from the
// definition of the speed of sound w^2 = -v^2 (dp/dv)_s.
inline double isentropic_exponent(const Properties& x) { return x.w * x.w / (1.0e6 * x.p * x.v); }

// ---- Basic equations (no range checks) ----
Properties region1(double p, double T);
Properties region2(double p, double T);
// The supplementary equation for metastable (supercooled) vapour, R7-97 5.2.
Properties region2_metastable(double p, double T);
Properties region5(double p, double T);
// Region 3 at a density: p comes from the equation.
Properties region3(double rho, double T);
// p3(rho, T) in MPa and (dp/drho)_T in MPa m3/kg.
struct PressureSlope {
    double p;
    double dp_drho;
};
PressureSlope region3_pressure(double rho, double T);
// Region 3 at (rho, T) with the partial derivatives of p, h and s with
// respect to rho (at constant T) and T (at constant rho).
struct Region3Derivatives {
    Properties x;
    double dp_drho, dp_dT;  // MPa m3/kg, MPa/K
    double dh_drho, dh_dT;  // kJ m3/kg2, kJ/(kg K)
    double ds_drho, ds_dT;  // kJ m3/(kg2 K), kJ/(kg K2)
};
Region3Derivatives region3_with_derivatives(double rho, double T);

// ---- Saturation line (region 4) and the B23 boundary ----
double psat(double T);  // 273.15 K <= T <= Tc
double Tsat(double p);  // psat(273.15 K) <= p <= pc
double b23_pressure(double T);
double b23_temperature(double p);

// ---- Region 3 from (p, T) ----
// Which root of p3(rho, T) = p: the dense (liquid) one or the light (vapour)
// one below the critical temperature, or the single root at or above it.
enum class Branch { liquid, vapour, single };
struct DensitySolution {
    double rho = 0.0;  // kg/m3; NaN when no root was found
    int steps = 0;     // Newton (or bisection) steps taken
    char start_subregion = 0;
};
// Newton's method on p3(rho, T) = p from the SR5-05 v(p,T) equation of the
// start subregion, kept inside a bracket of its branch (bisection when a step
// would leave it); at most max_steps steps.
DensitySolution region3_density(double p, double T, Branch branch, char start_subregion, int max_steps = 100);
// A single-phase region 3 state at (p, T): the branch and start subregion
// from (p, T).
DensitySolution region3_density(double p, double T);
// The saturated liquid or vapour at T, p = psat(T) (623.15 K < T < Tc).
DensitySolution region3_saturated_density(double p, double T, bool liquid);

// ---- SR5-05: the backward equations v(p,T) of region 3 ----
// The subregion 'a'..'z' of a single-phase region 3 state.
char region3_subregion(double p, double T);
// The subregion of the start value of the saturated liquid or vapour at p = psat(T).
char region3_saturation_subregion(double p, bool liquid);
double region3_subregion_volume(char subregion, double p, double T);
// The temperature of a subregion boundary at p (K): T3ab .. T3wx, and T3ef.
enum class Region3Boundary { ab, cd, gh, ij, jk, mn, op, qu, rx, uv, wx };
double region3_boundary_temperature(Region3Boundary boundary, double p);
double region3_T3ef(double p);

// ---- Backward equations T(p,h), T(p,s) (no range checks) ----
double region1_T_ph(double p, double h);
double region1_T_ps(double p, double s);
char region2_ph_subregion(double p, double h);  // 'a', 'b' or 'c'
char region2_ps_subregion(double p, double s);
double region2_T_ph(double p, double h);
double region2_T_ps(double p, double s);
char region3_ph_subregion(double p, double h);  // 'a' or 'b'
char region3_ps_subregion(double p, double s);
double region3_T_ph(double p, double h);
double region3_v_ph(double p, double h);
double region3_T_ps(double p, double s);
double region3_v_ps(double p, double s);
// The B2bc boundary (p in MPa, h in kJ/kg) and h3ab(p).
double b2bc_pressure(double h);
double b2bc_enthalpy(double p);
double b3ab_enthalpy(double p);

// ---- Viscosity (IAPWS 2008, industrial form: no critical enhancement) ----
double viscosity(double T, double rho);

// ---- States with the range of the formulation ----
// A state: one phase (regions 1, 2, 3, 5) or, on the saturation line
// (region 4), the mixture of its saturated liquid and vapour.
struct State {
    int region = 0;
    Properties phase;   // the phase; for a wet state v, rho, h, u, s of the mixture
    double quality = -1.0;  // vapour mass fraction of a region 4 state, else -1
    double kappa = 0.0;     // isentropic exponent; NaN for a wet state (0 < x < 1)
    double mu = 0.0;        // Pa s; NaN for a wet state
};

enum class Status {
    ok,
    out_of_range,  // the state lies outside IF97
    no_solution,   // an iteration found no root (reported, never a number)
};
struct StateResult {
    Status status = Status::out_of_range;
    State state;
};

// The region of (p, T) by the rules above; 0 outside IF97.
int region_of(double p, double T);
// The state at (p, T).  With prefer_vapour a state on the saturation line
// (p = psat(T)) is the saturated vapour instead of the liquid.
StateResult state_pT(double p, double T, bool prefer_vapour = false);
// The liquid at (p, T), also where it is metastable (the base conditions of
// a water flow): on the liquid side of the saturation line and at or above
// Tc the state at (p, T); below psat(T) region 1's equation carried on up
// to 623.15 K, and above it the root on region 3's liquid branch
// (no_solution where that branch has none at p).
StateResult liquid_pT(double p, double T);
// Saturated liquid (quality 0), vapour (1) or a wet state at a temperature
// (p = psat(T)) or a pressure (T = Tsat(p)).
StateResult saturated_at_T(double T, double quality);
StateResult saturated_at_p(double p, double quality);
// The state from (p, h) and from (p, s): the backward equation of the region
// gives the start and the forward equation the exact temperature.
StateResult state_ph(double p, double h);
StateResult state_ps(double p, double s);

}  // namespace if97
