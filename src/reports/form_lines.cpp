/*
 * Turns the byte stream of a sheet into stored lines, carrying the indent count across calls so a
 * line may arrive in pieces.
 */
#include "reports/form_lines.h"

#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/form_geometry.h"

void FormLines::put(std::string_view bytes) {
    for (const char c : bytes) {
        if (c == '\n') {
            sheet.lines.emplace_back();
            indent_left_ = form_geometry().indent;
            continue;
        }
        // With an indent of 2, "\n", three blanks and "A" are kept as " A".
        if (indent_left_ > 0 && c == ' ') {
            --indent_left_;
            continue;
        }
        // Ends the skipping at the first other character, so blanks inside the line stay.
        indent_left_ = 0;
        // Bytes before the first line feed (none from the sheets) start a line.
        if (sheet.lines.empty()) sheet.lines.emplace_back();
        sheet.lines.back().push_back(c);
    }
}

void FormLines::sheet_begins(SheetKind k) {
    sheet.kind = k;
    sheet.tag = std::string(text_of(calc_record.tag));
    // Other kinds leave the curve unset, and pagination then gives them no chart.
    if (k == SheetKind::calibration) sheet.curve = calibration_curve_of_record();
}
