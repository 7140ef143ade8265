// Sheets as a PDF document: each sheet's form lines on Letter or A4 pages
// (pdf_pages.h), the text in the sheet font and the form's single-line box
// characters as real lines that join at any resolution, a footer on every page with the tag, the
// sheet's name, "page N of M" and the program's name and version, a
// bookmark per sheet, and the calibration curve on a calibration sheet.
// The same sheets give the same bytes: the creation date is
// SOURCE_DATE_EPOCH when that is set, and otherwise none is written.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reports/form_lines.h"
#include "reports/pdf_pages.h"

// "Calculation sheet", "Data sheet", "Calibration sheet".
std::string_view sheet_name(SheetKind kind);
// The title of a one-sheet document: "TAG — Sheet name" (UTF-8; the sheet's
// name alone for a sheet without a tag).
std::string sheet_document_title(const SheetLines& sheet);

// Renders the sheets in order as one document with the title.  0, or ENOMEM
// when cairo could not make it.  Call only when pdf_support() is ready
// (pdf_output_ready() says what is missing otherwise).
int render_sheets_pdf(std::span<const SheetLines> sheets, std::string_view title, PaperSize paper, std::string& pdf);

// The creation date written into a document: SOURCE_DATE_EPOCH (seconds
// since 1970, UTC) as "YYYY-MM-DDThh:mm:ssZ", or "" (no date) when it is
// unset or not a number.
std::string pdf_creation_date();
