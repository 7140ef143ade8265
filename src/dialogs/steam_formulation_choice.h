// The steam formulation setting, "Steam formulation: IFC-67 / IAPWS-IF97":
// the line "steam_formulation = ifc67" or "= if97" in quorvel.opt, outside
// the settings image.  IFC-67 is the default, also when the file holds a
// value this program does not know.  The user changes it from the fluid
// data menu.
#pragma once

#include <string_view>

#include "steam/steam_formulation.h"

inline constexpr std::string_view steam_formulation_key = "steam_formulation";

SteamFormulation saved_steam_formulation();
// Sets and saves the setting (a file that cannot be written is reported;
// the setting in memory keeps the new value).
void save_steam_formulation(SteamFormulation f);
// "STEAM FORMULATION": the pick list of the two formulations; a choice is
// saved at once, Esc changes nothing.
void choose_steam_formulation();
