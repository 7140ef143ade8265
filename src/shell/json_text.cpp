/*
 * Builds pieces of JSON text. Both number writers share one formatter, which turns NaN and
 * infinity into null, and a quantity escapes its unit but inserts the number text unchanged.
 */
#include "shell/json_text.h"

#include <cmath>
#include <cstdio>

#include "platform/text_encoding.h"

std::string json_string(std::string_view cp437) {
    std::string out = "\"";
    for (const char ch : cp437_to_utf8(cp437)) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and be escaped as control characters.
            if (static_cast<unsigned char>(ch) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(ch));
                out += buf;
            } else {
                out.push_back(ch);
            }
        }
    }
    return out + "\"";
}

namespace {

std::string formatted(const char* format, double v) {
    if (!std::isfinite(v)) return "null";
    char buf[40];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

}  // namespace

std::string json_number(double v) { return formatted("%.10g", v); }

// The # keeps trailing zeros: 0.5 becomes 0.50000000000000000.
std::string json_exact_number(double v) { return formatted("%#.17g", v); }

std::string json_quantity(const std::string& number, std::string_view unit) {
    return "{\"value\": " + number + ", \"unit\": " + json_string(unit) + "}";
}
