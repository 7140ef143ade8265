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
#include "reports/calibration_curve.h"
#include "reports/form_geometry.h"
#include "reports/pdf_library.h"

namespace {

// Box-drawing characters whose glyphs set the font's scale: the horizontal
// fills a character's width, the vertical a line's height.
constexpr const char* horizontal_glyph = "\u2500";
constexpr const char* vertical_glyph = "\u2502";
// Vertical glyphs reach a little into the rows above and below, so that the
// lines of a box join without a seam at any scale.
constexpr double vertical_overlap = 1.03;
constexpr double measure_size = 100.0;
constexpr double footer_size = 7.5;

constexpr unsigned long no_glyph = ~0UL;

// The sheet font laid on the form's grid: each character one cell wide and
// the box-drawing verticals one line high (taller, narrower letters at the
// higher pitches, as a printer's condensed print).
struct SheetFont {
    cairo_matrix_t matrix{};
    double baseline = 0.0;  // from the top of a row
    std::array<unsigned long, 256> glyph{};
};

cairo_text_extents_t extents_of(const PdfLibrary& lib, cairo_t* cr, const char* utf8) {
    cairo_text_extents_t e{};
    lib.cairo_scaled_font_text_extents(lib.cairo_get_scaled_font(cr), utf8, &e);
    return e;
}

SheetFont sheet_font(const PdfLibrary& lib, cairo_t* cr, const PageLayout& page) {
    SheetFont f;
    lib.cairo_set_font_face(cr, lib.font);
    lib.cairo_set_font_size(cr, measure_size);
    const double advance = extents_of(lib, cr, horizontal_glyph).x_advance / measure_size;
    const cairo_text_extents_t v = extents_of(lib, cr, vertical_glyph);
    const double height = v.height / measure_size, above = -v.y_bearing / measure_size;
    const double sx = page.cell / advance;
    const double sy = std::max(sx, page.pitch * vertical_overlap / height);
    lib.cairo_set_font_size(cr, 1.0);
    f.matrix = {sx, 0.0, 0.0, sy, 0.0, 0.0};
    // The vertical glyph's overlap shared between the rows above and below.
    f.baseline = above * sy - (height * sy - page.pitch) / 2;
    lib.cairo_set_font_matrix(cr, &f.matrix);
    cairo_scaled_font_t* scaled = lib.cairo_get_scaled_font(cr);
    f.glyph.fill(no_glyph);
    for (int code = 1; code < 256; ++code) {
        if (code == ' ') continue;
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
    const FormLines* sheet;
    SheetPage page;
    bool first_of_sheet;
};

void draw_lines(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const SheetFont& font,
                const std::vector<std::string>& lines, std::vector<cairo_glyph_t>& glyphs) {
    glyphs.clear();
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const double y = layout.top + static_cast<double>(r) * layout.pitch + font.baseline;
        const std::string& line = lines[r];
        for (std::size_t j = 0; j < line.size(); ++j) {
            const unsigned long g = font.glyph[static_cast<unsigned char>(line[j])];
            if (g != no_glyph) glyphs.push_back({g, layout.left + static_cast<double>(j) * layout.cell, y});
        }
    }
    lib.cairo_set_font_face(cr, lib.font);
    lib.cairo_set_font_matrix(cr, &font.matrix);
    lib.cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    // One call for the page: cairo writes it as one run of text.
    lib.cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

double form_width(const PageLayout& layout) { return (form_geometry().width + 3) * layout.cell; }

void draw_footer(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const FormLines& sheet, int number,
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

void draw_chart(const PdfLibrary& lib, cairo_t* cr, const PageLayout& layout, const FormLines& sheet, int row) {
    const int rows = std::min(layout.rows - row, chart_rows_max);
    const ChartBox box{layout.left, layout.top + row * layout.pitch, form_width(layout), rows * layout.pitch};
    draw_calibration_curve(lib, cr, box, *sheet.curve);
}

std::string bookmark_of(const FormLines& sheet) {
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

std::string sheet_document_title(const FormLines& sheet) {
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

int render_sheets_pdf(std::span<const FormLines> sheets, std::string_view title, PaperSize paper, std::string& pdf) {
    if (pdf_support() != PdfSupport::ready) return EINVAL;
    const PdfLibrary& lib = pdf_library();
    const PageLayout layout = page_layout(paper);

    // Every page first, for the "of M" of the footers.
    std::vector<PageJob> jobs;
    for (const FormLines& sheet : sheets) {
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
