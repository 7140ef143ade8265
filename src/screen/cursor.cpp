// The cursor, its shape, console-style output and scrolling.
#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "screen/screen.h"
#include "screen/wrong_call.h"

namespace {

// The high byte is the attribute 0x07 and the low byte the character 0x20.
constexpr uint16_t blank_cell = 0x0720;  // a blank, grey on black
constexpr int hidden_cursor = 63;

}  // namespace

void put_csr(int row, int col) {
    if (row < 1 || row > screen_rows || col < 1 || col > screen_cols) {
        char values[64];
        std::snprintf(values, sizeof values, "row = %d, col = %d", row, col);
        report_wrong_call("put_csr", values);
        return;
    }
    video.cursor_row = row;
    video.cursor_col = col;
}

void get_csr(int& row, int& col) {
    row = video.cursor_row;
    col = video.cursor_col;
}

void set_csr_size(int begin, int end) {
    bool shape = begin >= 0 && begin <= 15 && end >= 0 && end <= 15;
    // A begin of 63 hides the cursor and passes with any end.
    if (!shape && begin != hidden_cursor) {
        char values[64];
        std::snprintf(values, sizeof values, "beg = %d, end = %d", begin, end);
        report_wrong_call("set_csr_size", values);
        return;
    }
    video.cursor_begin = begin;
    video.cursor_end = end;
}

void put_char_adv(int ch, int attr) {
    // A cursor position off the screen is pulled to the nearest cell before anything is drawn.
    int row = std::clamp(video.cursor_row, 1, screen_rows);
    int col = std::clamp(video.cursor_col, 1, screen_cols);
    put_cell(ch, row, col, attr);
    if (row == screen_rows && col == screen_cols) {
        // The character is already drawn, so it moves up to row 24 with the rest; the row stays
        // 25.
        scroll_up(1);
        col = 1;
    } else if (col == screen_cols) {
        ++row;
        col = 1;
    } else {
        ++col;
    }
    video.cursor_row = row;
    video.cursor_col = col;
}

void scroll_up(int lines) {
    if (lines <= 0) return;
    auto& cells = video.cells;
    // Limited to the whole screen: 30 lines count as 25, which is 2000 cells, and nothing is left
    // to copy.
    std::size_t shift = static_cast<std::size_t>(std::min(lines, screen_rows)) * screen_cols;
    // Copying forwards is right for this overlap because the target lies before the source. The
    // freed rows are blanked only afterwards, since they are still being read here.
    std::copy(cells.begin() + static_cast<std::ptrdiff_t>(shift), cells.end(), cells.begin());
    std::fill(cells.end() - static_cast<std::ptrdiff_t>(shift), cells.end(), blank_cell);
}

void clear_screen() {
    video.cells.fill(blank_cell);
    video.cursor_row = 1;
    video.cursor_col = 1;
}
