// A project's tags as comma-separated text (RFC 4180), for spreadsheets.
//
// The header row names every field of the stored blocks by its record name,
// with its unit in the current unit system in brackets ("dp_max [in. WC]").
// A field whose unit follows the tag's flow equation (the flows, the base
// and flowing fluid properties, the vapour property of a liquid, the
// quadrant-edge radius) is followed by a column "NAME unit" that gives the
// unit of that row, empty for a value without a unit.  Numbers are written
// in the current units as the shortest decimal text that the import turns
// back into exactly the stored value; texts as UTF-8, quoted where they need
// it.
//
// An import takes the units its header and its unit columns name, whichever
// of the program's unit systems they belong to, and converts them; only a
// unit no system has refuses the file (or, in a unit column, the row).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/uncertainty_settings.h"
#include "record/calculation_record.h"
#include "reports/csv_reader.h"
#include "reports/csv_units.h"

// The header row and one row per record, each line ended by CR LF.
std::string csv_header();

// The rows of one export.  What every row shares (the conversions of the
// fixed units in the current unit system, the input uncertainties of the
// flow-rate budget) is worked out once, when the writer is made.
class CsvRowWriter {
public:
    CsvRowWriter();
    std::string row(const CalcRecord& rec) const;

private:
    std::vector<CsvConversion> fixed_;  // by the column's unit; the flow's follows the row
    UncertaintySettings inputs_;
};

// One row alone (a writer made for it).
std::string csv_row(const CalcRecord& rec);

enum class CsvStatus {
    ok,
    empty,            // no header row
    unknown_field,    // the header names a field the record does not have
    wrong_units,      // the header gives a field a unit no unit system has
    missing_tag,      // the header has no tag column
    repeated_column,  // the header names a column twice
    bad_header,       // the header row breaks the rules of the format
    unreadable,       // the text could not be read (read_error tells why)
};

// A row that was not imported: the line it starts on, its tag as the file
// gives it, and why (the column at fault and what is wrong there).
struct CsvSkip {
    long line = 0;
    std::string tag;
    std::string reason;
};

struct CsvImport {
    CsvStatus status = CsvStatus::ok;
    std::string bad_column;  // the column at fault for a header status
    int read_error = 0;      // the errno when the text could not be read to its end
    int imported = 0;        // tags accepted (a tag given twice counts once)
    int repeated = 0;        // rows whose tag an earlier row had (the last of them is kept)
    long skipped_count = 0;  // rows that could not be read
    std::vector<CsvSkip> skipped;  // the first of them (at most kept_skips)
    static constexpr std::size_t kept_skips = 100;
};

using CsvAccept = std::function<bool(const CalcRecord&)>;
using CsvOnSkip = std::function<void(const CsvSkip&)>;

// Reads CSV text row by row: the header first (read_header), which is
// refused whole when it names a field the record lacks, a unit no unit
// system has, a column twice, or no tag; then each row (read_rows) that
// reads whole (the header's column count, every number in plain decimal,
// finite and within its field's range, every code a whole number within
// its range, every text within its slot and free of control characters
// such as a line break, a tag that is not blank) is given
// to `accept` as a record with `calculated` 0, built on the new-record
// defaults for the columns the file does not have.  A row that does not
// read is skipped and told to on_skip.  `accept` returns false to stop.  A
// UTF-8 byte-order mark before the header (a spreadsheet's "CSV UTF-8") is
// skipped.
class CsvImporter {
public:
    explicit CsvImporter(CsvSource source);
    ~CsvImporter();
    CsvImporter(const CsvImporter&) = delete;
    CsvImporter& operator=(const CsvImporter&) = delete;

    // The status of the header; bad_column and read_error of the result
    // of read_rows carry its details too.
    CsvStatus read_header();
    const std::string& bad_column() const;
    int read_error() const;
    CsvImport read_rows(const CsvAccept& accept, const CsvOnSkip& on_skip = {});

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Both steps over text in memory.
CsvImport import_csv(std::string_view text, const CsvAccept& accept, const CsvOnSkip& on_skip = {});
