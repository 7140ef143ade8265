#include "reports/pdf_document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/program_title.h"
#include "platform/text_encoding.h"
#include "reports/box_stems.h"
#include "reports/calibration_curve.h"
#include "reports/form_geometry.h"
#include "reports/pdf_library.h"

namespace {

constexpr double measure_size = 100.0;
constexpr double footer_size = 7.5;
constexpr double form_line_width = 0.7;
// Letters a little narrower than their cells, for air between the lines;
// at the higher pitches no lower than this part of a line, narrower than
// they are high as a printer's condensed print.
constexpr double letter_to_cell = 0.92;
constexpr double letter_height_min = 0.75;

constexpr unsigned long no_glyph = ~0UL;

// The single-line box-drawing characters of code page 437 (the default form
// characters and the labels' vertical bar) are drawn as real lines, so that
// the boxes join at any size and resolution: each character is its stems,
// the lines from the middle of its cell to the cell's edges.  Every other
// character is a glyph of the sheet font.
constexpr const std::array<unsigned char, 256>& stems_of = single_line_stems;

unsigned char stems_at(const std::vector<std::string>& lines, std::size_t row, std::size_t col) {
    if (row >= lines.size() || col >= lines[row].size()) return 0;
    return stems_of[static_cast<unsigned char>(lines[row][col])];
}

// The sheet font, each character one cell wide, its capitals centred in the
// line's height.
struct SheetFont {
    cairo_matrix_t matrix{};
    double baseline = 0.0;  // from the top of a row
    double inset = 0.0;     // from the left of a cell
    std::array<unsigned long, 256> glyph{};
};

SheetFont sheet_font(const PdfLibrary& lib, cairo_t* cr, const PageLayout& page) {
    SheetFont f;
    lib.cairo_set_font_face(cr, lib.font);
    lib.cairo_set_font_size(cr, measure_size);
    cairo_text_extents_t e{};
    lib.cairo_scaled_font_text_extents(lib.cairo_get_scaled_font(cr), "M", &e);
    const double width = letter_to_cell * page.cell / (e.x_advance / measure_size);
    const double height = std::max(width, letter_height_min * page.pitch);
    lib.cairo_scaled_font_text_extents(lib.cairo_get_scaled_font(cr), "H", &e);
    const double cap_height = e.height / measure_size * height;
    f.matrix = {width, 0.0, 0.0, height, 0.0, 0.0};
    f.baseline = (page.pitch + cap_height) / 2;
    f.inset = (1.0 - letter_to_cell) * page.cell / 2;
    lib.cairo_set_font_matrix(cr, &f.matrix);
    cairo_scaled_font_t* scaled = lib.cairo_get_scaled_font(cr);
    f.glyph.fill(no_glyph);
    for (int code = 1; code < 256; ++code) {
        if (code == ' ' || stems_of[static_cast<std::size_t>(code)] != 0) continue;
        const std::string utf8 = cp437_to_utf8(std::string(1, static_cast<char>(code)));
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (lib.cairo_scaled_font_text_to_glyphs(scaled, 0.0, 0.0, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs,
                                                 &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1)
            f.glyph[static_cast<std::size_t>(code)] = glyphs[0].index;
        lib.cairo_glyph_free(glyphs);
    }
    return f;
}

// What a page needs besides its lines.
struct PageJob {
    const SheetLines* sheet;
    SheetPage page;
    bool first_of_sheet;
};

void draw_text(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const SheetFont& font,
               const std::vector<std::string>& lines, std::vector<cairo_glyph_t>& glyphs) {
    glyphs.clear();
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const double y = layout.top + static_cast<double>(r) * layout.pitch + font.baseline;
        const std::string& line = lines[r];
        for (std::size_t j = 0; j < line.size(); ++j) {
            const unsigned long g = font.glyph[static_cast<unsigned char>(line[j])];
            if (g != no_glyph) glyphs.push_back({g, layout.left + static_cast<double>(j) * layout.cell + font.inset, y});
        }
    }
    lib.cairo_set_font_face(cr, lib.font);
    lib.cairo_set_font_matrix(cr, &font.matrix);
    // One call for the page: cairo writes it as one run of text.
    lib.cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

// The lines of the box characters, joined into the longest straight runs:
// along each row through the middle of its cells, down each column through
// the middle of its characters.  Stroked at once with square ends, so that
// corners and tees close.
void draw_form(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const std::vector<std::string>& lines) {
    std::size_t columns = 0;
    for (const std::string& l : lines) columns = std::max(columns, l.size());
    const double c = layout.cell, p = layout.pitch;
    auto x_of = [&](double half_cells) { return layout.left + half_cells * c / 2; };
    auto y_of = [&](double half_rows) { return layout.top + half_rows * p / 2; };
    // A run of halves of cells (or rows) 2 k .. 2 k + 1: `on(h)` tells
    // whether half h is drawn; each run is drawn from its start to its end.
    auto runs = [&](std::size_t halves, auto on, auto segment) {
        std::size_t start = 0;
        bool in_run = false;
        for (std::size_t h = 0; h <= halves; ++h) {
            const bool drawn = h < halves && on(h);
            if (drawn && !in_run) start = h;
            if (!drawn && in_run) segment(static_cast<double>(start), static_cast<double>(h));
            in_run = drawn;
        }
    };
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const double y = y_of(2.0 * static_cast<double>(r) + 1);
        runs(2 * columns,
             [&](std::size_t h) { return (stems_at(lines, r, h / 2) & (h % 2 == 0 ? stem_left : stem_right)) != 0; },
             [&](double a, double b) {
                 lib.cairo_move_to(cr, x_of(a), y);
                 lib.cairo_line_to(cr, x_of(b), y);
             });
    }
    for (std::size_t j = 0; j < columns; ++j) {
        const double x = x_of(2.0 * static_cast<double>(j) + 1);
        runs(2 * lines.size(),
             [&](std::size_t h) { return (stems_at(lines, h / 2, j) & (h % 2 == 0 ? stem_up : stem_down)) != 0; },
             [&](double a, double b) {
                 lib.cairo_move_to(cr, x, y_of(a));
                 lib.cairo_line_to(cr, x, y_of(b));
             });
    }
    lib.cairo_set_line_width(cr, form_line_width);
    lib.cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    lib.cairo_stroke(cr);
}

void draw_lines(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const SheetFont& font,
                const std::vector<std::string>& lines, std::vector<cairo_glyph_t>& glyphs) {
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    draw_form(lib, cr, layout, lines);
    draw_text(lib, cr, layout, font, lines, glyphs);
}

double form_width(const PageLayout& layout) { return (form_geometry().width + 3) * layout.cell; }

void draw_footer(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const SheetLines& sheet, int number,
                 int total) {
    lib.cairo_set_font_face(cr, lib.font);
    lib.cairo_set_font_size(cr, footer_size);
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    const double y = layout.footer_baseline;
    const double right = layout.left + form_width(layout);
    const std::string left_text = sheet_document_title(sheet);
    lib.cairo_move_to(cr, layout.left, y);
    lib.cairo_show_text(cr, left_text.c_str());
    const std::string page_text = "page " + std::to_string(number) + " of " + std::to_string(total);
    const std::string program = std::string(product_name) + " " + std::string(program_version);
    cairo_text_extents_t e{};
    lib.cairo_text_extents(cr, page_text.c_str(), &e);
    lib.cairo_move_to(cr, (layout.left + right - e.x_advance) / 2, y);
    lib.cairo_show_text(cr, page_text.c_str());
    lib.cairo_text_extents(cr, program.c_str(), &e);
    lib.cairo_move_to(cr, right - e.x_advance, y);
    lib.cairo_show_text(cr, program.c_str());
}

void draw_chart(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const SheetLines& sheet, int row) {
    const int rows = std::min(layout.rows - row, chart_rows_max);
    const ChartBox box{layout.left, layout.top + row * layout.pitch, form_width(layout), rows * layout.pitch};
    draw_calibration_curve(lib, cr, box, *sheet.curve);
}

std::string bookmark_of(const SheetLines& sheet) {
    return sheet.tag.empty() ? std::string(sheet_name(sheet.kind)) : cp437_to_utf8(sheet.tag);
}

}  // namespace

std::string_view sheet_name(SheetKind kind) {
    switch (kind) {
    case SheetKind::calculation: return "Calculation sheet";
    case SheetKind::data: return "Data sheet";
    case SheetKind::calibration: return "Calibration sheet";
    }
    return "";
}

std::string sheet_document_title(const SheetLines& sheet) {
    const std::string name(sheet_name(sheet.kind));
    return sheet.tag.empty() ? name : cp437_to_utf8(sheet.tag) + " \u2014 " + name;
}

std::string pdf_creation_date() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return "";
    for (const char* p = epoch; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p))) return "";
    errno = 0;
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (errno != 0) return "";
    const auto t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (::gmtime_r(&t, &utc) == nullptr) return "";
    char buf[32];
    if (std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) return "";
    return buf;
}

int render_sheets_pdf(std::span<const SheetLines> sheets, std::string_view title, PaperSize paper, std::string& pdf) {
    if (pdf_support() != PdfSupport::ready) return EINVAL;
    const PdfLibrary& lib = pdf_library();
    const PageLayout layout = page_layout(paper);

    // Every page first, for the "of M" of the footers.
    std::vector<PageJob> jobs;
    for (const SheetLines& sheet : sheets) {
        bool first = true;
        for (SheetPage& p : paginate_sheet(sheet, layout.rows)) {
            jobs.push_back({&sheet, std::move(p), first});
            first = false;
        }
    }

    pdf.clear();
    cairo_surface_t* surface =
        lib.cairo_pdf_surface_create_for_stream(append_to_string, &pdf, layout.width, layout.height);
    const std::string title_text(title);
    const std::string creator = std::string(product_name) + " " + std::string(program_version);
    lib.cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title_text.c_str());
    lib.cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
    // An empty date keeps cairo from writing the time of the run.
    lib.cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, pdf_creation_date().c_str());
    cairo_t* cr = lib.cairo_create(surface);
    const SheetFont font = sheet_font(lib, cr, layout);
    std::vector<cairo_glyph_t> glyphs;
    const int total = static_cast<int>(jobs.size());
    for (int n = 0; n < total; ++n) {
        const PageJob& job = jobs[static_cast<std::size_t>(n)];
        if (job.first_of_sheet) {
            const std::string mark = bookmark_of(*job.sheet), target = "page=" + std::to_string(n + 1);
            lib.cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, mark.c_str(), target.c_str(),
                                              static_cast<cairo_pdf_outline_flags_t>(0));
        }
        draw_lines(lib, cr, layout, font, job.page.lines, glyphs);
        if (job.page.chart_row >= 0 && job.sheet->curve) draw_chart(lib, cr, layout, *job.sheet, job.page.chart_row);
        draw_footer(lib, cr, layout, *job.sheet, n + 1, total);
        lib.cairo_show_page(cr);
    }
    lib.cairo_destroy(cr);
    lib.cairo_surface_finish(surface);
    const int err = surface_error(lib, surface);
    lib.cairo_surface_destroy(surface);
    if (err != 0) pdf.clear();
    return err;
}
