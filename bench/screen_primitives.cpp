// The screen primitives under a full redraw: the background pattern, a
// framed window with shadow opened and closed, and a screen of formatted text.
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "screen/screen.h"

namespace {

void background_pattern(benchmark::State& state) {
    for (auto _ : state) {
        bkg_screen("QUORVEL flow meter sizing ", 1, 2);
        benchmark::DoNotOptimize(video.cells.data());
    }
}
BENCHMARK(background_pattern);

void window_open_and_close(benchmark::State& state) {
    for (auto _ : state) {
        Window w;
        window_dn(1, w, 5, 10, 20, 70, 0x30, true);
        window_title(1, w, "WINDOW", 0x30);
        window_up(w);
        benchmark::DoNotOptimize(video.cells.data());
    }
}
BENCHMARK(window_open_and_close);

void formatted_screen(benchmark::State& state) {
    for (auto _ : state) {
        for (int r = 1; r <= 25; ++r) print_at(r, 1, 0x1F, "%-10s %12.4f %8d", "value", r * 1.25, r);
        benchmark::DoNotOptimize(video.cells.data());
    }
}
BENCHMARK(formatted_screen);

}  // namespace
