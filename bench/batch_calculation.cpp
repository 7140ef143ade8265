// Batch calculation of a 1000-tag project: the calculation itself (each
// tag's stored bytes decoded and solved with its messages) and the whole
// batch with the project file (loading, saving back in one transaction, the
// data-check file).  Reported as tags per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/headless.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "record/project_file.h"
#include "shell/batch_calculation.h"
#include "sizing/calculate.h"
#include "testing/sample_tags.h"

namespace {

constexpr int kTags = 1000;

// The natural-gas tag with flows spread over the project, so the tags
// differ and every solution starts afresh.
std::vector<CalcFileBytes> project_tags() {
    settings_defaults();
    record_new_defaults();
    std::vector<CalcFileBytes> tags;
    for (int i = 0; i < kTags; ++i) {
        CalcRecord r = calc_record;
        load_natural_gas_orifice(r);
        char name[16];
        std::snprintf(name, sizeof name, "FT-%04d", i);
        set_text(r.tag, name);
        r.flow_max = 200000.0 + 400.0 * i;
        r.flow_norm = 0.8 * r.flow_max;
        tags.push_back(encode_calc_file(r));
    }
    return tags;
}

void BM_BatchCalculationOnly(benchmark::State& state) {
    const auto tags = project_tags();
    const CalcContext context{"J. ENGINEER"};
    CalcRecord tag = calc_record;
    for (auto _ : state) {
        for (const auto& bytes : tags) {
            decode_calc_file(bytes, tag);
            benchmark::DoNotOptimize(calculate(tag, context).messages.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kTags);
}
BENCHMARK(BM_BatchCalculationOnly)->Unit(benchmark::kMillisecond);

void BM_BatchWithProjectFile(benchmark::State& state) {
    HeadlessBackend screen;
    set_backend(&screen);
    const auto tags = project_tags();
    const auto dir = std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "JOB.prj").string();
    {
        ProjectFile project;
        project.create(path);
        project.in_transaction([&] {
            for (const auto& bytes : tags) {
                CalcRecord r{};
                decode_calc_file(bytes, r);
                project.store(r);
            }
            return true;
        });
    }
    ProjectFile project;
    project.open(path);
    for (auto _ : state) benchmark::DoNotOptimize(batch_calculate(project).calculated);
    state.SetItemsProcessed(state.iterations() * kTags);
    project.close();
    std::filesystem::remove_all(dir);
    set_backend(nullptr);
}
BENCHMARK(BM_BatchWithProjectFile)->Unit(benchmark::kMillisecond);

}  // namespace
