// A sheet as its form lines: what the print primitives write, kept line by
// line (without the line feed and the indent that start each) for a
// destination that lays the lines out itself, a PDF page.  The text and the
// printer get the same lines as bytes, from the same sheet functions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/calibration_curve.h"
#include "reports/print_stream.h"

// A sheet's lines and what it is.
struct SheetLines {
    std::vector<std::string> lines;  // CP437, each a whole form line
    std::size_t header_count = 0;    // lines[0, header_count) are the header
    SheetKind kind = SheetKind::calculation;
    std::string tag;                 // CP437
    std::optional<CalibrationCurve> curve;
};

// The destination that keeps them.
class FormLines : public PrintStream {
public:
    FormLines() : PrintStream(false) {}

    void put(std::string_view bytes) override;
    void deliver() override {}
    // Notes the sheet and the record's tag (and, for a calibration sheet, its
    // curve) as the sheet begins.
    void sheet_begins(SheetKind kind) override;
    void header_ends() override { sheet.header_count = sheet.lines.size(); }

    SheetLines sheet;

private:
    int indent_left_ = 0;  // blanks of the indent still to skip
};
