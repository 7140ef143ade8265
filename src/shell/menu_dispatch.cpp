/*
 * Turns item tables into running commands. The texts go to the screen routines as a vector, and
 * the number that comes back picks a row whose action is called with the menu bar. Pull-downs and
 * pick lists share run_item, which does the range check for both.
 */
#include "shell/menu_dispatch.h"

#include <vector>

#include "config/settings.h"

namespace {

std::vector<std::string_view> texts_of(MenuItems items) {
    std::vector<std::string_view> texts;
    texts.reserve(items.size());
    for (const MenuItem& item : items) texts.push_back(item.text);
    return texts;
}

}  // namespace

void run_item(MenuBar& bar, MenuItems items, int item) {
    if (item < 1 || static_cast<std::size_t>(item) > items.size()) return;
    MenuAction action = items[static_cast<std::size_t>(item - 1)].action;
    if (action != nullptr) action(bar);
}

int run_pulldown(MenuBar& bar, MenuItems items) {
    const auto texts = texts_of(items);
    Window w;
    int item = pulldown(w, bar, texts, settings.attr_menu, settings.attr_menu_hot, true);
    // Must come before run_item, so the action starts with the pull-down already gone.
    window_up(w);
    run_item(bar, items, item);
    return item;
}

int pick_from_menu(const PickMenu& menu) {
    const auto texts = texts_of(menu.items);
    return picklist(1, menu.top, menu.left, texts, menu.title, settings.attr_menu, settings.attr_menu_hot, true);
}

int run_pick_menu(MenuBar& bar, const PickMenu& menu) {
    const int item = pick_from_menu(menu);
    run_item(bar, menu.items, item);
    return item;
}
