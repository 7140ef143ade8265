// What presenting the screen costs before curses is reached: finding the
// changed cells and mapping their attributes.
#include <benchmark/benchmark.h>

#include "platform/cell_diff.h"
#include "platform/cell_look.h"

namespace {

ScreenCells filled(uint16_t cell) {
    ScreenCells c{};
    c.fill(cell);
    return c;
}

void BM_ChangedRunsUnchanged(benchmark::State& state) {
    ScreenCells a = filled(0x0720);
    // An exact copy, so the comparison finds no cell that differs.
    ScreenCells b = a;
    for (auto _ : state) benchmark::DoNotOptimize(changed_runs(a, b));
}
BENCHMARK(BM_ChangedRunsUnchanged);

void BM_ChangedRunsWholeScreen(benchmark::State& state) {
    ScreenCells a = filled(0x0720);
    // Differs from 0x0720 in both bytes, character 0x41 against 0x20 and attribute 0x1F against
    // 0x07, so every cell has changed.
    ScreenCells b = filled(0x1F41);
    for (auto _ : state) benchmark::DoNotOptimize(changed_runs(a, b));
}
BENCHMARK(BM_ChangedRunsWholeScreen);

void BM_CellLookWholeScreen(benchmark::State& state) {
    Palette p{ColourDepth::colour16, true};
    for (auto _ : state) {
        int sum = 0;
        // The cast keeps the low eight bits, so the attribute wraps: i = 255 gives 255, i = 256
        // gives 0 again. Summing the pairs keeps every lookup in use.
        for (int i = 0; i < screen_rows * screen_cols; ++i) sum += cell_look(static_cast<uint8_t>(i), p).pair;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CellLookWholeScreen);

}  // namespace
