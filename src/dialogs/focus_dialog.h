// The focus scheme of the OK/CANCEL dialogs and the printer setup: an
// ordered list of stops, fields first and then buttons, one of which has the
// focus.  A field stop runs its editor; the key that ends the editor moves
// the focus.  A button stop shows its word highlighted in attr_field and
// waits for one key: Enter performs the button, any key leaves the word
// plain again in the dialog's colour.
//
//   Tab, Enter, Right, Down     next stop (after the last, the first)
//   Shift-Tab, Up, Left         previous stop (before the first, the last)
//   Esc                         closes the dialog when the dialog allows it
//   any other key               focus unchanged
#pragma once

#include <functional>
#include <span>
#include <string_view>

struct FocusStop {
    // A field: runs the editor in place and returns the key that ended it.
    std::function<int()> edit;
    // A button: its word highlighted (" OK ") and plain (" ok ") at row, col,
    // and what Enter on it does.  press returns true when the dialog closes;
    // it may set `focus` to the stop that has the focus next.
    std::string_view word_on;
    std::string_view word_off;
    int row = 0;
    int col = 0;
    std::function<bool(int& focus)> press;
};

struct FocusDialog {
    std::span<FocusStop> stops;
    int attr = 0;               // the dialog's colour (plain button words)
    bool esc_closes = true;     // false: Esc has no effect
    // Called each time round the loop, before the stop with the focus runs.
    std::function<void()> redraw;
};

// Moves a focus index by a key of the table above; other keys keep it.
int next_focus(int focus, int key, int count);

// Runs the dialog from its first stop.  Returns the index of the button that
// closed it, or -1 when Esc closed it.
int run_focus_dialog(const FocusDialog& dialog);

// A text field stop: edit_text on text (at least width + 1 bytes, the byte
// at width a terminator) at row, col in attr_field.
FocusStop text_field_stop(int row, int col, char* text, int width);

// The button line "[ ok ]        [ cancel ]" centred on row in attr, and its
// two stops: OK at column 30, CANCEL at column 44.
void draw_ok_cancel(int row, int attr);
FocusStop ok_stop(int row, std::function<bool(int& focus)> press);
FocusStop cancel_stop(int row, std::function<bool(int& focus)> press);
