// The two formulations of steam and water behind one interface: IFC-67 (the
// 1967 IFC formulation for industrial use, the default, as every tag and
// file of the program has it) and IAPWS-IF97.  The steam screens and the
// steam command take the formulation's entry of this table and call through
// it for the calculations, limits, names and labels.  The one comparison of
// formulations above this file is a steam screen's test whether the fluid
// name of a tag is another formulation's (formulation_of_fluid_name), whose
// values it then drops.
//
// Units at this interface are the record's: psia, deg R, lb/ft3, cP; the
// states for scripts (SteamState) are in SI.
#pragma once

#include <optional>
#include <string_view>

#include "steam/if97_steam_properties.h"
#include "steam/steam_properties.h"
#include "steam/steam_state.h"

enum class SteamFormulation { ifc67, if97 };

// The range a formulation covers (internal units), for the message that
// refuses a state outside it: t_min to t_mid up to p_mid, and on to t_max up
// to p_max.
struct SteamRange {
    double t_min, t_mid, p_mid, t_max, p_max;
};

struct SteamTables {
    SteamFormulation formulation;
    std::string_view key;          // the value of "steam_formulation" in quorvel.opt
    std::string_view label;        // "IFC-67", "IAPWS-IF97"
    std::string_view short_label;  // "IFC-67", "IF97"
    std::string_view title_mark;   // after the steam windows' titles ("" for IFC-67)
    // The fluid names the screens store: they show which formulation gave a
    // tag its steam values.
    std::string_view saturated_name, superheated_name, water_name;
    // Entry limits of the screens: the saturation line, and the temperature
    // of the pressure-and-temperature forms.
    double sat_min_pressure, sat_max_pressure;  // psia
    double sat_min_temp, sat_max_temp;          // deg R
    double form_max_temp;                       // deg R
    SteamRange range;
    // The calculations of the three screens (steam_properties.h).
    SteamResult (*saturated_at_pressure)(SteamContext& ctx, double p);
    SteamResult (*saturated_at_temperature)(SteamContext& ctx, double t_rankine);
    SteamResult (*superheated)(SteamContext& ctx, double p, double t_rankine);
    SteamResult (*compressed_water)(SteamContext& ctx, double p, double t_rankine, double base_p,
                                    double base_t_rankine);
    // A state with all its properties (the steam command).
    SteamStateResult (*state)(SteamContext& ctx, const SteamStateRequest& request);
};

const SteamTables& steam_tables(SteamFormulation f);
// The formulation a quorvel.opt value names ("ifc67", "if97").
std::optional<SteamFormulation> formulation_of_key(std::string_view key);
// The formulation whose steam screens store this fluid name, if any.
std::optional<SteamFormulation> formulation_of_fluid_name(std::string_view name);
