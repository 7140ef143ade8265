// A project's tags as comma-separated text (RFC 4180), for spreadsheets.
//
// The header row names every field of the stored blocks by its record name,
// with its unit in the current unit system in brackets ("dp_max [in WC]").
// A field whose unit follows the tag's flow equation (the flows, the base
// and flowing fluid properties, the vapour property of a liquid, the
// quadrant-edge radius) is followed by a column "NAME unit" that gives the
// unit of that row, empty for a value without a unit.  Numbers are written
// in the current units, texts as UTF-8, quoted where they need it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/calculation_record.h"

// The header row and one row per record, each line ended by CR LF.
std::string csv_header();
std::string csv_row(const CalcRecord& rec);

enum class CsvStatus {
    ok,
    empty,           // no header row
    unknown_field,   // the header names a field the record does not have
    wrong_units,     // the header's unit of a field is not the current one
    missing_tag,     // the header has no tag column
};

struct CsvImport {
    CsvStatus status = CsvStatus::ok;
    std::string bad_column;            // the column at fault for a header status
    int imported = 0;                  // rows accepted
    std::vector<std::string> skipped;  // tags of the rows that could not be read
};

// Reads CSV text: each row that reads whole (the header's column count,
// every number parsed, finite and within its field's range, every text
// within its slot, every code within its range) is given to `accept` as a
// record with `calculated` 0, built on the new-record defaults for the
// columns the file does not have.  A row that does not read is skipped and
// its tag (as the file gives it) listed.  `accept` returns false to stop.
// A UTF-8 byte-order mark before the header (a spreadsheet's "CSV UTF-8") is
// skipped.
CsvImport import_csv(std::string_view text, const std::function<bool(const CalcRecord&)>& accept);
