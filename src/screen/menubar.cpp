// The menu bar: items are the runs of non-blank characters of its text, each
// with one upper-case hot letter.
#include <cstring>

#include "record/fixed_text.h"
#include "screen/item_lists.h"
#include "screen/keyboard.h"
#include "screen/menus.h"

namespace {

// The same 16 as the length of item_col and item_width in MenuBar; the bounds checks here protect
// those arrays, so change all three together.
constexpr int max_items = 16;

bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }

int bar_length(const MenuBar& bar) { return static_cast<int>(strnlen(bar.text, sizeof bar.text)); }

// The column of the bar text's first character (column 1 for the program's bar).
int bar_start(const MenuBar& bar) {
    // Counts the leading blanks, since item_col[0] holds the first item's column, not the bar's.
    // With two blanks and item_col[0] = 3 the text starts in column 3 - 2 = 1.
    int first = 0;
    while (first < bar_length(bar) && bar.text[first] == ' ') ++first;
    return bar.item_width[0] > 0 ? bar.item_col[0] - first : 1;
}

// The item whose hot letter is the letter: the number of upper-case letters
// before its first occurrence on the bar; -1 when the bar lacks it.
int item_of_letter(const MenuBar& bar, int letter) {
    // On "  File  Tag  fLuid" the letter L has F and T before it, so its index is 2, although it
    // is not the first letter of its item.
    int before = 0;
    for (int i = 0; i < bar_length(bar); ++i) {
        int c = static_cast<unsigned char>(bar.text[i]);
        if (c == letter) return before < bar.count ? before : -1;
        if (is_upper(c)) ++before;
    }
    return -1;
}

// The letter of a key for the bar: A-Z, a-z or Alt plus a letter.
int bar_letter(int key) {
    // The subtraction needs the Alt codes to run on from a to z without a gap.
    if (key >= alt_key('a') && key <= alt_key('z')) return key - alt_key('a') + 'A';
    return item_lists::letter_of(key);
}

// Marking swaps colours, so a second call on the same item takes the mark off. The first call must
// come before selected changes, or the old item stays marked.
void select_item(MenuBar& bar, int index) {
    menubar_mark(bar);
    bar.selected = static_cast<int16_t>(index);
    menubar_mark(bar);
}

}  // namespace

void menubar_create(MenuBar& bar, std::string_view text, int row, int col, int normal, int hot) {
    bar = MenuBar{};
    bar.row = static_cast<int16_t>(row);
    bar.attr_normal = static_cast<int16_t>(normal);
    bar.attr_hot = static_cast<int16_t>(hot);
    set_text(bar.text, text);
    const int length = bar_length(bar);
    bar.length = static_cast<int16_t>(length);
    // The count comes from the capitals and the columns below from the runs of non-blanks; the two
    // agree when each item has exactly one capital.
    int upper = 0;
    for (int i = 0; i < length; ++i) upper += is_upper(static_cast<unsigned char>(bar.text[i]));
    bar.count = static_cast<int16_t>(upper < max_items ? upper : max_items);

    draw_box(0, row, col, row, col + length, normal, false);
    put_text(text_of(bar.text), row, col, normal);

    int items = 0;
    for (int i = 0; i < length && items < max_items; ++i) {
        // An item starts at a non-blank that is first in the text or follows a blank.
        if (bar.text[i] == ' ' || (i > 0 && bar.text[i - 1] != ' ')) continue;
        int end = i;
        while (end < length && bar.text[end] != ' ') ++end;
        bar.item_col[items] = static_cast<int16_t>(col + i);
        bar.item_width[items] = static_cast<int16_t>(end - i);
        ++items;
    }
}

// Writes the letters with a fixed attribute, which also overwrites swapped colours on the marked
// item. Its order relative to menubar_mark therefore matters.
void menubar_hot(MenuBar& bar, int on) {
    const int start = bar_start(bar);
    for (int i = 0; i < bar_length(bar); ++i) {
        int c = static_cast<unsigned char>(bar.text[i]);
        if (is_upper(c)) put_cell(c, bar.row, start + i, on ? bar.attr_hot : bar.attr_normal);
    }
    bar.active = static_cast<int16_t>(on ? 1 : 0);
}

void menubar_mark(MenuBar& bar) {
    if (bar.selected < 0 || bar.selected >= max_items) return;
    item_lists::mark(bar.row, bar.item_col[bar.selected], bar.item_width[bar.selected]);
}

// Returns the 1-based item number or, for Esc, PgUp and PgDn, the key itself. The caller needs
// bar.open as well to tell an opened item from a plain move.
int menubar_key(MenuBar& bar) {
    if (bar.count <= 0) return get_key();
    // menubar_hot sets active, so the next call after a move does not swap the mark off again.
    if (bar.active == 0) {
        menubar_mark(bar);
        menubar_hot(bar, 1);
    }
    int key = get_key();
    if (key < 255 && key >= 'a' && key <= 'z') key = key - 'a' + 'A';

    int index = item_of_letter(bar, bar_letter(key));
    if (index >= 0) {
        bar.open = 1;
        // The mark comes off, the letters go back to normal, then the new item is marked. Marking
        // before menubar_hot would leave the hot letter unswapped inside the item, and the next
        // unmarking would reverse it.
        menubar_mark(bar);
        bar.selected = static_cast<int16_t>(index);
        menubar_hot(bar, 0);
        menubar_mark(bar);
        return index + 1;
    }
    switch (key) {
    case key_tab:
    case key_right:
        select_item(bar, item_lists::next(bar.selected, bar.count));
        // Repaints the hot letters of both the old and the new item, whose colours the marks have
        // just swapped.
        menubar_hot(bar, 1);
        return bar.selected + 1;
    case key_shift_tab:
    case key_left:
        select_item(bar, item_lists::previous(bar.selected, bar.count));
        menubar_hot(bar, 1);
        return bar.selected + 1;
    case key_enter:
    case key_up:
    case key_down:
        menubar_mark(bar);
        bar.open = 1;
        menubar_hot(bar, 0);
        menubar_mark(bar);
        return bar.selected + 1;
    case key_esc:
    case key_pgup:
    case key_pgdn:
        menubar_mark(bar);
        bar.open = 0;
        menubar_hot(bar, 0);
        return key;
    default:
        // The mark and hot letters stay, and active stays 1, so the next call goes on from the
        // same display.
        bar.open = 0;
        return bar.selected + 1;
    }
}
