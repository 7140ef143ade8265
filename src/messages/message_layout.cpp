/*
 * Turns a catalogue entry and its values into placed text lines and a window extent.
 * layout_message takes the lines in order, fills templates through format_message_text, picks the
 * column and clips at the screen edge; only then can the extent be measured from the finished
 * texts. format_message_text finds the placeholders and leaves the conversion of each value to
 * format_one. One value index runs through the whole message, so the order of the lines decides
 * which value goes where.
 */
#include "messages/message_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/platform.h"
#include "screen/number_format.h"

namespace {

// snprintf into a std::string of the needed length.
template <typename T>
std::string printf_one(const std::string& spec, T value) {
    // The first call only measures. The buffer gets one character more for the terminating null
    // that snprintf writes, and the resize below drops it again. A failed conversion and an empty
    // result both return an empty string.
    int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// A real in a message line: as printf writes it, but a value that is not
// finite never shows as "inf" or "nan" (asterisks, as in every field).
std::string real_text(const std::string& spec, double v) {
    return std::isfinite(v) ? printf_one(spec, v) : fitted_number(spec.c_str(), v);
}

std::string number_as_text(double v) { return real_text("%g", v); }

// A whole number for %d: non-finite values give 0, large ones are held to
// the range of long long so the conversion is always defined.
long long as_integer(double v) {
    if (!std::isfinite(v)) return 0;
    // Just below the top of long long, about 9.22e18. Casting a double beyond that range is
    // undefined, so 1e300 becomes 9000000000000000000.
    constexpr double limit = 9.0e18;
    return static_cast<long long>(std::clamp(v, -limit, limit));
}

// Takes the placeholder without its conversion letter and adds the letter that suits the type
// really passed: reals go as double, whole numbers always as long long with lld. That is why the
// caller leaves the template's own l and h out of spec.
std::string format_one(std::string spec, char conversion, const MessageArg* arg) {
    switch (conversion) {
    case 'f': case 'e': case 'g': case 'E': case 'G':
        spec += conversion;
        return real_text(spec, arg == nullptr || arg->is_text ? 0.0 : arg->number);
    case 'd': case 'i':
        spec += "lld";
        return printf_one(spec, arg == nullptr || arg->is_text ? 0LL : as_integer(arg->number));
    case 's': {
        spec += 's';
        // The text is copied because a string_view need not end in a null, which %s relies on.
        std::string text = arg == nullptr ? std::string() :
                           arg->is_text   ? std::string(arg->text) : number_as_text(arg->number);
        return printf_one(spec, text.c_str());
    }
    case 'c': {
        spec += 'c';
        int ch = ' ';
        if (arg != nullptr) {
            if (arg->is_text) ch = arg->text.empty() ? ' ' : static_cast<unsigned char>(arg->text[0]);
            else ch = static_cast<unsigned char>(as_integer(arg->number) & 0xFF);
        }
        return printf_one(spec, ch);
    }
    default:
        return {};
    }
}

}  // namespace

std::string format_message_text(std::string_view format, std::span<const MessageArg> args,
                                std::size_t& next) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos) ++j;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
        if (j < format.size() && format[j] == '.') {
            ++j;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
        }
        std::string spec(format.substr(i, j - i));
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
        // Only the part scanned so far is copied and scanning resumes at the character that did
        // not fit. In "%Max" the percent sign is written here, "Max" follows as plain text, and no
        // value is used up.
        if (j >= format.size() || std::string_view("feEgGdisc").find(format[j]) == std::string_view::npos) {
            // Not a placeholder this formatter knows: shown as written.
            out.append(format.substr(i, j - i));
            i = j;
            continue;
        }
        const MessageArg* arg = next < args.size() ? &args[next] : nullptr;
        // Advances even when the values have run out, so next counts placeholders and may end up
        // past args.size().
        ++next;
        out += format_one(std::move(spec), format[j], arg);
        i = j + 1;
    }
    return out;
}

MessageExtent extent_of_lines(std::span<const PlacedLine> lines) {
    if (lines.empty()) return {};
    // Starts inside out, with top and left at their largest and bottom and right at 1, so that the
    // first line sets all four edges.
    MessageExtent e{screen_rows, screen_cols, 1, 1};
    for (const PlacedLine& l : lines) {
        e.top = std::min(e.top, l.row - 1);
        e.bottom = std::max(e.bottom, l.row + 1);
        e.left = std::min(e.left, l.col - 2);
        // The last character stands at col + size - 1. A 46-character line at column 19 ends at 64
        // and gives a right edge of 66.
        e.right = std::max(e.right, l.col + static_cast<int>(l.text.size()) - 1 + 2);
    }
    // Room for the shadow: one row below and two columns right.
    e.top = std::max(e.top, 1);
    e.left = std::max(e.left, 1);
    e.bottom = std::min(e.bottom, screen_rows - 1);
    e.right = std::min(e.right, screen_cols - 2);
    return e;
}

MessageLayout layout_message(const MessageEntry& entry, std::span<const MessageArg> args) {
    MessageLayout layout;
    // Declared outside the loop so that each line goes on with the values where the previous one
    // stopped.
    std::size_t next = 0;
    for (const MessageLine& line : message_lines(entry.family, entry.number)) {
        std::string text = (entry.options & msg_values) != 0 ? format_message_text(line.text, args, next)
                                                             : std::string(line.text);
        int col = line.col;
        // Centring needs the filled text, not the template: 26 characters give (80 - 26) / 2 + 1 =
        // column 28. A text wider than the screen would get a column below 1, hence the max.
        if (col == 0) col = std::max(1, (screen_cols - static_cast<int>(text.size())) / 2 + 1);
        // The room runs from col up to and including the last screen column, so the column has to
        // be settled before the text is cut.
        if (text.size() > static_cast<std::size_t>(screen_cols - col + 1))
            text.resize(static_cast<std::size_t>(screen_cols - col + 1));
        layout.lines.push_back({line.row, col, std::move(text)});
    }
    // A top of 0 marks an entry without a fixed extent; text rows can't produce it, as
    // extent_of_lines holds top at 1 or more.
    layout.extent = entry.fixed.top != 0 ? entry.fixed : extent_of_lines(layout.lines);
    return layout;
}

std::string message_title(MessageFamily family, int number) {
    // Indexed by the numeric value of the family, so the names must stand in the order of the
    // enumerators.
    constexpr std::string_view names[] = {"WARNING #", "ERROR #", "DOS ERROR #", "SYSTEM ERROR #"};
    return std::string(names[static_cast<int>(family)]) + std::to_string(number);
}
