// The in-place line editor shared by the text and the number field.
#pragma once

namespace field_editor {

// How one field is edited.  The text lives in text[0 .. cells - 1], ended by
// a NUL or by the end of the field; the field shows `cells` cells from
// (row, col), the free ones in `fill`.  Characters are typed at positions
// below `width`.
struct Field {
    int row = 1;
    int col = 1;
    int attr = 0;
    char* text = nullptr;
    int cells = 0;
    int width = 0;
    int fill = ' ';
    // The number field: a blank ends the text for End and Right.
    bool blank_ends_text = false;
    // Whether a key is a character the field takes.
    bool (*accepts)(int key) = nullptr;
};

// Draws the text and the free cells.
void draw(const Field& f);

// Runs the key loop from the position (0, or behind the text when `at_end`)
// until an ending key; returns that key.  Tab, Enter, Shift-Tab, F1-F10, Up,
// PgUp, Down and PgDn cut the text at the cursor when it was not moved;
// Esc ends as typed; Left at the start and Right behind the text end too.
int run(const Field& f, bool at_end);

}  // namespace field_editor
