// The FLUID DATA MENU.
#include "dialogs/fluid_data_menu.h"

#include <array>
#include <string_view>

#include "config/settings.h"
#include "dialogs/fluid_selection.h"
#include "dialogs/steam_screens.h"
#include "steam/steam_context.h"
#include "screen/menus.h"

namespace {

constexpr std::array<std::string_view, 5> menu_items = {
    "Gas & vapors", "Liquids", "Saturated steam", "sUperheated steam  ", "compressed Water",
};

// The database gases and liquids need no steam context.
void gas_vapor_item(SteamContext&) { gas_vapor_menu(); }
void liquid_item(SteamContext&) { liquid_menu(); }

// What each item runs.
using MenuAction = void (*)(SteamContext&);
constexpr std::array<MenuAction, 5> menu_actions = {
    gas_vapor_item, liquid_item, saturated_steam_screen, superheated_steam_screen, compressed_water_screen,
};

// The steam context of one visit: initialised when the menu opens and
// released whichever way it closes.
struct SteamVisit {
    SteamContext ctx;
    SteamVisit() { steam_init(ctx); }
    ~SteamVisit() { steam_release(ctx); }
    SteamVisit(const SteamVisit&) = delete;
    SteamVisit& operator=(const SteamVisit&) = delete;
};

}  // namespace

void fluid_data_menu() {
    SteamVisit visit;
    const int item = picklist(1, 11, 30, menu_items, "FLUID DATA MENU", settings.attr_menu,
                              settings.attr_menu_hot, true);
    if (item < 1 || item > static_cast<int>(menu_actions.size())) return;
    if (const MenuAction action = menu_actions[static_cast<std::size_t>(item - 1)]; action != nullptr) {
        action(visit.ctx);
    }
}
