/*
 * Runs a dialog as a loop over its stops. Each round redraws, lets the focused stop obtain a key
 * from its editor or the keyboard, and turns that key into the next focus. The builders at the end
 * make stops for text fields and the two buttons.
 */
#include "dialogs/focus_dialog.h"

#include <string>
#include <utility>

#include "config/settings.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

int next_focus(int focus, int key, int count) {
    switch (key) {
        case key_tab:
        case key_enter:
        case key_right:
        case key_down:
            return (focus + 1) % count;
        case key_shift_tab:
        case key_up:
        case key_left:
            // Adding count before the remainder avoids a negative index: focus 0 of 4 gives 3.
            return (focus + count - 1) % count;
        default:
            return focus;
    }
}

int run_focus_dialog(const FocusDialog& d) {
    const int count = static_cast<int>(d.stops.size());
    if (count == 0) return -1;
    int focus = 0;
    for (;;) {
        if (d.redraw) d.redraw();
        FocusStop& stop = d.stops[static_cast<std::size_t>(focus)];
        int key;
        if (stop.edit) {
            key = stop.edit();
        } else {
            put_text(stop.word_on, stop.row, stop.col, settings.attr_field);
            key = get_key();
            put_text(stop.word_off, stop.row, stop.col, d.attr);
            if (key == key_enter) {
                // Unless press changes next, the focus stays on this button.
                int next = focus;
                if (stop.press && stop.press(next)) return focus;
                focus = next;
                continue;
            }
        }
        // With esc_closes false, Esc falls through to next_focus, which keeps the focus.
        if (key == key_esc && d.esc_closes) return -1;
        focus = next_focus(focus, key, count);
    }
}

FocusStop text_field_stop(int row, int col, char* text, int width) {
    FocusStop s;
    // The closure copies the pointer, not the characters, so text must outlive the stop.
    s.edit = [=] {
        int key = 0;
        edit_text(row, col, settings.attr_field, key, text, width);
        return key;
    };
    return s;
}

void draw_ok_cancel(int row, int attr) { print_centered(row, attr, "[ ok ]        [ cancel ]"); }

FocusStop ok_stop(int row, std::function<bool(int& focus)> press) {
    return FocusStop{{}, " OK ", " ok ", row, 30, std::move(press)};
}

FocusStop cancel_stop(int row, std::function<bool(int& focus)> press) {
    return FocusStop{{}, " CANCEL ", " cancel ", row, 44, std::move(press)};
}
