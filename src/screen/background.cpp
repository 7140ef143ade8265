// The coloured background pattern: a text repeated over the screen, every
// word in the next foreground colour on the chosen background.
#include <cstdio>

#include "platform/platform.h"
#include "screen/screen.h"
#include "screen/wrong_call.h"

void bkg_screen(std::string_view text, int colour, int start_row) {
    if (start_row < 1 || start_row > screen_rows || colour < 0 || colour > 128) {
        char values[64];
        std::snprintf(values, sizeof values, "start row = %d, bkg color = %d", start_row, colour);
        report_wrong_call("bkg_screen", values);
        return;
    }
    // The position is taken modulo the text length, so an empty text would divide by zero.
    if (text.empty()) text = " ";
    const int base = colour * 16;
    int attr = colour == 0 ? 0x01 : base;
    std::size_t next = 0;
    for (int r = start_row; r <= screen_rows; ++r) {
        for (int c = 1; c <= screen_cols; ++c) {
            // Colours 8 to 128 only clear the area to grey blanks.
            if (colour < 8)
                put_cell(static_cast<unsigned char>(text[next]), r, c, attr);
            else
                put_cell(' ', r, c, 0x07);
            next = (next + 1) % text.size();
            // The colour changes before the blank is drawn, so a blank belongs to the following
            // word. On background 1 it goes from 0x10 to 0x11, which is blue on blue, and so on to
            // 0x12.
            if (text[next] == ' ') {
                ++attr;
                if (attr == base + 15) attr = base;
                if (attr == colour * 17) ++attr;
                if (attr == 0 && colour == 0) ++attr;
            }
        }
    }
}
