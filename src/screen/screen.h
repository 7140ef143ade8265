// Screen, cursor and window primitives on the 80 x 25 cell array.
// Rows 1-25 and columns 1-80, 1-based everywhere.  Attribute byte: bits 0-3
// foreground (bit 3 bright), bits 4-6 background, bit 7 blink.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Cells.
void put_cell(int ch, int row, int col, int attr);
int get_char(int row, int col);
int get_attr(int row, int col);
void fill_cells(int row, int col, int count, int ch, int attr);
void put_text(std::string_view text, int row, int col, int attr);
void print_at(int row, int col, int attr, const char* format, ...) __attribute__((format(printf, 4, 5)));
void print_centered(int row, int attr, const char* format, ...) __attribute__((format(printf, 3, 4)));
void print_fitted(int row, int col, int attr, const char* format, double value);
void clear_area(int top, int left, int bottom, int right, int attr);
int reverse_attr(int attr);
void swap_cell_colors(int row, int col);
void swap_run_colors(int row, int col, int count);

// Cursor.
void put_csr(int row, int col);
void get_csr(int& row, int& col);
void set_csr_size(int begin, int end);
void put_char_adv(int ch, int attr);
void scroll_up(int lines);
void clear_screen();

// Frames and windows.  Frame styles 0 blank, 1 single, 2 double, 3 double
// horizontal/single vertical, 4 single horizontal/double vertical, 5 block.
enum FramePiece {
    piece_top_left, piece_top_right, piece_bottom_left, piece_bottom_right, piece_vertical,
    piece_horizontal, piece_left_tee, piece_right_tee, piece_top_tee, piece_bottom_tee, piece_cross,
};
int frame_piece(int style, FramePiece piece);

// An open window: the cells it covers (its shadow included) and its extent.
struct Window {
    std::vector<uint16_t> save;   // empty when nothing is saved
    int top = 0, left = 0, bottom = 0, right = 0;
};

void draw_box(int style, int top, int left, int bottom, int right, int attr, bool shadow);
void window_dn(int style, Window& w, int top, int left, int bottom, int right, int attr, bool shadow);
// What window_dn raises when the save area of a window cannot be had (the
// window is then not opened): the alert set here.  The message layer sets its
// DOS ERROR for "not enough memory" at start-up (install_window_memory_alert);
// before that nothing is shown.
using WindowMemoryAlert = void (*)();
void set_window_memory_alert(WindowMemoryAlert alert);
void window_up(Window& w);
void window_title(int style, const Window& w, std::string_view title, int attr);
void window_title(int style, int row, int left, int right, std::string_view title, int attr);
void draw_vline(int style, int top, int bottom, int col, int attr);
void draw_hline(int style, int left, int right, int row, int attr);
void bkg_screen(std::string_view text, int colour, int start_row);
