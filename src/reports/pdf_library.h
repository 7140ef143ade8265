// The graphics library behind the PDF and SVG output: cairo, with the
// sheet's monospaced font found through fontconfig.  Both are loaded when a
// PDF or SVG is first asked for, not when the program starts, so a machine
// without them runs everything else and is told what PDF output needs.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string_view>

// The functions used, as pointers into the loaded libraries.
#define QUORVEL_CAIRO_FUNCTIONS(X)                                                                           \
    X(cairo_pdf_surface_create_for_stream) X(cairo_pdf_surface_set_metadata) X(cairo_pdf_surface_add_outline) \
    X(cairo_svg_surface_create_for_stream) X(cairo_surface_finish) X(cairo_surface_destroy)                  \
    X(cairo_surface_status) X(cairo_create) X(cairo_destroy) X(cairo_status) X(cairo_show_page)              \
    X(cairo_save) X(cairo_restore) X(cairo_set_font_face) X(cairo_set_font_matrix) X(cairo_set_font_size)    \
    X(cairo_get_scaled_font) X(cairo_scaled_font_text_to_glyphs) X(cairo_glyph_free)                         \
    X(cairo_scaled_font_text_extents) X(cairo_scaled_font_extents) X(cairo_show_glyphs) X(cairo_show_text)   \
    X(cairo_text_extents) X(cairo_move_to) X(cairo_line_to) X(cairo_rectangle) X(cairo_arc)                  \
    X(cairo_close_path) X(cairo_new_path) X(cairo_stroke) X(cairo_fill) X(cairo_set_source_rgb)               \
    X(cairo_set_line_width) X(cairo_set_line_cap) X(cairo_translate) X(cairo_rotate) X(cairo_font_face_destroy)                   \
    X(cairo_font_face_status) X(cairo_ft_font_face_create_for_pattern) X(cairo_debug_reset_static_data)

#define QUORVEL_FONTCONFIG_FUNCTIONS(X)                                                                   \
    X(FcNameParse) X(FcConfigSubstitute) X(FcDefaultSubstitute) X(FcFontMatch) X(FcPatternDestroy)       \
    X(FcPatternGetInteger) X(FcPatternGetCharSet) X(FcCharSetHasChar) X(FcFini)

struct PdfLibrary {
#define QUORVEL_POINTER(name) decltype(&::name) name = nullptr;
    QUORVEL_CAIRO_FUNCTIONS(QUORVEL_POINTER)
    QUORVEL_FONTCONFIG_FUNCTIONS(QUORVEL_POINTER)
#undef QUORVEL_POINTER
    // The sheet font: a monospaced face with the box-drawing characters.
    cairo_font_face_t* font = nullptr;
};

enum class PdfSupport {
    ready,
    no_cairo,  // libcairo (with fontconfig) cannot be loaded or lacks a function
    no_font,   // no monospaced font with the box-drawing characters is installed
};

// The font the sheets ask fontconfig for (Debian's fonts-dejavu-core); any
// monospaced font that fontconfig offers for it and that has the form
// characters will do.
inline constexpr std::string_view sheet_font_family = "DejaVu Sans Mono";

// Loads the libraries and finds the font on first use; later calls give the
// same answer.  The library is only valid with PdfSupport::ready.
PdfSupport pdf_support();
const PdfLibrary& pdf_library();

// ERROR #46 ("PDF output needs the cairo graphics library") or ERROR #47
// ("PDF output needs a monospaced font"), for what is missing; false then.
// True, showing nothing, when PDF output can be made.
bool pdf_output_ready();

// The cairo write function of a stream surface that appends to the
// std::string its closure points at (PDF and SVG are made in memory, then
// written whole).
cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length);

// 0 when the surface made its document; ENOMEM for any failure cairo reports
// (the failures it can have here are running out of memory).
int surface_error(const PdfLibrary& lib, cairo_surface_t* surface);

// Test support: the load as it would go with these library and font names
// (a library that is not there, a font family that is not installed), not
// kept for later calls.
PdfSupport probe_pdf_support(const char* cairo_name, const char* fontconfig_name, const char* family);
