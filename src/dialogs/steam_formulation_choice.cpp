// The steam formulation setting and its pick list.
#include "dialogs/steam_formulation_choice.h"

#include <array>

#include "config/options_file.h"
#include "config/settings.h"
#include "messages/file_errors.h"
#include "screen/menus.h"

namespace {
// Keeps the setting as a key string in the options store, converting through steam_tables and
// formulation_of_key, so the pick list holds no state of its own.
constexpr int list_top = 12, list_left = 27;
constexpr std::array<std::string_view, 2> items = {"A. IFC-67, the 1967 formulation", "B. IAPWS-IF97"};
// Must stay in the order of items, since the position picked there indexes this array.
constexpr std::array<SteamFormulation, 2> choices = {SteamFormulation::ifc67, SteamFormulation::if97};
}  // namespace

SteamFormulation saved_steam_formulation() {
    const std::string value = option_value(steam_formulation_key, steam_tables(SteamFormulation::ifc67).key);
    // Covers an unknown key; a missing line already got the IFC-67 key above.
    return formulation_of_key(value).value_or(SteamFormulation::ifc67);
}

void save_steam_formulation(SteamFormulation f) {
    set_option(steam_formulation_key, steam_tables(f).key);
    retry_or_report(save_options);
}

void choose_steam_formulation() {
    const int i = picklist(1, list_top, list_left, items, "STEAM FORMULATION", settings.attr_menu,
                           settings.attr_menu_hot, true);
    // Positions count from 1 and Esc gives 0; B returns 2 and takes choices[1], if97.
    if (i < 1 || i > static_cast<int>(choices.size())) return;
    const SteamFormulation f = choices[static_cast<std::size_t>(i - 1)];
    if (f != saved_steam_formulation()) save_steam_formulation(f);
}
