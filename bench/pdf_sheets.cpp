// Sheets to PDF in memory: one calculation sheet as a one-page document,
// and the data sheets of a 1000-tag project as one document (pages from
// their lines, drawing, compression, the font subset); no file is written.
#include <benchmark/benchmark.h>

#include <vector>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/calculation_sheet.h"
#include "reports/data_sheet.h"
#include "reports/form_lines.h"
#include "reports/pdf_document.h"
#include "reports/pdf_library.h"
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

void BM_CalculationSheetPdf(benchmark::State& state) {
    if (pdf_support() != PdfSupport::ready) return state.SkipWithError("PDF output is not available");
    sample_tag();
    for (auto _ : state) {
        FormLines lines;
        write_calculation_sheet(lines);
        std::string pdf;
        render_sheets_pdf({&lines.sheet, 1}, sheet_document_title(lines.sheet), PaperSize::letter, pdf);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CalculationSheetPdf)->Name("calculation_sheet_pdf")->Unit(benchmark::kMillisecond);

// The sheets of a project: each tag's lines are written as the command does,
// then the one document.
void BM_ProjectDataSheetsPdf(benchmark::State& state) {
    if (pdf_support() != PdfSupport::ready) return state.SkipWithError("PDF output is not available");
    sample_tag();
    const int tags = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<SheetLines> sheets;
        sheets.reserve(static_cast<std::size_t>(tags));
        for (int i = 0; i < tags; ++i) {
            char tag[16];
            std::snprintf(tag, sizeof tag, "FE-%04d", i + 1);
            set_text(calc_record.tag, tag);
            FormLines lines;
            write_data_sheet(lines);
            sheets.push_back(std::move(lines.sheet));
        }
        std::string pdf;
        render_sheets_pdf(sheets, "JOB \u2014 Data sheets", PaperSize::letter, pdf);
        benchmark::DoNotOptimize(pdf.data());
        state.counters["bytes"] = static_cast<double>(pdf.size());
    }
    state.counters["pages"] = benchmark::Counter(tags, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ProjectDataSheetsPdf)->Name("project_data_sheets_pdf")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
