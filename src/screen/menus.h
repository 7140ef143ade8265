// Menu bar, pull-downs and pick lists.  Every item carries one upper-case
// hot letter; pressing it chooses the item.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "screen/screen.h"

// State shared by the menubar functions and pulldown. Item columns are screen columns, and
// selected is 0-based while the functions return 1-based numbers.
struct MenuBar {
    int16_t row = 1;
    int16_t item_col[16] = {};
    int16_t count = 0;
    int16_t item_width[16] = {};
    int16_t length = 0;
    int16_t selected = 0;
    int16_t open = 0;
    int16_t active = 0;
    int16_t attr_hot = 0;
    int16_t attr_normal = 0;
    char text[81] = {};
};

using ItemList = std::span<const std::string_view>;

void menubar_create(MenuBar& bar, std::string_view text, int row, int col, int normal, int hot);
int menubar_key(MenuBar& bar);
void menubar_hot(MenuBar& bar, int on);
void menubar_mark(MenuBar& bar);
// Returns 1 to count for a choice, leaving w open for the caller to close. Esc, Left and Right
// give 0, told apart by bar.open; other keys give count + 1.
int pulldown(Window& w, MenuBar& bar, ItemList items, int normal, int hot, bool shadow);
int picklist(int style, int top, int left, ItemList items, std::string_view title, int normal, int hot,
             bool shadow);
int list_in_place(int preselected, int top, int col, ItemList items, int normal, int hot, int bar_width);
