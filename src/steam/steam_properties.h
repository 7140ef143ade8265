// Steam and water properties for the steam screens of the fluid data menu,
// built on the IFC-67 routines (ifc67.h) and the 1985 IAPS viscosity.
// Units: deg F, psia, ft3/lbm, Btu/lbm, Btu/(lbm R), cP; the screen
// calculations at the end take and give the record's units (deg R, lb/ft3).
#pragma once

#include <string_view>

#include "steam/ifc67.h"

// Property routines (context first, as every routine of the library).
double liquid_volume(SteamContext& ctx, double t, double p);
double vapor_volume(SteamContext& ctx, double t, double p);
double vapor_enthalpy(SteamContext& ctx, double t, double p);
double vapor_entropy(SteamContext& ctx, double t, double p);
// True when steam at (t, p) lies in sub-region 3 (above the 2/3 boundary).
bool vapor_in_region3(SteamContext& ctx, double t, double p);
// Isentropic exponent k from enthalpy and pressure (finite differences over
// a 5 % pressure step along the isentrope: upwards, or downwards where the
// step up would leave the range of IFC-67).
double isentropic_exponent(SteamContext& ctx, double h, double p);
// Absolute viscosity, cP; state 'W' for water (liquid_volume), 'S' for steam.
double steam_viscosity(SteamContext& ctx, char state, double t, double p);
// 1985 IAPS viscosity from temperature (K) and density (kg/m3), cP.
double iaps85_viscosity(double t_kelvin, double rho_kg_m3);

// ---- Calculations of the three steam screens ----

inline constexpr std::string_view saturated_steam_name = "SATURATED STEAM";
inline constexpr std::string_view superheated_steam_name = "SPRHTD STEAM";
inline constexpr std::string_view water_name = "WATER";

enum class SteamStatus {
    ok,             // values filled
    out_of_range,   // saturation test failed: the screen ends silently
    liquid_state,   // ERROR #18: superheated steam at a pressure above Psat(T)
    vapor_state,    // ERROR #19: compressed water below Psat(T) or outside 32..705.47 deg F
    library_error,  // a routine refused its input; `error` holds the report
    outside_range,  // ERROR #45: the formulation does not cover the state (IAPWS-IF97)
};

// The record values a steam screen stores, in the record's units.
struct SteamFluidValues {
    double flow_temp = 0.0;      // deg R
    double flow_pressure = 0.0;  // psia
    double flow_prop = 0.0;      // Df, lb/ft3
    double base_prop = 0.0;      // Db, lb/ft3 (compressed water only)
    double viscosity = 0.0;      // cP
    double k_or_fp = 0.0;        // k for steam, Fp = 1.0 for water
    double mw_or_vapor = 0.0;    // molecular weight of water
};

struct SteamResult {
    SteamStatus status = SteamStatus::ok;
    SteamFluidValues values;
    SteamError error;  // the report when status is library_error
    // The ERROR number to show (18 or 19), else 0.
    int error_number() const {
        return status == SteamStatus::liquid_state   ? 18
               : status == SteamStatus::vapor_state  ? 19
               : status == SteamStatus::outside_range ? 45
                                                      : 0;
    }
};

// Saturated steam at a pressure (psia): Tsat, Df, U, k, Mw.
SteamResult saturated_steam_at_pressure(SteamContext& ctx, double p);
// Saturated steam at a temperature (deg R): Psat, Df, U, k, Mw.
SteamResult saturated_steam_at_temperature(SteamContext& ctx, double t_rankine);
// Superheated steam at (psia, deg R); liquid_state when p > Psat(T) at or below Tc.
SteamResult superheated_steam(SteamContext& ctx, double p, double t_rankine);
// Compressed water at (psia, deg R), with the base density at (base_p, base_t_rankine);
// vapor_state when p < Psat(T) or T outside 32..705.47 deg F.
SteamResult compressed_water(SteamContext& ctx, double p, double t_rankine, double base_p,
                             double base_t_rankine);
