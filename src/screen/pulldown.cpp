// The pull-down under the current menu-bar item.
#include "screen/item_lists.h"
#include "screen/keyboard.h"
#include "screen/menus.h"

namespace {

// Left and Right: the neighbouring bar item becomes current and its
// pull-down is to be opened at once (open stays 1).
int go_to_neighbour(Window& w, MenuBar& bar, int index) {
    menubar_mark(bar);
    bar.selected = static_cast<int16_t>(index);
    menubar_mark(bar);
    menubar_hot(bar, 1);
    window_up(w);
    bar.open = 1;
    return 0;
}

// A choice: the bar shows its item without hot letters; the window stays
// open for the caller to close.
int choose(MenuBar& bar, int index) {
    menubar_mark(bar);
    menubar_hot(bar, 0);
    menubar_mark(bar);
    return index + 1;
}

}  // namespace

int pulldown(Window& w, MenuBar& bar, ItemList items, int normal, int hot, bool shadow) {
    const int count = static_cast<int>(items.size());
    const int width = item_lists::widest(items);
    int e = bar.selected >= 0 && bar.selected < 16 ? bar.item_col[bar.selected] : 1;
    if (width + e + 2 > 80) e = 77 - width;
    const int first_row = bar.row + 2;

    window_dn(1, w, bar.row + 1, e - 2, bar.row + count + 2, e + width + 1, normal, shadow);
    item_lists::draw(items, first_row, e, width, normal, hot);
    menubar_hot(bar, 1);
    if (count == 0) {  // nothing to choose: no action
        window_up(w);
        bar.open = 0;
        return 1;
    }

    int current = 0;
    for (;;) {
        item_lists::mark(first_row + current, e - 1, width + 2);
        int key = get_key();
        int found = item_lists::find_letter(item_lists::letter_of(key), first_row, e, width, count);
        if (found >= 0) return choose(bar, found);
        switch (key) {
        case key_enter:
            bar.open = 1;
            return choose(bar, current);
        case key_esc:
            window_up(w);
            bar.open = 0;
            return 0;
        case key_up:
            item_lists::mark(first_row + current, e - 1, width + 2);
            current = item_lists::previous(current, count);
            break;
        case key_down:
            item_lists::mark(first_row + current, e - 1, width + 2);
            current = item_lists::next(current, count);
            break;
        case key_left:
            return go_to_neighbour(w, bar, item_lists::previous(bar.selected, bar.count));
        case key_right:
            return go_to_neighbour(w, bar, item_lists::next(bar.selected, bar.count));
        default:
            window_up(w);
            bar.open = 0;
            return count + 1;
        }
    }
}
