/*
 * Looks a sheet up in one constant table, by its word or by its kind, and calls the writer that
 * the row holds.
 */
#include "reports/sheets.h"

#include "reports/calculation_sheet.h"
#include "reports/calibration_sheet.h"
#include "reports/data_sheet.h"

namespace {

struct Sheet {
    std::string_view word;
    SheetKind kind;
    void (*write)(PrintStream&);     // the lines alone
    void (*print_to)(PrintStream&);  // set-up, lines, end of print
};
constexpr Sheet sheets[] = {
    {"calc", SheetKind::calculation, write_calculation_sheet, print_calculation_sheet_to},
    {"data", SheetKind::data, write_data_sheet, print_data_sheet_to},
    {"calibration", SheetKind::calibration, write_calibration_sheet, print_calibration_sheet_to},
};

const Sheet& sheet_of(SheetKind kind) {
    for (const Sheet& s : sheets)
        if (s.kind == kind) return s;
    // A kind with no row falls back to the first one, the calculation sheet, so the callers get a
    // row to call through in any case; reordering the table changes this fallback.
    return sheets[0];
}

}  // namespace

std::optional<SheetKind> sheet_kind_of(std::string_view word) {
    for (const Sheet& s : sheets)
        if (s.word == word) return s.kind;
    return std::nullopt;
}

void write_sheet(SheetKind kind, PrintStream& out) { sheet_of(kind).write(out); }

void print_sheet_to(SheetKind kind, PrintStream& out) { sheet_of(kind).print_to(out); }
