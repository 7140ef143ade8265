// The framed pick list and the frameless list inside a dialog.
#include "screen/item_lists.h"
#include "screen/keyboard.h"
#include "screen/menus.h"

namespace {

// Up or Left, Down or Right: the neighbouring line, wrapping; -1 for other keys.
int moved_line(int key, int current, int count) {
    if (key == key_up || key == key_left) return item_lists::previous(current, count);
    if (key == key_down || key == key_right) return item_lists::next(current, count);
    return -1;
}

}  // namespace

// Returns the 1-based line, or 0 for Esc, another key without a meaning here, or an empty list,
// which closes without reading a key.
int picklist(int style, int top, int left, ItemList items, std::string_view title, int normal, int hot,
             bool shadow) {
    const int count = static_cast<int>(items.size());
    const int width = item_lists::widest(items);
    Window w;
    // The frame adds a border row above and below. Text starts at left + 2, and the mark covers
    // one blank on each side of it.
    window_dn(style, w, top, left, top + count + 1, left + width + 3, normal, shadow);
    item_lists::draw(items, top + 1, left + 2, width, normal, hot);
    const int title_length = static_cast<int>(title.size());
    if (!title.empty() && title_length < width + 3) {
        // With width 10 and a title of 4, k = (10 - 4 + 3) / 2 + 1 = 5, so the title covers left +
        // 5 to left + 8.
        int k = (width - title_length + 3) / 2 + 1;
        put_cell(' ', top, left + k - 1, normal);
        put_text(title, top, left + k, normal);
        put_cell(' ', top, left + k + title_length, normal);
    }

    int chosen = 0;
    int current = 0;
    while (count > 0) {
        item_lists::mark(top + 1 + current, left + 1, width + 2);
        int key = get_key();
        if (int letter = item_lists::letter_of(key); letter != 0) {
            // A letter that no item holds gives 0 here and still ends the list.
            chosen = item_lists::find_letter(letter, top + 1, left + 2, width, count) + 1;
            break;
        }
        if (int line = moved_line(key, current, count); line >= 0) {
            // Takes the mark off the old line; this must happen while current still names it.
            item_lists::mark(top + 1 + current, left + 1, width + 2);
            current = line;
            continue;
        }
        if (key == key_enter) chosen = current + 1;
        break;
    }
    window_up(w);
    return chosen;
}

// Draws straight onto the screen without a window, so nothing beneath is saved or restored. The
// mark is bar_width + 2 wide, whatever the widest item is.
int list_in_place(int preselected, int top, int col, ItemList items, int normal, int hot, int bar_width) {
    const int count = static_cast<int>(items.size());
    const int width = item_lists::widest(items);
    item_lists::draw(items, top, col, width, normal, hot);
    if (count == 0) return 0;
    int current = preselected >= 1 && preselected <= count ? preselected - 1 : 0;
    for (;;) {
        item_lists::mark(top + current, col - 1, bar_width + 2);
        int key = get_key();
        // The search gets the place of the drawn lines, not the items, so the list must be drawn
        // before it.
        int found = item_lists::find_letter(item_lists::letter_of(key), top, col, width, count);
        if (found >= 0) {
            item_lists::mark(top + current, col - 1, bar_width + 2);
            return found + 1;
        }
        if (int line = moved_line(key, current, count); line >= 0) {
            item_lists::mark(top + current, col - 1, bar_width + 2);
            current = line;
            continue;
        }
        if (key == key_enter) {
            item_lists::mark(top + current, col - 1, bar_width + 2);
            return current + 1;
        }
        return 0;  // the mark stays on the screen
    }
}
