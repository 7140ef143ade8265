#include "platform/cell_look.h"

#include <array>

namespace {

// The PC's colour numbers (black, blue, green, cyan, red, magenta, brown,
// light grey) as curses/ANSI colour numbers (black 0, red 1, green 2,
// yellow 3, blue 4, magenta 5, cyan 6, white 7).
constexpr std::array<short, 8> pc_to_ansi = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int pc_grey = 7;

// Foreground combinations per background: 16 with bright colours, 8 when
// brightness is shown as bold.
int foregrounds(const Palette& p) { return p.depth == ColourDepth::colour16 ? 16 : 8; }

int combination(int fg, int bg, const Palette& p) { return bg * foregrounds(p) + fg; }

// Grey on black (combination 7) and black on black (0) trade places, so
// that grey on black is pair 0, the terminal's default colours.
int swap_default(int n) { return n == pc_grey ? 0 : n == 0 ? pc_grey : n; }

}  // namespace

Palette choose_palette(int colors, int color_pairs) {
    if (colors >= 16 && color_pairs >= 128) return {ColourDepth::colour16, color_pairs >= 129};
    if (colors >= 8 && color_pairs >= 64) return {ColourDepth::colour8, color_pairs >= 65};
    return {ColourDepth::mono, false};
}

CellLook cell_look(uint8_t attr, const Palette& palette) {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    bool bright = (fg & 0x08) != 0;  // the blink bit (0x80) is ignored
    CellLook look;
    if (palette.depth == ColourDepth::mono) {
        // As a monochrome adapter read the byte: any background shows in
        // reverse video, the intensity bit bold; a coloured letter on a
        // coloured background (the hot letters of the menus) and blue on
        // black (the monochrome underline attribute) are underlined; dark
        // grey on black (shadows) is dim.
        if (attr == palette.alert_attr) {
            look.bold = look.underline = true;
            return look;
        }
        int fg3 = fg & 0x07;
        look.reverse = bg != 0;
        look.dim = bg == 0 && fg == 8;
        look.bold = bright && !look.dim;
        look.underline = (bg != 0 && fg3 != 0 && fg3 != pc_grey) || (bg == 0 && fg3 == 1);
        return look;
    }
    if (palette.depth == ColourDepth::colour8) {
        look.bold = bright;
        fg &= 0x07;
    }
    int n = combination(fg, bg, palette);
    look.pair = palette.avoid_pair0 ? n + 1 : swap_default(n);
    return look;
}

int pair_count(const Palette& palette) {
    if (palette.depth == ColourDepth::mono) return 0;
    int combos = foregrounds(palette) * 8;
    return palette.avoid_pair0 ? combos + 1 : combos;
}

PairColours pair_colours(int pair, const Palette& palette) {
    int n = palette.avoid_pair0 ? pair - 1 : swap_default(pair);
    int per_bg = foregrounds(palette);
    int fg = n % per_bg;
    int bg = n / per_bg;
    short ansi_fg = static_cast<short>(pc_to_ansi[static_cast<std::size_t>(fg & 7)] + ((fg & 8) ? 8 : 0));
    return {ansi_fg, pc_to_ansi[static_cast<std::size_t>(bg)]};
}
