// The FLUID DATA MENU.
#include "dialogs/fluid_data_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/fluid_selection.h"
#include "dialogs/steam_formulation_choice.h"
#include "dialogs/steam_screens.h"
#include "steam/steam_context.h"
#include "screen/menus.h"

namespace {

constexpr std::array<std::string_view, 5> fluid_items = {
    "Gas & vapors", "Liquids", "Saturated steam", "sUperheated steam  ", "compressed Water",
};
constexpr int formulation_item = 6;

// The database gases and liquids need no steam context.
void gas_vapor_item(SteamContext&, const SteamTables&) { gas_vapor_menu(); }
void liquid_item(SteamContext&, const SteamTables&) { liquid_menu(); }

// What each item runs, with the steam formulation of the setting.
using MenuAction = void (*)(SteamContext&, const SteamTables&);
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

// The last item shows the steam formulation in force ("Formulation IFC-67");
// choosing it opens the list of formulations and then this menu again.
void fluid_data_menu() {
    SteamVisit visit;
    for (;;) {
        const SteamTables& tables = steam_tables(saved_steam_formulation());
        const std::string formulation = "Formulation " + std::string(tables.short_label);
        std::array<std::string_view, 6> items{};
        for (std::size_t i = 0; i < fluid_items.size(); ++i) items[i] = fluid_items[i];
        items[formulation_item - 1] = formulation;
        const int item = picklist(1, 11, 30, items, "FLUID DATA MENU", settings.attr_menu, settings.attr_menu_hot, true);
        if (item == formulation_item) {
            choose_steam_formulation();
            continue;
        }
        if (item < 1 || item > static_cast<int>(menu_actions.size())) return;
        menu_actions[static_cast<std::size_t>(item - 1)](visit.ctx, tables);
        return;
    }
}
