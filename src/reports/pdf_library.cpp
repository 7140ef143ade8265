#include "reports/pdf_library.h"

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <cerrno>
#include <new>
#include <optional>
#include <string>

#include "messages/messages.h"

namespace {

constexpr const char* cairo_library_name = "libcairo.so.2";
constexpr const char* fontconfig_library_name = "libfontconfig.so.1";

constexpr int error_no_cairo = 46;  // "PDF output needs the cairo graphics library, which"
constexpr int error_no_font = 47;   // "PDF output needs a monospaced font with box-drawing"

// The form characters of the default printer setup and the vertical of the
// labels: the boxes are drawn with the font's own glyphs of these.
constexpr std::array<FcChar32, 11> box_drawing = {0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518,
                                                  0x251C, 0x2524, 0x252C, 0x2534, 0x253C};

PdfLibrary g_library;
std::optional<PdfSupport> g_support;

// What the libraries hold for the life of the program (the font, cairo's
// caches, fontconfig's configuration) is given back at its end, after the
// last PDF, so that a leak check sees only real leaks.
decltype(&::cairo_debug_reset_static_data) g_cairo_reset = nullptr;
decltype(&::FcFini) g_fontconfig_fini = nullptr;

void release_libraries() {
    if (g_library.font != nullptr) g_library.cairo_font_face_destroy(g_library.font);
    g_library.font = nullptr;
    g_cairo_reset();
    g_fontconfig_fini();
}

template <class F>
bool resolve(void* handle, const char* name, F& pointer) {
    pointer = reinterpret_cast<F>(::dlsym(handle, name));
    return pointer != nullptr;
}

// The handles stay open for the life of the program: the font face and
// anything cairo caches live in them.
bool load_functions(PdfLibrary& lib, const char* cairo_name, const char* fontconfig_name) {
    void* cairo = ::dlopen(cairo_name, RTLD_NOW | RTLD_LOCAL);
    if (cairo == nullptr) return false;
    void* fontconfig = ::dlopen(fontconfig_name, RTLD_NOW | RTLD_LOCAL);
    if (fontconfig == nullptr) return false;
    bool all = true;
#define QUORVEL_RESOLVE(name) all = resolve(cairo, #name, lib.name) && all;
    QUORVEL_CAIRO_FUNCTIONS(QUORVEL_RESOLVE)
#undef QUORVEL_RESOLVE
#define QUORVEL_RESOLVE(name) all = resolve(fontconfig, #name, lib.name) && all;
    QUORVEL_FONTCONFIG_FUNCTIONS(QUORVEL_RESOLVE)
#undef QUORVEL_RESOLVE
    if (all && g_cairo_reset == nullptr) {
        g_cairo_reset = lib.cairo_debug_reset_static_data;
        g_fontconfig_fini = lib.FcFini;
        std::atexit(release_libraries);
    }
    return all;
}

// The font fontconfig offers for the family, when it is monospaced and draws
// every form character; its face for cairo, else nullptr.
cairo_font_face_t* find_font(const PdfLibrary& lib, const char* family) {
    FcPattern* wanted = lib.FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (wanted == nullptr) return nullptr;
    lib.FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    lib.FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = lib.FcFontMatch(nullptr, wanted, &result);
    lib.FcPatternDestroy(wanted);
    if (found == nullptr) return nullptr;
    int spacing = 0;
    FcCharSet* chars = nullptr;
    bool fits = lib.FcPatternGetInteger(found, FC_SPACING, 0, &spacing) == FcResultMatch && spacing == FC_MONO &&
                lib.FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch;
    for (const FcChar32 c : box_drawing) fits = fits && lib.FcCharSetHasChar(chars, c);
    cairo_font_face_t* face = nullptr;
    if (fits) {
        face = lib.cairo_ft_font_face_create_for_pattern(found);
        if (lib.cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
            lib.cairo_font_face_destroy(face);
            face = nullptr;
        }
    }
    lib.FcPatternDestroy(found);  // the face keeps its own reference
    return face;
}

PdfSupport load(PdfLibrary& lib, const char* cairo_name, const char* fontconfig_name, const char* family) {
    if (!load_functions(lib, cairo_name, fontconfig_name)) return PdfSupport::no_cairo;
    lib.font = find_font(lib, family);
    return lib.font != nullptr ? PdfSupport::ready : PdfSupport::no_font;
}

}  // namespace

PdfSupport pdf_support() {
    if (!g_support) g_support = load(g_library, cairo_library_name, fontconfig_library_name,
                                     std::string(sheet_font_family).c_str());
    return *g_support;
}

const PdfLibrary& pdf_library() { return g_library; }

bool pdf_output_ready() {
    switch (pdf_support()) {
    case PdfSupport::ready: return true;
    case PdfSupport::no_cairo: show_error(error_no_cairo); return false;
    case PdfSupport::no_font: show_error(error_no_font); return false;
    }
    return false;
}

PdfSupport probe_pdf_support(const char* cairo_name, const char* fontconfig_name, const char* family) {
    PdfLibrary lib;
    const PdfSupport s = load(lib, cairo_name, fontconfig_name, family);
    if (lib.font != nullptr) lib.cairo_font_face_destroy(lib.font);
    return s;
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

int surface_error(const PdfLibrary& lib, cairo_surface_t* surface) {
    return lib.cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? 0 : ENOMEM;
}
