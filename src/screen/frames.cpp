// Frame pieces, boxes, divider lines and window titles.
#include <array>
#include <cstdint>

#include "screen/screen.h"
#include "screen/wrong_call.h"

namespace {

constexpr int frame_styles = 6;
// frame_piece uses the FramePiece value directly as the column, so the enumeration and the table
// rows must keep the same order and length.
constexpr int frame_pieces = 11;

// Code page 437 pieces of the six frame styles, in FramePiece order:
// blank, single, double, double horizontal / single vertical,
// single horizontal / double vertical, solid block.
constexpr std::array<std::array<uint8_t, frame_pieces>, frame_styles> frame_table = {{
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4, 0xC3, 0xB4, 0xC2, 0xC1, 0xC5},
    {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD, 0xCC, 0xB9, 0xCB, 0xCA, 0xCE},
    {0xD5, 0xB8, 0xD4, 0xBE, 0xB3, 0xCD, 0xC6, 0xB5, 0xD1, 0xCF, 0xD8},
    {0xD6, 0xB7, 0xD3, 0xBD, 0xBA, 0xC4, 0xC7, 0xB6, 0xD2, 0xD0, 0xD7},
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB},
}};

// The style whose pieces title tees leave out.
constexpr int style_no_tees = 6;

constexpr int shadow_attr = 0x08;

}  // namespace

// Styles outside the table draw as the blank style.
int frame_piece(int style, FramePiece piece) {
    // style_no_tees is 6, one past the table, so it too draws blanks here. The piece is not
    // checked and must be a real FramePiece.
    if (style < 0 || style >= frame_styles) style = 0;
    return frame_table[static_cast<std::size_t>(style)][static_cast<std::size_t>(piece)];
}

// Clears the whole area, draws the edges between the corners, then the corners. The shadow lies
// outside the box and keeps the characters there, changing only their colour: a box on rows 5 to
// 10 and columns 10 to 20 shades row 11 from column 12 to 22 and columns 21 and 22 from row 6 to
// 10.
void draw_box(int style, int top, int left, int bottom, int right, int attr, bool shadow) {
    clear_area(top, left, bottom, right, attr);
    for (int c = left + 1; c < right; ++c) {
        put_cell(frame_piece(style, piece_horizontal), top, c, attr);
        put_cell(frame_piece(style, piece_horizontal), bottom, c, attr);
    }
    for (int r = top + 1; r < bottom; ++r) {
        put_cell(frame_piece(style, piece_vertical), r, left, attr);
        put_cell(frame_piece(style, piece_vertical), r, right, attr);
    }
    put_cell(frame_piece(style, piece_top_left), top, left, attr);
    put_cell(frame_piece(style, piece_top_right), top, right, attr);
    put_cell(frame_piece(style, piece_bottom_left), bottom, left, attr);
    put_cell(frame_piece(style, piece_bottom_right), bottom, right, attr);
    if (!shadow) return;
    for (int c = left + 2; c <= right + 2; ++c) put_cell(get_char(bottom + 1, c), bottom + 1, c, shadow_attr);
    for (int r = top + 1; r <= bottom; ++r)
        for (int c = right + 1; c <= right + 2; ++c) put_cell(get_char(r, c), r, c, shadow_attr);
}

void window_title(int style, const Window& w, std::string_view title, int attr) {
    window_title(style, w.top, w.left, w.right, title, attr);
}

void window_title(int style, int row, int left, int right, std::string_view title, int attr) {
    int length = static_cast<int>(title.size());
    // A title that is too long is reported and nothing is drawn, so the edge stays whole.
    if (length >= right - left) {
        write_console_lines("ERROR - illegal function call in window_title()",
                            "The title string length exceeded the window width.");
        return;
    }
    // For columns 10 to 30 and a title of 6 characters d is 7: tees at 16 and 25, blanks at 17 and
    // 24, the title from 18 to 23.
    int d = (right - left - length) / 2;
    if (style != style_no_tees) {
        put_cell(frame_piece(style, piece_right_tee), row, left + d - 1, attr);
        put_cell(frame_piece(style, piece_left_tee), row, left + d + length + 2, attr);
    }
    put_cell(' ', row, left + d, attr);
    put_text(title, row, left + d + 1, attr);
    put_cell(' ', row, left + d + length + 1, attr);
}

// Draws a divider whose ends become tees, so top and bottom should be the edge rows of a box
// already drawn. Drawing the box later would wipe the line.
void draw_vline(int style, int top, int bottom, int col, int attr) {
    int horizontal = frame_piece(style, piece_horizontal);
    for (int r = top + 1; r < bottom; ++r) {
        // The old character must be read before it is overwritten. Only a horizontal piece of the
        // same style becomes a crossing; a line of another style is cut through.
        int piece = get_char(r, col) == horizontal ? piece_cross : piece_vertical;
        put_cell(frame_piece(style, static_cast<FramePiece>(piece)), r, col, attr);
    }
    put_cell(frame_piece(style, piece_top_tee), top, col, attr);
    put_cell(frame_piece(style, piece_bottom_tee), bottom, col, attr);
}

// The counterpart of draw_vline: whichever of two crossing lines is drawn second places the cross.
void draw_hline(int style, int left, int right, int row, int attr) {
    int vertical = frame_piece(style, piece_vertical);
    for (int c = left + 1; c < right; ++c) {
        int piece = get_char(row, c) == vertical ? piece_cross : piece_horizontal;
        put_cell(frame_piece(style, static_cast<FramePiece>(piece)), row, c, attr);
    }
    put_cell(frame_piece(style, piece_left_tee), row, left, attr);
    put_cell(frame_piece(style, piece_right_tee), row, right, attr);
}
