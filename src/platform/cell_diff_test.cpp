/*
 * Checks that changed cells are joined into runs within a row but not across rows.
 */
#include "platform/cell_diff.h"

#include <gtest/gtest.h>

// Lets a failed comparison print its runs; it stays outside the unnamed namespace because lookup
// by argument searches CellRun's own, the global one.
std::ostream& operator<<(std::ostream& os, const CellRun& r) {
    return os << "{" << r.row << "," << r.col << "," << r.count << "}";
}

namespace {

// Row 25, column 80 gives 24 x 80 + 79 = 1999, the last index.
uint16_t& cell(ScreenCells& cells, int row, int col) {
    return cells[static_cast<std::size_t>((row - 1) * screen_cols + (col - 1))];
}

TEST(CellDiff, RunsOfChangedCells) {
    ScreenCells shown{};
    shown.fill(0x0720);
    EXPECT_TRUE(changed_runs(shown, shown).empty());

    ScreenCells now = shown;
    cell(now, 1, 1) = 0x0741;                       // character changed
    for (int c = 10; c <= 12; ++c) cell(now, 1, c) = 0x1F20;  // attribute changed
    cell(now, 1, 80) = 0x0742;                      // end of a row ...
    cell(now, 2, 1) = 0x0743;                       // ... and start of the next: two runs
    cell(now, 25, 80) = 0x0744;                     // the last cell
    for (int c = 1; c <= 80; ++c) cell(now, 7, c) = 0x3020;
    std::vector<CellRun> want = {{1, 1, 1}, {1, 10, 3}, {1, 80, 1}, {2, 1, 1}, {7, 1, 80}, {25, 80, 1}};
    EXPECT_EQ(changed_runs(shown, now), want);
}

}  // namespace
