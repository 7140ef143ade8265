// The steam screens' calculations and the states for scripts by IAPWS-IF97
// (if97.h), in the record's units: pressure psia, temperature deg R,
// density lb/ft3, viscosity cP.  The conversions to and from SI are the
// exact definitions of the English units (english_units.h).
#pragma once

#include "steam/steam_properties.h"
#include "steam/steam_state.h"

SteamResult if97_saturated_steam_at_pressure(SteamContext& ctx, double p);
SteamResult if97_saturated_steam_at_temperature(SteamContext& ctx, double t_rankine);
// ERROR #18 when p is above psat(T) at or below the critical temperature,
// ERROR #45 outside the formulation.
SteamResult if97_superheated_steam(SteamContext& ctx, double p, double t_rankine);
// ERROR #19 when p is below psat(T) or T above the critical temperature,
// ERROR #45 outside the formulation.  The vapour pressure stored is psat(T).
// The base density is that of the liquid at the base conditions
// (if97::liquid_pT); below its saturation pressure (a base temperature above
// the boiling point) the liquid's equation is carried on into the metastable
// liquid, as the IFC-67 calculation does: region 1's up to 623.15 K, region
// 3's liquid branch above, and where that branch has no root at the base
// pressure the routine's report, as IFC-67 gives one where its sub-region 3
// routine finds none.
SteamResult if97_compressed_water(SteamContext& ctx, double p, double t_rankine, double base_p,
                                  double base_t_rankine);
SteamStateResult if97_steam_state(SteamContext& ctx, const SteamStateRequest& request);
