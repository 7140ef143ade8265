// The table of the two steam formulations.
#include "steam/steam_formulation.h"

#include <array>

#include "steam/english_units.h"
#include "steam/if97.h"
#include "steam/ifc67_constants.h"

namespace {

constexpr double F = ifc67::rankine_offset;  // deg F to deg R
constexpr double K = english_units::rankine_per_kelvin;
constexpr double psi = english_units::mpa_per_psi;

// IFC-67: the names and entry limits the steam screens have always had (the
// saturated steam entry from 0.0887 psia, the forms to 1500 deg F).
// IAPWS-IF97: its saturation line (psat(273.15 K) to pc, 273.15 K to Tc),
// the forms to 2273.15 K, and its range for ERROR #45.
constexpr std::array<SteamTables, 2> formulations = {{
    {SteamFormulation::ifc67, "ifc67", "IFC-67", "IFC-67", "", "SATURATED STEAM", "SPRHTD STEAM", "WATER",
     0.0887, ifc67::crit_pressure, ifc67::sat_min_temp + F, ifc67::crit_temp_f + F, 1500.0 + F,
     {ifc67::sat_min_temp + F, ifc67::max_temp + F, ifc67::max_pressure, ifc67::max_temp + F, ifc67::max_pressure},
     saturated_steam_at_pressure, saturated_steam_at_temperature, superheated_steam, compressed_water,
     ifc67_steam_state},
    {SteamFormulation::if97, "if97", "IAPWS-IF97", "IF97", " (IAPWS-IF97)", "SAT STEAM IF97", "SPRHTD STM IF97",
     "WATER IF97", if97::psat_T_min / psi, if97::pc / psi, if97::T_min * K, if97::Tc * K, if97::T_max5 * K,
     {if97::T_min * K, if97::T_25 * K, if97::p_max / psi, if97::T_max5 * K, if97::p_max5 / psi},
     if97_saturated_steam_at_pressure, if97_saturated_steam_at_temperature, if97_superheated_steam,
     if97_compressed_water, if97_steam_state},
}};

}  // namespace

const SteamTables& steam_tables(SteamFormulation f) {
    return formulations[f == SteamFormulation::if97 ? 1 : 0];
}

std::optional<SteamFormulation> formulation_of_key(std::string_view key) {
    for (const SteamTables& t : formulations)
        if (t.key == key) return t.formulation;
    return std::nullopt;
}

std::optional<SteamFormulation> formulation_of_fluid_name(std::string_view name) {
    for (const SteamTables& t : formulations)
        if (name == t.saturated_name || name == t.superheated_name || name == t.water_name) return t.formulation;
    return std::nullopt;
}
