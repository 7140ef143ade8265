/*
 * Edits a field in place: run reads keys in a loop, changes the caller's text through Field, and
 * draw repaints the cells from that text. A key is offered first to the field's accepts function,
 * then checked against the cutting keys, and last handled as a movement or editing key. The
 * position and the moved flag in Editor carry over from key to key and decide whether typing
 * replaces the old text and whether an ending key cuts it. Callers must give a width no greater
 * than cells, since typing is bounded by width alone.
 */
#include "screen/field_editor.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace field_editor {

namespace {

// Keys that end the editing and cut the text at an unmoved cursor.
constexpr std::array<int, 17> cutting_keys = {
    key_tab, key_enter, key_shift_tab, key_f1, key_f2, key_f3, key_f4, key_f5, key_f6,
    key_f7,  key_f8,    key_f9,        key_f10, key_up, key_pgup, key_down, key_pgdn,
};

bool is_cutting_key(int key) { return std::find(cutting_keys.begin(), cutting_keys.end(), key) != cutting_keys.end(); }

// The editing state of one call.
struct Editor {
    const Field& f;
    int pos = 0;
    // Set by Home, Left, Right, End, Del and by switching insert on; cleared by switching it off.
    // While false, a character typed at 0 replaces the text.
    bool moved = false;
    bool insert = false;

    int length() const { return static_cast<int>(strnlen(f.text, static_cast<std::size_t>(f.cells))); }

    // The position where End stops and where Right finds nothing to pass.
    bool end_of_text(int at) const {
        if (at >= f.cells) return true;
        char c = f.text[at];
        return c == '\0' || (f.blank_ends_text && c == ' ');
    }

    int text_end() const {
        int at = 0;
        while (!end_of_text(at)) ++at;
        return at;
    }

    void place_cursor() const { put_csr(f.row, std::min(f.col + pos, screen_cols)); }

    // Removes the character at the index; the text closes up behind it.
    void remove_at(int at) {
        int n = length();
        if (at >= n) return;
        // Removing index 1 of "ABCD" moves "CD" down to give "ACDD"; the NUL then replaces the
        // last letter.
        std::memmove(f.text + at, f.text + at + 1, static_cast<std::size_t>(n - at - 1));
        f.text[n - 1] = '\0';
    }

    void type(int key) {
        if (pos == 0 && !moved) std::memset(f.text, 0, static_cast<std::size_t>(f.cells));
        if (insert) {
            // The last character of the field is pushed out.
            for (int i = f.cells - 1; i > pos; --i) f.text[i] = f.text[i - 1];
        }
        f.text[pos] = static_cast<char>(key);
        ++pos;
        draw(f);
    }
};

}  // namespace

void draw(const Field& f) {
    fill_cells(f.row, f.col, f.cells, f.fill, f.attr);
    put_text(std::string_view(f.text, strnlen(f.text, static_cast<std::size_t>(f.cells))), f.row, f.col, f.attr);
}

int run(const Field& f, bool at_end) {
    Editor e{f};
    if (at_end) e.pos = e.length();
    for (;;) {
        e.place_cursor();
        int key = get_key();
        // This test comes first so that a field can take Esc as text. A character typed at the
        // full width falls through and beeps.
        if (e.pos < f.width && f.accepts(key)) {
            e.type(key);
            continue;
        }
        if (is_cutting_key(key)) {
            // At position 0 nothing is cut, so Enter alone keeps the old text. Right, Right, Ins,
            // Ins, Enter turns "ABCDE" into "AB", as the second Ins clears moved.
            if (e.pos != 0 && !e.moved) std::memset(f.text + e.pos, 0, static_cast<std::size_t>(f.cells - e.pos));
            return key;
        }
        switch (key) {
        case key_esc:
            return key;
        case key_backspace:
            if (e.pos == 0) {
                beep();
            } else {
                --e.pos;
                e.remove_at(e.pos);
                draw(f);
            }
            break;
        case key_home:
            e.pos = 0;
            e.moved = true;
            break;
        case key_left:
            if (e.pos == 0) return key_left;
            --e.pos;
            e.moved = true;
            break;
        case key_right:
            if (!e.moved) draw(f);
            e.moved = true;
            if (e.end_of_text(e.pos)) return key_right;
            ++e.pos;
            break;
        case key_end:
            e.pos = e.text_end();
            e.moved = true;
            break;
        case key_ins:
            e.insert = !e.insert;
            e.moved = e.insert;
            if (e.insert)
                set_csr_size(2, 12);
            else
                set_csr_size(11, 12);
            break;
        case key_del:
            e.remove_at(e.pos);
            draw(f);
            e.moved = true;
            break;
        default:
            beep();
            break;
        }
    }
}

}  // namespace field_editor
