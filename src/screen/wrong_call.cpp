#include "screen/wrong_call.h"

#include <string>

#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int report_row = 12;
constexpr int console_attr = 0x07;

// One line of console output: the characters, then a new line (column 1 of
// the next row, scrolling at the bottom of the screen).
void console_line(std::string_view text) {
    for (unsigned char c : text) put_char_adv(c, console_attr);
    if (video.cursor_col != 1) {
        if (video.cursor_row >= screen_rows)
            scroll_up(1);
        else
            ++video.cursor_row;
        video.cursor_col = 1;
    }
}

}  // namespace

void write_console_lines(std::string_view first, std::string_view second) {
    video.cursor_row = report_row;
    video.cursor_col = 1;
    console_line(first);
    console_line(second);
    video.cursor_row = report_row;
    video.cursor_col = 1;
}

void report_wrong_call(std::string_view function, std::string_view values) {
    tone(10, 250);
    std::string first = "ERROR - illegal function call in ";
    first.append(function);
    first.append("()");
    write_console_lines(first, values);
    delay_ms(5000);
}
