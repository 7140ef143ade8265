// The menu tree as data: each pull-down of the menu bar and each pick list
// reached from it is a table of items (text with its one upper-case hot
// letter) and the action run when the item is chosen.  A null action is an
// item whose command is not available yet: choosing it does nothing.
#pragma once

#include <span>
#include <string_view>

#include "screen/menus.h"

using MenuAction = void (*)(MenuBar& bar);

struct MenuItem {
    std::string_view text;
    MenuAction action;
};

using MenuItems = std::span<const MenuItem>;

// A framed pick list at a fixed place, with its title in the top frame line.
struct PickMenu {
    std::string_view title;
    int top;
    int left;
    MenuItems items;
};

// Opens the pull-down of the current menu-bar item, closes it again and runs
// the action of the chosen item (1-based; 0 or a larger number: nothing).
// Returns the number pulldown returned.
int run_pulldown(MenuBar& bar, MenuItems items);
// Shows the pick list (single frame, shadow, menu colours), which closes
// itself, and runs the action of the chosen item.  Returns the item number
// picklist returned.
int run_pick_menu(MenuBar& bar, const PickMenu& menu);
// The same pick list without running anything: the item number.
int pick_from_menu(const PickMenu& menu);
// Runs the action of item number `item` (1-based) of a table, if it has one.
void run_item(MenuBar& bar, MenuItems items, int item);
