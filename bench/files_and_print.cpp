// The file selection list and the print output: a directory read, the lines
// of a page of the list, a report's form lines, its UTF-8 form, and a whole
// print to a file (temporary file, sync, rename).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/directory_list.h"
#include "platform/text_encoding.h"
#include "reports/print_destination.h"
#include "reports/print_primitives.h"
#include "screen/file_selection.h"
#include "testing/print_capture.h"

namespace fs = std::filesystem;

namespace {

// A scratch directory of calculation files, removed at exit.
struct CalcDirectory {
    fs::path path;
    explicit CalcDirectory(int files) {
        std::string pattern = (fs::temp_directory_path() / "quorvel-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        for (int i = 0; i < files; ++i) std::ofstream(path / ("TAG" + std::to_string(i) + ".cal")) << "x";
        for (int i = 0; i < files / 3; ++i) std::ofstream(path / ("MIX" + std::to_string(i) + ".mix")) << "x";
    }
    ~CalcDirectory() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A sheet of the size of the calculation sheet: about 70 lines.
void print_sheet(PrintStream& out) {
    send_printer_init(out, true);
    print_rule(out, 0xDA, 0xC4, 0xBF);
    print_centred_line(out, "%s", "ENTER YOUR COMPANY NAME");
    print_heading(out, 0xC3, 0xC4, 0xB4, " SERVICE DATA ");
    for (int i = 0; i < 60; ++i) print_field_line(out, "Pressure (Flowing), Pf1:%25s%9.3f %s", " ", 500.0 + i, "psig");
    print_rule(out, 0xC0, 0xC4, 0xD9);
    print_end(out);
}

void directory_read(benchmark::State& state) {
    const CalcDirectory dir(static_cast<int>(state.range(0)));
    std::vector<DirectoryEntry> entries;
    for (auto _ : state) {
        list_directory(dir.path.string(), "*.cal", entries);
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(directory_read)->Arg(30)->Arg(300);

void file_list_page_lines(benchmark::State& state) {
    const DirectoryEntry entry{"CASE1.CAL", 1890, 732198300};
    for (auto _ : state)
        for (int i = 0; i < 30; ++i) benchmark::DoNotOptimize(file_list_line(entry));
}
BENCHMARK(file_list_page_lines);

void sheet_form_lines(benchmark::State& state) {
    settings_defaults();
    for (auto _ : state) {
        PrintCapture out(true);
        print_sheet(out);
        benchmark::DoNotOptimize(out.bytes.data());
    }
}
BENCHMARK(sheet_form_lines);

void sheet_as_utf8(benchmark::State& state) {
    settings_defaults();
    PrintCapture out(false);
    print_sheet(out);
    for (auto _ : state) benchmark::DoNotOptimize(cp437_to_utf8(out.bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.bytes.size()));
}
BENCHMARK(sheet_as_utf8);

void sheet_printed_to_file(benchmark::State& state) {
    settings_defaults();
    const CalcDirectory dir(0);
    const std::string path = (dir.path / "CALC.ptr").string();
    for (auto _ : state) {
        auto out = open_print_file(path, false);
        print_sheet(*out);
    }
}
BENCHMARK(sheet_printed_to_file)->Unit(benchmark::kMicrosecond);

}  // namespace
