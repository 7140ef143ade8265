/*
 * Edits the printer settings in place on a full-screen form. Apart from the printer command, the
 * fields write straight into settings, so undoing them depends on a copy taken on entry. The
 * command is kept elsewhere and edited through a 30-character buffer, which has to be reloaded
 * when the command is put back. printer_setup takes the copy, draws the fixed labels, fills a list
 * of focus stops and hands it to run_focus_dialog, with draw_values as the callback that paints
 * the current values.
 */
#include "dialogs/printer_setup.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogs/configuration_files.h"
#include "messages/file_errors.h"
#include "config/settings.h"
#include "dialogs/focus_dialog.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "reports/printer_command.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int label_col = 12;
constexpr int string_col = 39;
constexpr int string_width = 30;
constexpr int form_col = 47;
// A form row prints 17 characters from column 47 (the codes in 11, then the arrow in 6), so the
// preview starts at 47 + 17 = 64.
constexpr int preview_col = 64;
constexpr int first_string_row = 5;
constexpr int first_form_row = 14;
constexpr int left_margin_row = 18;
constexpr int right_margin_row = 19;
constexpr int pitch_row = 20;
constexpr int command_row = 21;
constexpr int buttons_row = 22;
constexpr int input_any_with_esc = 2;

// One label to a row from row 5, so the order is tied to the row constants: strings on 5 to 13,
// form rows on 14 to 17, the rest on 18 to 21. One more label would land on the buttons in row 22.
constexpr std::array<std::string_view, 17> labels = {
    "INITIALIZE:", "RESET:", "FONT:", "TOP PAGE MARGIN:", "PAGE LENGTH SETTING:", "LINES PER INCH:",
    "CHARACTER PITCH:", "UNDERLINE ON:", "UNDERLINE OFF:", "FORM TOP.......LEFT-MIDDLE-RIGHT:",
    "FORM MIDDLE....LEFT-MIDDLE-RIGHT:", "FORM BOTTOM....LEFT-MIDDLE-RIGHT:", "FORM TOP/SIDE..HORIZ-VERT:",
    "LEFT MARGIN:", "RIGHT MARGIN:", "CHARACTERS PER INCH:", "PRINTER COMMAND:",
};

// The form characters of each row: top left, middle, right; middle left,
// middle, right; bottom left, middle, right; horizontal and vertical.
struct FormRow {
    int first;
    int count;
};
constexpr std::array<FormRow, 4> form_rows = {{{0, 3}, {3, 3}, {6, 3}, {9, 2}}};

// What RESET and CANCEL put back.
struct PrinterValues {
    char strings[9][31];
    // The form rows use indexes 0 to 10 of these 12.
    char form_chars[12];
    double left_margin, right_margin, chars_per_inch;
    std::string command;
};

PrinterValues current_values() {
    PrinterValues v{};
    // The sizes are those of the copy's arrays, so the arrays in settings must be at least as
    // large.
    std::memcpy(v.strings, settings.printer_string, sizeof v.strings);
    std::memcpy(v.form_chars, settings.form_chars, sizeof v.form_chars);
    v.left_margin = settings.left_margin;
    v.right_margin = settings.right_margin;
    v.chars_per_inch = settings.chars_per_inch;
    v.command = printer_command();
    return v;
}

void restore_values(const PrinterValues& v) {
    std::memcpy(settings.printer_string, v.strings, sizeof v.strings);
    std::memcpy(settings.form_chars, v.form_chars, sizeof v.form_chars);
    settings.left_margin = v.left_margin;
    settings.right_margin = v.right_margin;
    settings.chars_per_inch = v.chars_per_inch;
    set_printer_command(v.command);
}

// Codes above 127 can be negative in a plain char; the cast makes byte 0xC4 read as 196 rather
// than -60.
int form_char(int i) { return static_cast<unsigned char>(settings.form_chars[i]); }

// The characters themselves beside their codes, from column 64.
void draw_form_preview() {
    for (std::size_t r = 0; r < form_rows.size(); ++r)
        for (int j = 0; j < form_rows[r].count; ++j)
            put_cell(form_char(form_rows[r].first + j), first_form_row + static_cast<int>(r), preview_col + 2 * j,
                     settings.attr_menu);
}

void draw_values(const std::string& command) {
    const int attr = settings.attr_menu;
    for (int i = 0; i < 9; ++i)
        print_at(first_string_row + i, string_col, attr, "%-30.30s", settings.printer_string[i]);
    for (std::size_t r = 0; r < form_rows.size(); ++r) {
        const int row = first_form_row + static_cast<int>(r);
        const int f = form_rows[r].first;
        if (form_rows[r].count == 3)
            print_at(row, form_col, attr, "%3u %3u %3u  ->  ", form_char(f), form_char(f + 1), form_char(f + 2));
        else
            print_at(row, form_col, attr, "%3u %3u      ->  ", form_char(f), form_char(f + 1));
    }
    draw_form_preview();
    print_fitted(left_margin_row, form_col, attr, "%4.2f", settings.left_margin);
    print_at(left_margin_row, form_col + 4, attr, " in.");
    print_fitted(right_margin_row, form_col, attr, "%4.2f", settings.right_margin);
    print_at(right_margin_row, form_col + 4, attr, " in.");
    print_fitted(pitch_row, form_col, attr, "%5.2f", settings.chars_per_inch);
    print_at(pitch_row, form_col + 5, attr, " char/inch");
    print_at(command_row, string_col, attr, "%-30.30s", command.c_str());
}

// Edits the characters of one form row as numbers 0-255.  Enter, Tab and
// Right go to the next character, Left and Shift-Tab to the previous one;
// leaving the row at either end, or any other key, ends it with that key.
int edit_form_row(const FormRow& fr, int row) {
    // j counts within the row, i within form_chars. In the row that starts at 3, Right from j = 0
    // goes to index 4 at column 47 + 4 = 51, where draw_values prints that code.
    int j = 0;
    for (;;) {
        int key = 0;
        const int i = fr.first + j;
        const double v = edit_number(row, form_col + 4 * j, settings.attr_field, key, form_char(i), "%3d", 255, 0);
        // Converted through int because a double of 200 does not fit a signed char, and C++ leaves
        // that direct conversion undefined.
        settings.form_chars[i] = static_cast<char>(static_cast<int>(v));
        draw_form_preview();
        const bool forward = key == key_enter || key == key_tab || key == key_right;
        const bool back = key == key_left || key == key_shift_tab;
        if (forward && j + 1 < fr.count) {
            ++j;
        } else if (back && j > 0) {
            --j;
        } else {
            return key;
        }
    }
}

// A margin or the pitch: a result outside the range (0 from the editor)
// keeps the value, and so does the value as shown.
int edit_real(int row, double& value, const char* format, double minimum, double maximum) {
    int key = 0;
    const double start = value;
    const double v = edit_number(row, form_col, settings.attr_field, key, start, format, maximum, minimum);
    // A pitch of 16.667 shows as 16.67; passing through the field without a change keeps 16.667
    // instead of storing the rounded number.
    if (v >= minimum && v <= maximum && !number_unchanged(v, start, format)) value = v;
    return key;
}

}  // namespace

void printer_setup() {
    const PrinterValues on_entry = current_values();
    // Copied before the background is drawn: the window opens on top of that background, so
    // closing it alone would leave the pattern on the screen.
    const VideoMemory saved = video;
    const int attr = settings.attr_menu;
    bkg_screen("\xB0", settings.bkg_color, 2);
    Window w;
    window_dn(1, w, 3, 10, 23, 70, attr, true);
    window_title(0, w, "PRINTER SETUP", attr);
    for (std::size_t i = 0; i < labels.size(); ++i)
        put_text(labels[i], first_string_row + static_cast<int>(i), label_col, attr);
    print_centered(buttons_row, attr, "[ reset ]     [ cancel ]     [ save/exit ]");

    // The command is edited in a field of 30; a longer one stays whole
    // unless it is changed.
    std::array<char, string_width + 1> command{};
    // string::copy writes no terminator; clearing all 31 bytes first supplies it and removes the
    // tail of a longer earlier text.
    auto load_command = [&command] {
        command.fill(0);
        printer_command().copy(command.data(), string_width);
    };
    load_command();

    // Exactly filled: 9 strings, 4 form rows, 2 margins, the pitch, the command and 3 buttons make
    // 20. A further stop needs a larger array.
    std::array<FocusStop, 20> stops;
    std::size_t n = 0;
    for (int i = 0; i < 9; ++i) {
        // i is captured by value, since the loop is over by the time the dialog calls this.
        stops[n++].edit = [i] {
            int key = 0;
            input_mode = input_any_with_esc;
            edit_text(first_string_row + i, string_col, settings.attr_field, key, settings.printer_string[i],
                      string_width);
            return key;
        };
    }
    for (std::size_t r = 0; r < form_rows.size(); ++r)
        stops[n++].edit = [r] { return edit_form_row(form_rows[r], first_form_row + static_cast<int>(r)); };
    stops[n++].edit = [] { return edit_real(left_margin_row, settings.left_margin, "%4.2f", 0.25, 1.0); };
    stops[n++].edit = [] { return edit_real(right_margin_row, settings.right_margin, "%4.2f", 0.25, 1.0); };
    stops[n++].edit = [] { return edit_real(pitch_row, settings.chars_per_inch, "%5.2f", 10.0, 17.0); };
    stops[n++].edit = [&command] {
        int key = 0;
        const std::string before(command.data());
        edit_text(command_row, string_col, settings.attr_field, key, command.data(), string_width);
        // Compares the field with its own text before the edit, not with the stored command. A
        // command of 45 characters shows its first 30: left alone it keeps all 45, but one changed
        // letter stores just the field's text.
        if (before != command.data()) set_printer_command(command.data());
        return key;
    };
    stops[n++] = FocusStop{{}, " RESET ", " reset ", buttons_row, 21, [&](int&) {
                               restore_values(on_entry);
                               // Must follow restore_values, as it reads back the command just
                               // restored. The other fields need no reload because they are drawn
                               // from settings.
                               load_command();
                               return false;
                           }};
    stops[n++] = FocusStop{{}, " CANCEL ", " cancel ", buttons_row, 35, [&](int&) {
                               restore_values(on_entry);
                               return true;
                           }};
    stops[n++] = FocusStop{{}, " SAVE/EXIT ", " save/exit ", buttons_row, 50, [](int&) {
                               // The edits are in settings already, so saving only has to write
                               // them out; the printer command has its own save.
                               write_configuration();
                               retry_or_report(save_printer_command);
                               return true;
                           }};

    run_focus_dialog({std::span(stops.data(), n), attr, false, [&command] { draw_values(command.data()); }});
    window_up(w);
    video = saved;
}
