// Windows that save the cells they cover, their shadow included, and give
// them back when closed.
#include <new>
#include <stdexcept>

#include "platform/platform.h"
#include "screen/screen.h"

namespace {

// Null until set_window_memory_alert is called; while it is null a failed save passes without an
// alert.
WindowMemoryAlert memory_alert = nullptr;

void alert_no_memory() {
    if (memory_alert != nullptr) memory_alert();
}

// Visits the saved cells in buffer order: rows top .. bottom + 1, each from
// column left to right + 2.
template <typename Visit>
void for_each_saved_cell(const Window& w, Visit visit) {
    // The index advances with every cell, on the screen or off it, so saving and restoring pair
    // the same index with the same cell.
    std::size_t i = 0;
    for (int r = w.top; r <= w.bottom + 1; ++r)
        for (int c = w.left; c <= w.right + 2; ++c) visit(i++, r, c);
}

bool on_screen(int row, int col) { return row >= 1 && row <= screen_rows && col >= 1 && col <= screen_cols; }

}  // namespace

void set_window_memory_alert(WindowMemoryAlert alert) { memory_alert = alert; }

// Saves the covered cells before drawing, since afterwards their old contents would be gone. With
// attr 0 the cells are saved but no box is drawn.
void window_dn(int style, Window& w, int top, int left, int bottom, int right, int attr, bool shadow) {
    w.save.clear();
    w.top = top;
    w.left = left;
    w.bottom = bottom;
    w.right = right;
    // The area includes one row below and two columns to the right for the shadow: rows 20 to 24
    // and columns 60 to 78 need 6 * 21 = 126 cells. Widening to long comes before the subtraction.
    long rows = static_cast<long>(bottom) - top + 2;
    long cols = static_cast<long>(right) - left + 3;
    if (rows > 0 && cols > 0) {
        try {
            w.save.resize(static_cast<std::size_t>(rows * cols));
        } catch (const std::bad_alloc&) {
            // Without a buffer the box is not drawn either, and the empty save makes a later
            // window_up do nothing.
            w.save.clear();
            alert_no_memory();
            return;
        } catch (const std::length_error&) {
            w.save.clear();
            alert_no_memory();
            return;
        }
        for_each_saved_cell(w, [&](std::size_t i, int r, int c) {
            // Cells beyond the screen edge get a 0 to keep their place in the buffer; window_up
            // skips them.
            w.save[i] = on_screen(r, c) ? video.at(r, c) : 0;
        });
    }
    if (attr == 9) attr = 7;
    if (attr != 0) draw_box(style, top, left, bottom, right, attr, shadow);
}

void window_up(Window& w) {
    if (w.save.empty()) return;
    for_each_saved_cell(w, [&](std::size_t i, int r, int c) {
        if (on_screen(r, c)) video.at(r, c) = w.save[i];
    });
    // The empty buffer marks the window as closed, so a second window_up returns at once.
    w.save.clear();
    w.save.shrink_to_fit();
}
