// Showing run-time text in an alert window, outside the message catalogue.
#include "messages/alert_lines.h"

#include <algorithm>
#include <vector>

#include "config/settings.h"
#include "messages/message_catalogue.h"
#include "messages/message_layout.h"
#include "messages/messages.h"
#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

// The tone's pitch and length are passed together to tone() for each alert, whatever its text.
constexpr int alert_tone_hz = 10;
constexpr int alert_tone_ms = 250;
constexpr int frame_double_vertical = 4;
constexpr int title_centred_without_tees = 6;
constexpr int tab_stop = 8;
constexpr int middle_row = 12;

}  // namespace

std::string expand_tabs(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c == '\t') {
            // The column is the length already written, so earlier tabs count at their expanded
            // width: after 3 characters a tab adds 8 - 3 = 5 blanks, and at column 8 it adds a
            // full 8, never none.
            out.append(static_cast<std::size_t>(tab_stop) - out.size() % tab_stop, ' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void show_alert_lines(std::string_view title, std::span<const std::string> lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined.push_back('\n');
        joined += line;
    }
    // Logging and the tone come before the check for an empty list, so a call without lines still
    // leaves a record. The log gets the raw text, tabs unexpanded and long lines uncut.
    message_log_record(MessageFamily::error, 0, {}, joined);
    tone(alert_tone_hz, alert_tone_ms);
    if (lines.empty()) return;

    // One left-aligned block, centred both ways, cut to the screen's width.
    constexpr std::size_t widest_text = screen_cols - 8;
    std::vector<std::string> texts;
    std::size_t widest = title.size() + 4;
    for (const std::string& line : lines) {
        // Tabs are expanded before the cut, since a tab can push a line past the limit.
        std::string text = expand_tabs(line);
        if (text.size() > widest_text) text.resize(widest_text);
        widest = std::max(widest, text.size());
        texts.push_back(std::move(text));
    }
    widest = std::min(widest, widest_text);
    const int count = std::min(static_cast<int>(texts.size()), screen_rows - 4);
    // Three lines start at 12 - 1 = 11; four start there too, the extra one going below the
    // middle. Row 2 is the highest start.
    const int top = std::max(2, middle_row - (count - 1) / 2);
    // A block 40 wide starts in column (80 - 40) / 2 + 1 = 21.
    const int col = (screen_cols - static_cast<int>(widest)) / 2 + 1;
    std::vector<PlacedLine> placed;
    for (int i = 0; i < count; ++i) placed.push_back({top + i, col, texts[static_cast<std::size_t>(i)]});
    MessageExtent e = extent_of_lines(placed);
    // The frame is as wide as the widest line or the title, whichever is more.
    e.right = std::min(std::max(e.right, col + static_cast<int>(widest) + 1), screen_cols - 2);

    const int attr = settings.attr_alert;
    Window w;
    window_dn(frame_double_vertical, w, e.top, e.left, e.bottom, e.right, attr, true);
    if (!title.empty()) window_title(title_centred_without_tees, w, title, attr);
    for (const PlacedLine& line : placed) put_text(line.text, line.row, line.col, attr);
    delay_ms(plain_error_wait_ms);
    window_up(w);
}
