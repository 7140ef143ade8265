// Cell and text output straight into the video memory.
//
// Cells outside rows 1-25 and columns 1-80 are neither written nor read (a
// read gives 0): a text that runs past column 80 is cut there instead of
// running on into the next row or past the end of the screen.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "screen/number_format.h"
#include "screen/screen.h"

namespace {

bool on_screen(int row, int col) { return row >= 1 && row <= screen_rows && col >= 1 && col <= screen_cols; }

uint16_t make_cell(int ch, int attr) {
    return static_cast<uint16_t>(((attr & 0xFF) << 8) | (ch & 0xFF));
}

// The formatted line of print_at and print_centered: at most 80 characters.
constexpr std::size_t line_buffer = 80;

std::string format_line(const char* format, va_list args) {
    char buf[line_buffer + 1];
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return {};
    return std::string(buf, std::min<std::size_t>(static_cast<std::size_t>(n), line_buffer));
}

}  // namespace

void put_cell(int ch, int row, int col, int attr) {
    if (on_screen(row, col)) video.at(row, col) = make_cell(ch, attr);
}

int get_char(int row, int col) { return on_screen(row, col) ? video.at(row, col) & 0xFF : 0; }

int get_attr(int row, int col) { return on_screen(row, col) ? video.at(row, col) >> 8 : 0; }

void fill_cells(int row, int col, int count, int ch, int attr) {
    for (int i = 0; i < count; ++i) put_cell(ch, row, col + i, attr);
}

void put_text(std::string_view text, int row, int col, int attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
        put_cell(static_cast<unsigned char>(text[i]), row, col + static_cast<int>(i), attr);
}

void print_at(int row, int col, int attr, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = format_line(format, args);
    va_end(args);
    put_text(line, row, col, attr);
}

void print_centered(int row, int attr, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = format_line(format, args);
    va_end(args);
    put_text(line, row, (screen_cols - static_cast<int>(line.size())) / 2 + 1, attr);
}

void print_fitted(int row, int col, int attr, const char* format, double value) {
    put_text(fitted_number(format, value), row, col, attr);
}

void clear_area(int top, int left, int bottom, int right, int attr) {
    for (int r = top; r <= bottom; ++r) fill_cells(r, left, right - left + 1, ' ', attr);
}

int reverse_attr(int attr) { return ((attr * 16) & 0x70) | ((attr / 16) & 0x0F); }

void swap_cell_colors(int row, int col) {
    if (!on_screen(row, col)) return;
    int a = get_attr(row, col);
    int swapped = ((a & 0x07) << 4) | ((a >> 4) & 0x07) | (a & 0x08);
    put_cell(get_char(row, col), row, col, swapped);
}

void swap_run_colors(int row, int col, int count) {
    for (int i = 0; i <= count; ++i) swap_cell_colors(row, col + i);
}
