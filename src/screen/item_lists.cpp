/*
 * Draws item lists and finds items by their hot letters, with the screen itself as the shared
 * state. draw colours the upper-case letters it reads back from the cells, and find_letter later
 * searches those same cells, so it must run while the list is still showing.
 */
#include "screen/item_lists.h"

#include <algorithm>

#include "screen/screen.h"

namespace item_lists {

namespace {
bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

int letter_of(int key) {
    if (is_upper(key)) return key;
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    return 0;
}

int widest(ItemList items) {
    std::size_t w = 0;
    for (std::string_view item : items) w = std::max(w, item.size());
    return static_cast<int>(w);
}

void draw(ItemList items, int top, int col, int width, int normal, int hot) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        int row = top + static_cast<int>(i);
        put_text(items[i], row, col, normal);
        for (int c = col; c < col + width; ++c)
            if (is_upper(get_char(row, c))) put_cell(get_char(row, c), row, c, hot);
    }
}

int find_letter(int letter, int top, int col, int width, int count) {
    // letter_of gives 0 for a key that is no letter, which must not match a cell.
    if (letter == 0) return -1;
    for (int i = 0; i < count; ++i)
        for (int c = col; c < col + width; ++c)
            if (get_char(top + i, c) == letter) return i;
    return -1;
}

int previous(int current, int count) { return current > 0 ? current - 1 : count - 1; }

int next(int current, int count) { return current + 1 < count ? current + 1 : 0; }

void mark(int row, int col, int cells) {
    // swap_run_colors covers one cell more than its width.
    if (cells > 0) swap_run_colors(row, col, cells - 1);
}

}  // namespace item_lists
