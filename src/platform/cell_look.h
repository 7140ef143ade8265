// How a cell attribute (bits 0-3 foreground with bit 3 the intensity, bits
// 4-6 background, bit 7 blink) looks on a terminal: a colour pair and video
// attributes.  Pure functions, so the mapping is tested without a terminal.
#pragma once

#include <cstdint>

enum class ColourDepth {
    mono,      // no colours: reverse / bold / underline
    colour8,   // 8 colours: the intensity bit is shown bold
    colour16,  // 16 colours or more: bright foregrounds are bright colours
};

struct Palette {
    ColourDepth depth = ColourDepth::mono;
    // Pair 0 is the terminal's own default colours and cannot be set.  With
    // enough pairs every combination gets a pair of its own (index + 1);
    // otherwise grey on black, the commonest cell, lives on pair 0 and
    // black on black takes grey on black's place.
    bool avoid_pair0 = false;
    // The attribute of alerts (message boxes and the values a message points
    // at), -1 for none.  Without colours it has a look of its own, bold and
    // underlined instead of the reverse video of the fields, so what a
    // message points at still stands out.
    int alert_attr = -1;
};

// The palette a terminal supports, from curses' COLORS and COLOR_PAIRS
// (0 when the terminal has no colours).
Palette choose_palette(int colors, int color_pairs);

struct CellLook {
    int pair = 0;
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    bool dim = false;
};

CellLook cell_look(uint8_t attr, const Palette& palette);

// The colour pairs to set up: pairs 1 .. pair_count(palette) - 1, each with
// the curses colour numbers of pair_colours.
int pair_count(const Palette& palette);
struct PairColours {
    short fg;
    short bg;
};
PairColours pair_colours(int pair, const Palette& palette);
