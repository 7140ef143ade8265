// How a sheet's form lines fall on the pages of a PDF: the page's rows, and
// the cut of a sheet longer than a page, which continues on the next page
// under its header.  A box cut by a page end is closed there by a rule and
// opened again on the next page, with the tees of the lines it joins, so
// every page shows whole boxes.
#pragma once

#include <string>
#include <vector>

#include "reports/form_lines.h"

enum class PaperSize { letter, a4 };

// The option of quorvel.opt that chooses the paper ("letter" or "a4"; any
// other value, or none, is Letter: the sheets are laid out in inches).
inline constexpr std::string_view paper_option = "pdf_paper";
PaperSize pdf_paper_size();

// The page in points (1/72 in).  The form stands where the printer puts it:
// its indent counted from the 0.25 in the printer cannot print on, in
// characters of the configured pitch, at 6 lines per inch.
struct PageLayout {
    double width, height;
    double left;    // x of the form's column 0 (its left border)
    double cell;    // width of one character
    double pitch;   // height of one line
    double top;     // y of the top of the first row
    int rows;       // form lines a page holds above its footer
    double footer_baseline;
};
PageLayout page_layout(PaperSize paper);

// One page of a sheet: its lines in order and, on a calibration sheet's
// page, the rows from chart_row to the bottom for the curve.
struct SheetPage {
    std::vector<std::string> lines;
    int chart_row = -1;  // -1: no chart on this page
};

// The smallest room the calibration curve is drawn in; a page with less
// left under the sheet puts it on a page of its own.
inline constexpr int chart_rows_min = 18;
inline constexpr int chart_rows_max = 25;

// The pages of a sheet at `rows` lines a page (at least the header and four
// lines more; a header that leaves less room is not repeated).
std::vector<SheetPage> paginate_sheet(const SheetLines& sheet, int rows);
