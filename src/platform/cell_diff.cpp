/*
 * Compares two screens cell by cell and gathers the changed cells of each row into runs.
 */
#include "platform/cell_diff.h"

std::vector<CellRun> changed_runs(const ScreenCells& shown, const ScreenCells& now) {
    std::vector<CellRun> runs;
    for (int row = 1; row <= screen_rows; ++row) {
        std::size_t base = static_cast<std::size_t>((row - 1) * screen_cols);
        int col = 0;
        while (col < screen_cols) {
            if (shown[base + static_cast<std::size_t>(col)] == now[base + static_cast<std::size_t>(col)]) {
                ++col;
                continue;
            }
            int first = col;
            while (col < screen_cols &&
                   shown[base + static_cast<std::size_t>(col)] != now[base + static_cast<std::size_t>(col)])
                ++col;
            // The scan counts from 0, the run from 1: with cells 9 to 11 changed, first is 9, col
            // stops at 12 and the run is {row, 10, 3}.
            runs.push_back({row, first + 1, col - first});
        }
    }
    return runs;
}
