// The saturated steam, superheated steam and compressed water screens of the
// fluid data menu: each asks for a pressure and a temperature in the shown
// units, fills the fluid fields of the record from the steam formulation
// chosen (IFC-67 unless the user chose IAPWS-IF97) and sets the flow
// equation.  Under IAPWS-IF97 the windows' titles and the fluid names say so.
#pragma once

#include "steam/steam_context.h"
#include "steam/steam_formulation.h"

// "SATURATED STEAM MENU": saturated steam at a pressure or at a temperature.
void saturated_steam_screen(SteamContext& ctx, const SteamTables& tables);
// "SUPERHEATED STEAM": steam at a pressure and temperature; ERROR #18 when the
// point lies on the liquid side of the saturation line, ERROR #45 outside
// the range of the formulation.
void superheated_steam_screen(SteamContext& ctx, const SteamTables& tables);
// "COMPRESSED WATER": water at a pressure and temperature, then the choice of
// the liquid flow equation; ERROR #19 when the point is not liquid, ERROR #45
// outside the range of the formulation.
void compressed_water_screen(SteamContext& ctx, const SteamTables& tables);

// Shows a library range error (the words of steam_error_lines) in an alert
// window.  The calculation that met it is abandoned by the caller.
void show_steam_error(const SteamError& error);
