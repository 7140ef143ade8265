// The routines of the 1967 IFC formulation for industrial use (IFC-67), in
// English units: temperature deg F, pressure psia, specific volume ft3/lbm,
// enthalpy Btu/lbm, entropy Btu/(lbm R).  Every routine takes the steam
// context first; on a range error it records the report in the context and
// returns NaN (see steam_context.h).
//
// State letters: 'H' lets the routine decide between wet and superheated,
// 'W' wet, 'D' superheated (dry) vapour; for VPT3 'L' asks for the
// liquid-like root and 'D' for the vapour-like root.
#pragma once

#include "steam/steam_context.h"

// ---- Saturation line ----
int sat_temp_in_range(double t);      // 1 if 32.0 <= t <= 705.47
int sat_pressure_in_range(double p);  // 1 if the lowest saturation pressure <= p <= pc
double sat_pressure(SteamContext& ctx, double t);  // Psat(t), 0.0 out of range; stores dPsat/dT
double sat_temperature(SteamContext& ctx, double p);  // Tsat(p), 0.0 out of range

// ---- Boundary between sub-regions 2 and 3 ----
double P23T(SteamContext& ctx, double t);

// ---- Sub-region equations ----
double VPT1(SteamContext& ctx, double p, double t);
double VPT2(SteamContext& ctx, double p, double t);
double HPT2(SteamContext& ctx, double p, double t);
double SPT2(SteamContext& ctx, double p, double t);
double COMT3(SteamContext& ctx, double v, double t);  // also stores dP/dv in ctx.dp_dv
double VPT3(SteamContext& ctx, double p, double t, char state);
double HVT3(SteamContext& ctx, double v, double t);
double SVT3(SteamContext& ctx, double v, double t);

// ---- Inverse routines ----
double TPH(SteamContext& ctx, double p, double h, char state);
double TPS(SteamContext& ctx, double p, double s, char state);
double VPH(SteamContext& ctx, double p, double h, char state);
double VPS(SteamContext& ctx, double p, double s, char state);
double SPH(SteamContext& ctx, double p, double h, char state);

// ---- The dimensionless equations, without range checks ----
// theta = T / Tc, beta = p / pc, chi = v / vc; eps = h / (pc vc); sigma = s Tc / (pc vc).
struct Ifc67Reduced {
    double chi_or_beta;  // chi for sub-regions 1 and 2 (from beta), beta for sub-region 3 (from chi)
    double eps;
    double sigma;
    double dbeta_dchi = 0.0;  // sub-region 3 only: d beta / d chi at constant theta
};
// Lowest saturation pressure accepted by the saturation routines, psia.
double sat_min_pressure();
// Reduced saturation pressure betaK(theta) and its derivative dbetaK/dtheta.
double reduced_sat_pressure(double theta, double* dbeta_dtheta);
Ifc67Reduced region1_reduced(double beta, double theta);
Ifc67Reduced region2_reduced(double beta, double theta);
// Sub-region 3; with liquid_terms the sub-region 4 terms are added.
Ifc67Reduced region3_reduced(double chi, double theta, bool liquid_terms);
// The rule of the sub-region 3 evaluator: the liquid-side terms apply below
// the critical temperature on the liquid side of the critical volume.
inline bool region4_applies(double chi, double theta) { return theta < 1.0 && chi < 1.0; }
