// A sheet longer than a page: cut between pages with its boxes closed and
// opened again and its header repeated, and the calibration curve placed
// where there is room.
#include "reports/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/pdf_document.h"
#include "reports/pdf_library.h"
#include "reports/print_primitives.h"
#include "testing/pdf_tools.h"
#include "testing/scratch_dir.h"

namespace {

constexpr char top_left = '\xDA', bottom_left = '\xC0', bottom_middle = '\xC1', vertical = '\xB3';

// A header box, then one box of `count` numbered lines in sections of 40,
// each line with a divider on column 11.
SheetLines long_sheet(int count, SheetKind kind = SheetKind::calculation) {
    settings_defaults();
    set_text(calc_record.tag, "FT-7");
    FormLines f;
    f.sheet_begins(kind);
    print_rule(f, 0xDA, 0xC4, 0xBF);
    print_centred_line(f, "%s", "LONG SHEET");
    print_rule(f, 0xC0, 0xC4, 0xD9);
    f.header_ends();
    print_heading(f, 0xDA, 0xC4, 0xBF, " SECTION 0 ");
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % 40 == 0) print_heading(f, 0xC3, 0xC4, 0xB4, " NEXT SECTION ");
        print_field_line(f, "LINE %-4d\xB3 value", i);
    }
    print_rule(f, 0xC0, 0xC4, 0xD9);
    return f.sheet;
}

TEST(PdfPages, ALongSheetContinuesUnderItsHeaderWithWholeBoxes) {
    const SheetLines sheet = long_sheet(150);
    constexpr int rows = 61;
    const std::vector<SheetPage> pages = paginate_sheet(sheet, rows);
    ASSERT_EQ(pages.size(), 3u);
    int next_line = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const std::vector<std::string>& lines = pages[p].lines;
        EXPECT_LE(lines.size(), static_cast<std::size_t>(rows));
        for (std::size_t h = 0; h < 3; ++h) EXPECT_EQ(lines[h], sheet.lines[h]) << "the header, line " << h;
        // After the header every page is one or more whole boxes.
        EXPECT_EQ(lines[3][0], top_left);
        EXPECT_EQ(lines.back()[0], bottom_left);
        for (const std::string& l : lines) {
            int n = -1;
            if (std::sscanf(l.c_str(), "\xB3 LINE %d", &n) == 1) {
                EXPECT_EQ(n, next_line++) << "every line once, in order";
            }
        }
    }
    EXPECT_EQ(next_line, 150);
    // The rule that closes a box at the cut carries the tee of the divider
    // of the line above it; the rule that opens it again, a tee down.
    const std::string& closing = pages[0].lines.back();
    const std::string& above = pages[0].lines[pages[0].lines.size() - 2];
    ASSERT_EQ(above[11], vertical);
    EXPECT_EQ(closing[11], bottom_middle);
    EXPECT_EQ(closing.size(), above.size());
    EXPECT_EQ(pages[1].lines[3][11], '\xC2');
}

TEST(PdfPages, TheCalibrationCurveGoesWhereThereIsRoom) {
    SheetLines sheet = long_sheet(30, SheetKind::calibration);
    sheet.curve = CalibrationCurve{"FT-7", 100.0, 1000.0, 64.0, 800.0, "in. WC", "gpm", 'Q'};
    std::vector<SheetPage> pages = paginate_sheet(sheet, 61);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].chart_row, static_cast<int>(pages[0].lines.size()) + 1);

    sheet = long_sheet(48, SheetKind::calibration);
    sheet.curve = CalibrationCurve{"FT-7", 100.0, 1000.0, 64.0, 800.0, "in. WC", "gpm", 'Q'};
    pages = paginate_sheet(sheet, 61);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].chart_row, -1);
    EXPECT_EQ(pages[1].lines.size(), 3u) << "the header only";
    EXPECT_EQ(pages[1].chart_row, 4);
}

// The document of the long sheet as a viewer shows it.
TEST(PdfPages, TheLongSheetAsADocument) {
    ASSERT_EQ(pdf_support(), PdfSupport::ready) << "PDF output needs libcairo2 and fonts-dejavu-core";
    ScratchDir dir;
    const SheetLines sheet = long_sheet(150);
    std::string pdf;
    ASSERT_EQ(render_sheets_pdf({&sheet, 1}, sheet_document_title(sheet), PaperSize::a4, pdf), 0);
    std::ofstream("long.pdf", std::ios::binary) << pdf;
    const PdfInfo info = pdf_info("long.pdf");
    EXPECT_EQ(info.page_size, "595.276 x 841.89 pts (A4)");
    EXPECT_EQ(info.pages, static_cast<int>(paginate_sheet(sheet, page_layout(PaperSize::a4).rows).size()));
    EXPECT_EQ(info.title, "FT-7 \u2014 Calculation sheet");
    const std::string text = pdf_layout_text("long.pdf");
    std::size_t pages = 0, headers = 0;
    for (auto at = text.find("page "); at != std::string::npos; at = text.find("page ", at + 1)) ++pages;
    for (auto at = text.find("LONG SHEET"); at != std::string::npos; at = text.find("LONG SHEET", at + 1)) ++headers;
    EXPECT_EQ(pages, static_cast<std::size_t>(info.pages));
    EXPECT_EQ(headers, static_cast<std::size_t>(info.pages)) << "the header on every page";
    EXPECT_NE(text.find("page 3 of 3"), std::string::npos);
    const std::vector<std::string> shown = squeezed_lines(text);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "LINE149value"), shown.end());
}

}  // namespace
