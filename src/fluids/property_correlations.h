// Pure-component and mixture property correlations on the constants of the
// properties database: vapour pressure, ideal-gas heat capacity and its
// ratio, gas viscosity, liquid molar volume and liquid viscosity, and the
// mole-fraction average.
//
// Units are those of the database: K, bar, cm3/mol, g/cm3, cP, J/(mol K) or
// J/(g K).  Every routine is a pure computation without allocation on
// arrays of at most 21 components (component_arrays.h).  A value that
// cannot be determined -- a required input exactly 0 (not available), an
// input outside the routine's domain, a result that is not a finite number
// -- is returned as -1; callers test for a negative result.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "fluids/component_arrays.h"

// Bounded secant solver: x with |f(x)| <= tol between a and b, which are also
// the two starting points.  A step beyond a bound lands on the bound; a
// second step beyond the same bound fails the solve, and so does a step that
// is not a number.  Returns the point whose residual passed the test, 0 on
// failure; after 199 steps without passing it returns the last point.
template <class F>
double bounded_secant(F&& f, double a, double b, double tol) {
    double x0 = a, x1 = b, x_new = 0.0;
    for (int count = 1; count < 200; ++count) {
        if (x_new != 0.0) {
            x0 = x1;
            x1 = x_new;
        }
        const double f0 = f(x0);
        const double f1 = f(x1);
        x_new = x1 - f1 * (x1 - x0) / (f1 - f0);
        if (x_new > b) {
            if (x1 == b) return 0.0;
            x_new = b;
        }
        if (x_new < a) {
            if (x1 == a) return 0.0;
            x_new = a;
        }
        if (std::fabs(f1) <= tol) return x1;
        if (std::isnan(x_new)) return 0.0;
    }
    return x1;
}

// Vapour-pressure equation codes (`vp_equation`).
enum VaporPressureMethod : int {
    vp_none = 0,
    vp_wagner = 1,
    vp_frost_kalkwarf_thodos = 2,
    vp_antoine = 3,
};

// Vapour pressure (bar) at T (K) by the record's equation with its
// coefficients A..D and critical point (Pc bar, Tc K).  -1 when the method is
// 0, T, Pc or Tc is 0, all coefficients are 0, T is not within (0, Tc), or
// the equation has no vapour-pressure root; 0 for an unknown method.
double vapor_pressure(int method, double T, double Pc, double Tc, double A, double B, double C, double D);

// Ideal-gas heat capacity per unit mass (J/(g K)) from the molar cubic
// A + B T + C T^2 + D T^3 (J/(mol K)); -1 when Mw, T or A is 0.
double ideal_gas_cp(double T, double A, double B, double C, double D, double Mw);

// Heat capacity ratio k = Cp / Cv of the ideal gas from Cp (J/(g K)); -1 when
// Mw is 0 or Cp is not positive.
double heat_capacity_ratio(double Cp, double Mw);

// Gas viscosity (cP) at T (K) and mass density rho (g/cm3) by the method of
// Chung, Ajlan, Lee and Starling with its mixing rules.  Per component: mole
// fraction, molecular weight, Tc (K), Vc (cm3/mol), acentric factor, dipole
// moment (debye).  -1 when T, rho or n is 0 or any component's x, Tc, Vc or
// omega is 0.
double gas_viscosity(int n, double T, double rho, std::span<const double> x, std::span<const double> mw,
                     std::span<const double> tc, std::span<const double> vc, std::span<const double> omega,
                     std::span<const double> dipole);

// A liquid molar volume and whether the reduced temperature lies outside the
// range of the correlation (T_r <= 0.25 or T_r >= 0.95: WARNING #25, shown by
// the caller).
struct LiquidVolume {
    double volume = -1.0;  // cm3/mol; 0 outside 0.25 < T_r < 1; -1 undetermined
    bool outside_range = false;
};

// Liquid molar volume at T (K) and P (bar) by COSTALD with the
// Hankinson-Thomson mixing rules and the Tait pressure correction.  Per
// component: mole fraction, Pc (bar), `hbt_class`, `hbt_vstar` (litre/mol),
// `hbt_omega`, `hbt_crit_temp` (K).  -1 when T, P or n is 0 or any
// component's x, Pc, class, V*, omega or Tc is 0.
LiquidVolume liquid_molar_volume(int n, double T, double P, std::span<const double> x, std::span<const double> pc,
                                 std::span<const int16_t> cls, std::span<const double> vstar,
                                 std::span<const double> omega_h, std::span<const double> tc_h);

// Liquid viscosity (cP) at T (K) and P (bar): each component's saturated
// value from its `visc_equation` (1 A T^B, 2 exp(A + B/T), 3 exp(A + B/T +
// C T + D T^2); any other code gives 0), corrected for pressure by Lucas, then
// averaged by mole fraction.  Per component: mole fraction, equation code,
// A..D, vapour pressure Pv (psia), Pc (bar), reduced temperature T / Tc,
// acentric factor.  -1 when T, P or n is 0, or for any component x, the code,
// omega, T_r, Pc or Pv is 0 or all four coefficients are 0.
double liquid_viscosity(int n, double T, double P, std::span<const double> x, std::span<const int16_t> eq,
                        std::span<const double> A, std::span<const double> B, std::span<const double> C,
                        std::span<const double> D, std::span<const double> pv_psia, std::span<const double> pc,
                        std::span<const double> tr, std::span<const double> omega);

// Mole-fraction average: the sum of x_i v_i over the n components (0, the
// empty sum, when n is not a component count of the arrays).
double mole_average(int n, std::span<const double> x, std::span<const double> v);
