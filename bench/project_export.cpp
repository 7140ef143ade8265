// The rows of a CSV export of calculated tags (with their uncertainty
// figures): through one writer for the whole export, as the Export command
// and `quorvel export` write them, and with a writer made for every row
// (csv_row: the fixed units' conversions and the budget's input
// uncertainties worked out again for each).  Rows per second.
#include <benchmark/benchmark.h>

#include <string>

#include "config/settings.h"
#include "record/fixed_text.h"
#include "reports/project_csv.h"
#include "sizing/calculate.h"
#include "testing/sample_tags.h"

namespace {

// The natural-gas orifice of the samples, calculated, under ISO 5167-2 so
// that every computed column has its figure.
CalcRecord calculated_tag() {
    settings_defaults();
    CalcRecord r{};
    apply_new_defaults(r);
    load_natural_gas_orifice(r);
    r.standard = standard_iso_5167_2003;
    set_text(r.tag, "FT-000001");
    calculate(r, CalcContext{"BENCH"});
    return r;
}

void export_rows_through_one_writer(benchmark::State& state) {
    const CalcRecord r = calculated_tag();
    const CsvRowWriter writer;
    for (auto _ : state) benchmark::DoNotOptimize(writer.row(r));
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(export_rows_through_one_writer);

void export_rows_with_a_writer_each(benchmark::State& state) {
    const CalcRecord r = calculated_tag();
    for (auto _ : state) benchmark::DoNotOptimize(csv_row(r));
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(export_rows_with_a_writer_each);

}  // namespace
