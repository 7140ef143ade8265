// Which cells changed since the screen was last shown: runs of consecutive
// changed cells within a row, so the terminal is sent only those.
#pragma once

#include <vector>

#include "platform/platform.h"

struct CellRun {
    int row;    // 1-based
    int col;    // first cell, 1-based
    int count;  // cells

    bool operator==(const CellRun&) const = default;
};

using ScreenCells = decltype(VideoMemory::cells);

// The changed runs, in row order (each row's runs left to right).
std::vector<CellRun> changed_runs(const ScreenCells& shown, const ScreenCells& now);
