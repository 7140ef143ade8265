// What the menu bar, the pull-downs and the pick lists share: drawing an
// item list with its hot letters, the hot-letter search and the moves of the
// current line.
#pragma once

#include <string_view>

#include "screen/menus.h"

namespace item_lists {

// The letter A-Z of a key (a-z folded to upper case), or 0 for other keys.
int letter_of(int key);

// The width of the longest item.
int widest(ItemList items);

// The items at rows top, top + 1, ... from the column, in the normal colour,
// every upper-case letter of the item area (width columns) in the hot colour.
void draw(ItemList items, int top, int col, int width, int normal, int hot);

// The index of the first row from the top whose cells col .. col + width - 1
// hold the letter, each row searched from left to right; -1 when none does.
int find_letter(int letter, int top, int col, int width, int count);

// The neighbouring index, wrapping from the last to the first and back.
int previous(int current, int count);
int next(int current, int count);

// Shows or hides (the same operation) the selection over cells cells.
void mark(int row, int col, int cells);

}  // namespace item_lists
