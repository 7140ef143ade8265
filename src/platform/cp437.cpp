#include "platform/cp437.h"

#include <algorithm>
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

}  // namespace

std::optional<uint8_t> unicode_to_cp437(char32_t cp) {
    auto it = std::lower_bound(cp437_reverse.begin(), cp437_reverse.end(), cp,
                               [](const Alias& a, char32_t u) { return a.unicode < u; });
    if (it == cp437_reverse.end() || it->unicode != cp) return std::nullopt;
    return it->code;
}

std::string cp437_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto code = static_cast<uint8_t>(ch);
        // Line breaks, tabs and the other control bytes stay what they are in
        // a text file; only the screen shows them as the PC's glyphs.
        const char32_t cp = code < 0x20 || code == 0x7F ? code : cp437_unicode[code];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::optional<std::string> utf8_to_cp437(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            // Plain ASCII stands for itself (0x01-0x1F would be PC glyphs on
            // screen, but in a file they are control characters: refused),
            // except the line breaks and tabs a text written out keeps.
            const bool layout = lead == '\n' || lead == '\r' || lead == '\t';
            if ((lead < 0x20 && !layout) || lead == 0x7F) return std::nullopt;
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
        char32_t cp = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra]) return std::nullopt;  // an overlong form
        const auto code = unicode_to_cp437(cp);
        if (!code) return std::nullopt;
        out.push_back(static_cast<char>(*code));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}
