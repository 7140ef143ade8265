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
