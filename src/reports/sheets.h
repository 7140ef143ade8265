// The three sheets by the word the commands for scripts name them with
// ("calc", "data", "calibration"), each with its kind and its writers.
#pragma once

#include <optional>
#include <string_view>

#include "reports/print_stream.h"

// The sheet a word names; nothing for a word that names none.
std::optional<SheetKind> sheet_kind_of(std::string_view word);

// Writes the lines of the sheet (no printer set-up, no end of print) from
// calc_record and the settings.
void write_sheet(SheetKind kind, PrintStream& out);

// The whole print of the sheet on an open destination: its printer set-up,
// the sheet, the end of print.
void print_sheet_to(SheetKind kind, PrintStream& out);
