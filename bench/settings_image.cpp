// Speed of the settings-image codec and of the display conversions that
// every screen redraw runs many times.
#include <benchmark/benchmark.h>

#include <array>

#include "config/settings.h"
#include "config/units.h"

namespace {

void BM_EncodeSettings(benchmark::State& state) {
    settings_defaults();
    std::array<uint8_t, settings_image_size> image{};
    for (auto _ : state) {
        encode_settings(settings, image.data());
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_EncodeSettings);

void BM_DecodeSettings(benchmark::State& state) {
    settings_defaults();
    std::array<uint8_t, settings_image_size> image{};
    encode_settings(settings, image.data());
    Settings s;
    for (auto _ : state) {
        decode_settings(s, image.data());
        benchmark::DoNotOptimize(&s);
    }
}
BENCHMARK(BM_DecodeSettings);

// A pressure and a temperature as the main screen shows them (S.I., gauge, deg C).
void BM_DisplayConversions(benchmark::State& state) {
    settings_defaults();
    settings.unit_system = 1;
    double p = 150.0, t = 560.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(to_display(q_pressure, pressure_to_display(p)));
        benchmark::DoNotOptimize(temp_to_display(t));
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_DisplayConversions);

}  // namespace
