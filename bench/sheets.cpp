// The three sheets of the natural-gas sample tag written to memory: every
// line formatted, converted and laid out, the limit checks of the warnings
// included (no printer, no file).
#include <benchmark/benchmark.h>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "reports/calculation_sheet.h"
#include "reports/calibration_sheet.h"
#include "reports/data_sheet.h"
#include "testing/print_capture.h"
#include "testing/sample_tags.h"

namespace {

void sample_tag() {
    settings_defaults();
    calc_record = CalcRecord{};
    record_new_defaults();
    load_natural_gas_orifice(calc_record);
    calc_record.calculated = 1;
    calc_record.beta = 0.661;
    calc_record.bore = 2.661;
    calc_record.reynolds = 2.6e6;
}

template <void (*Write)(PrintStream&)>
void BM_Sheet(benchmark::State& state) {
    sample_tag();
    for (auto _ : state) {
        PrintCapture out;
        Write(out);
        benchmark::DoNotOptimize(out.bytes.data());
    }
}
BENCHMARK(BM_Sheet<write_calculation_sheet>)->Name("calculation_sheet");
BENCHMARK(BM_Sheet<write_data_sheet>)->Name("data_sheet");
BENCHMARK(BM_Sheet<write_calibration_sheet>)->Name("calibration_sheet");

}  // namespace
