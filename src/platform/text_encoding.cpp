/*
 * Converts text between single-byte CP437 and UTF-8. One direction looks each byte up in a table
 * and encodes the code point; the other decodes a sequence, checks it and looks for a CP437 code.
 * Bad input does not stop the scan: the caller's replacement character stands in for it.
 */
#include "platform/text_encoding.h"

#include <array>

#include "platform/cp437.h"

namespace {

constexpr char line_feed = '\n';

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Continuation bytes after a lead byte, or -1 for a byte that leads nothing.
int continuations(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

// Indexed by the number of continuation bytes: E0 80 AF has two but decodes to 0x2F, below 0x800,
// so it is refused as overlong.
constexpr std::array<char32_t, 4> shortest_form_minimum = {0, 0x80, 0x800, 0x10000};

}  // namespace

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 3);
    for (const char c : cp437) {
        if (c == line_feed)
            out.push_back(line_feed);
        else
            append_utf8(out, cp437_unicode[static_cast<unsigned char>(c)]);
    }
    return out;
}

std::string utf8_to_cp437(std::string_view utf8, char unknown) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int more = continuations(lead);
        // A sequence takes more + 1 bytes; one cut off by the end of the text is refused here,
        // which keeps the loop below in bounds.
        if (more < 0 || utf8.size() - i <= static_cast<std::size_t>(more)) {
            out.push_back(unknown);
            ++i;
            continue;
        }
        // A two-byte lead keeps the bits of 0x7F >> 2 = 0x1F: C3 A9 gives 3, then (3 << 6) | 0x29
        // = 0xE9.
        char32_t cp = more == 0 ? lead : static_cast<char32_t>(lead & (0x7F >> (more + 1)));
        bool well_formed = true;
        for (int k = 1; k <= more; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                well_formed = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!well_formed || cp < shortest_form_minimum[static_cast<std::size_t>(more)] || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(unknown);
            // Only the lead is skipped, so the bytes after it are tried afresh: E2 82 x gives two
            // replacements, then x.
            ++i;
            continue;
        }
        // Control characters skip the lookup, so a line feed is replaced too.
        const auto code = cp < 0x20 || cp == 0x7F ? std::nullopt : unicode_to_cp437(cp);
        out.push_back(code ? static_cast<char>(*code) : unknown);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}
