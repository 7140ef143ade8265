// The import of a CSV file of 100,000 tags (34 MB, the export's own form)
// into a new project: the whole `quorvel import` as a user runs it, in a
// process of its own, reported as rows per second and its peak resident
// memory (from the resource usage of that process); and the reading of the
// rows alone (parsing, units, records), without the project.
#include <benchmark/benchmark.h>
#include <limits.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/settings.h"
#include "platform/files.h"
#include "record/fixed_text.h"
#include "reports/csv_reader.h"
#include "reports/project_csv.h"
#include "testing/sample_tags.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 100000;

// A scratch directory holding the CSV file, written row by row (the bench
// process never holds the file, so it adds nothing to the child's memory).
struct CsvFile {
    fs::path dir;
    fs::path csv;
    CsvFile() {
        std::string pattern = (fs::temp_directory_path() / "quorvel-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        csv = dir / "rows.csv";
        settings_defaults();
        CalcRecord r{};
        apply_new_defaults(r);
        load_natural_gas_orifice(r);
        set_text(r.service, "Fuel gas to the boilers");
        set_text(r.line, "6\"-FG-1001-A1");
        std::ofstream out(csv, std::ios::binary);
        out << csv_header();
        const CsvRowWriter rows;
        for (int i = 0; i < kRows; ++i) {
            char tag[16];
            std::snprintf(tag, sizeof tag, "FT-%06d", i);
            set_text(r.tag, tag);
            r.flow_max = 200000.0 + 4.0 * i;
            r.flow_norm = 0.8 * r.flow_max;
            r.flow_pressure = 114.7 + 0.01 * (i % 5000);
            out << rows.row(r);
        }
    }
    ~CsvFile() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const CsvFile& csv_file() {
    static const CsvFile file;
    return file;
}

std::string quorvel_binary() {
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? directory_of(std::string(exe, static_cast<std::size_t>(n))) + "/quorvel" : "quorvel";
}

void import_100000_rows_into_a_new_project(benchmark::State& state) {
    const CsvFile& file = csv_file();
    const std::string program = quorvel_binary();
    long peak_kb = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        fs::remove(file.dir / "NEW.prj");
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(file.dir.c_str()) != 0) ::_exit(126);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::execl(program.c_str(), "quorvel", "import", "NEW.prj", "rows.csv", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quorvel import failed");
            return;
        }
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        peak_kb = std::max(peak_kb, usage.ru_maxrss);
    }
    state.counters["rows_per_s"] = static_cast<double>(kRows) * static_cast<double>(state.iterations()) / seconds;
    state.counters["peak_rss_MB"] = static_cast<double>(peak_kb) / 1024.0;
    state.counters["csv_MB"] = static_cast<double>(fs::file_size(file.csv)) / 1e6;
}
BENCHMARK(import_100000_rows_into_a_new_project)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void read_100000_rows(benchmark::State& state) {
    const CsvFile& file = csv_file();
    long rows = 0;
    for (auto _ : state) {
        const int fd = ::open(file.csv.c_str(), O_RDONLY);
        const FileDescriptor in(fd);
        CsvImporter importer(csv_descriptor_source(in.fd));
        const CsvImport result = importer.read_rows([&](const CalcRecord& r) {
            benchmark::DoNotOptimize(r.flow_max);
            return true;
        });
        rows += result.imported;
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(read_100000_rows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
