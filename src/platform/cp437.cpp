#include "platform/cp437.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

struct Alias {
    char32_t unicode;
    uint8_t code;
};

// Look-alikes accepted on input (see the table's comment).
constexpr std::array<Alias, 3> cp437_aliases = {{
    {0x03B2, 0xE1},  // Greek beta -> the PC's beta (sharp s glyph)
    {0x03BC, 0xE6},  // Greek mu -> micro sign
    {0x2126, 0xEA},  // ohm sign -> Omega
}};

constexpr std::size_t reverse_size = 255 + cp437_aliases.size();

// Unicode -> CP437 pairs sorted by code point, built at compile time from the
// forward table.  Where two codes share a code point the lower code wins
// (only 0x00 and 0x20 do, and 0x00 is left out).
constexpr std::array<Alias, reverse_size> make_reverse() {
    std::array<Alias, reverse_size> r{};
    std::size_t n = 0;
    for (int code = 1; code < 256; ++code)
        r[n++] = {cp437_unicode[static_cast<std::size_t>(code)], static_cast<uint8_t>(code)};
    for (const Alias& a : cp437_aliases) r[n++] = a;
    std::sort(r.begin(), r.end(), [](const Alias& a, const Alias& b) {
        return a.unicode != b.unicode ? a.unicode < b.unicode : a.code < b.code;
    });
    return r;
}

constexpr std::array<Alias, reverse_size> cp437_reverse = make_reverse();

constexpr bool reverse_is_unique() {
    for (std::size_t i = 1; i < cp437_reverse.size(); ++i)
        if (cp437_reverse[i].unicode == cp437_reverse[i - 1].unicode) return false;
    return true;
}
static_assert(reverse_is_unique(), "every code point has one CP437 code");

// ASCII look-alikes of 0x00-0x1F (the PC glyphs), 0x7F and 0x80-0xFF; the
// line-drawing range 0xB0-0xDF is drawn from the alternate character set.
constexpr std::string_view low_lookalikes = " oo******oooodd*><|!PS_|^v><L-^v";
constexpr std::string_view high_lookalikes =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--??i<>"  // 0x80-0xAF
    "################################################"  // 0xB0-0xDF (not used)
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";                  // 0xE0-0xFF
static_assert(low_lookalikes.size() == 32 && high_lookalikes.size() == 128);

struct AcsPiece {
    uint8_t code;
    char acs;
};
constexpr std::array<AcsPiece, 48> acs_pieces = {{
    {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'h'}, {0xB3, 'x'}, {0xB4, 'u'}, {0xB5, 'u'}, {0xB6, 'u'}, {0xB7, 'k'},
    {0xB8, 'k'}, {0xB9, 'u'}, {0xBA, 'x'}, {0xBB, 'k'}, {0xBC, 'j'}, {0xBD, 'j'}, {0xBE, 'j'}, {0xBF, 'k'},
    {0xC0, 'm'}, {0xC1, 'v'}, {0xC2, 'w'}, {0xC3, 't'}, {0xC4, 'q'}, {0xC5, 'n'}, {0xC6, 't'}, {0xC7, 't'},
    {0xC8, 'm'}, {0xC9, 'l'}, {0xCA, 'v'}, {0xCB, 'w'}, {0xCC, 't'}, {0xCD, 'q'}, {0xCE, 'n'}, {0xCF, 'v'},
    {0xD0, 'v'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xD3, 'm'}, {0xD4, 'm'}, {0xD5, 'l'}, {0xD6, 'l'}, {0xD7, 'n'},
    {0xD8, 'n'}, {0xD9, 'j'}, {0xDA, 'l'}, {0xDB, '0'}, {0xDC, '0'}, {0xDD, '0'}, {0xDE, '0'}, {0xDF, '0'},
}};

constexpr std::array<NarrowGlyph, 256> narrow_glyphs = [] {
    std::array<NarrowGlyph, 256> t{};
    for (std::size_t code = 0; code < 256; ++code) {
        char ascii = '?';
        if (code < 0x20) ascii = low_lookalikes[code];
        else if (code < 0x7F) ascii = static_cast<char>(code);
        else if (code == 0x7F) ascii = '^';
        else ascii = high_lookalikes[code - 0x80];
        t[code] = {0, ascii};
    }
    for (const AcsPiece& p : acs_pieces) t[p.code] = {p.acs, 0};
    return t;
}();

}  // namespace

NarrowGlyph narrow_glyph(uint8_t code) { return narrow_glyphs[code]; }

std::optional<uint8_t> unicode_to_cp437(char32_t cp) {
    auto it = std::lower_bound(cp437_reverse.begin(), cp437_reverse.end(), cp,
                               [](const Alias& a, char32_t u) { return a.unicode < u; });
    if (it == cp437_reverse.end() || it->unicode != cp) return std::nullopt;
    return it->code;
}
