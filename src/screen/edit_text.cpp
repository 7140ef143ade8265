// The text field editor.
#include <cstring>

#include "screen/field_editor.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

// Chooses the characters of one edit_text call: 1 takes file_name_character, 2
// any_character_or_esc, any other value any_character. It is back at 0 when edit_text returns, so
// it must be set again before the next call that needs it.
int16_t input_mode = 0;

namespace {

constexpr int free_cell = 0xB0;  // light shade: the free part of the field

bool any_character(int key) {
    return key >= 1 && key <= 255 && key != key_backspace && key != key_tab && key != key_enter && key != key_esc;
}

bool any_character_or_esc(int key) {
    return key >= 1 && key <= 255 && key != key_backspace && key != key_tab && key != key_enter;
}

}  // namespace

bool file_name_character(int key) {
    return key == 33 || (key >= 35 && key <= 41) || key == 45 || (key >= 48 && key <= 57) ||
           (key >= 64 && key <= 90) || (key >= 95 && key <= 123) || key == 125;
}

void edit_text(int row, int col, int attr, int& key, char* text, int width) {
    if (width < 0) width = 0;
    std::size_t length = strnlen(text, static_cast<std::size_t>(width));
    // Writing stops at text[width - 1]. A text that fills the field is ended by the width alone,
    // unless the caller keeps a NUL behind it.
    std::memset(text + length, 0, static_cast<std::size_t>(width) - length);
    set_csr_size(11, 12);
    int field_attr = get_attr(row, col);

    field_editor::Field f;
    f.row = row;
    f.col = col;
    f.attr = attr;
    f.text = text;
    f.cells = width;
    f.width = width;
    f.fill = free_cell;
    f.accepts = input_mode == 1 ? file_name_character : input_mode == 2 ? any_character_or_esc : any_character;
    field_editor::draw(f);
    // key works both ways: key_end coming in puts the cursor behind the text, and the ending key
    // goes out.
    key = field_editor::run(f, key == key_end);

    fill_cells(row, col, width, ' ', field_attr);
    put_text(std::string_view(text, strnlen(text, static_cast<std::size_t>(width))), row, col, field_attr);
    set_csr_size(11, 12);
    input_mode = 0;
    set_csr_size(63, 0);
}
