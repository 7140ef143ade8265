// What one redraw of the main calculation screen costs: it runs after every
// command, with every window rewritten from the record.
#include <benchmark/benchmark.h>

#include "config/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "record/calculation_record.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"

namespace {

void BM_RedrawMainScreen(benchmark::State& state) {
    HeadlessBackend headless;
    set_backend(&headless);
    settings_defaults();
    record_new_defaults();
    CalcRecord& r = calc_record;
    // A calculated gas bore with the correction factors on: most rows drawn.
    r.calculated = 1;
    r.flow_equation = static_cast<int16_t>(state.range(0));
    r.calc_type = static_cast<int16_t>(state.range(1));
    r.use_manometer = r.use_drain_vent = r.use_water_vapor = 1;
    r.flow_max = 1000.0;
    r.flow_norm = 800.0;
    r.dp_max = 100.0;
    r.dp_norm = 64.0;
    r.pipe_id = 2.067;
    r.bore = 1.0;
    r.viscosity = 0.0108;
    r.k_or_fp = 1.3;
    r.flow_pressure = 114.696;
    r.flow_temp = 519.67;
    draw_main_frame();
    for (auto _ : state) {
        redraw_main_screen();
        benchmark::DoNotOptimize(video.cells.data());
    }
    set_backend(nullptr);
}
// Gas bore calculation; liquid critical-drop flow calculation.
BENCHMARK(BM_RedrawMainScreen)->Args({0, 0})->Args({6, 4});

}  // namespace
