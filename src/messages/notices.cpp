#include "messages/notices.h"

#include <algorithm>
#include <vector>

#include "config/settings.h"
#include "messages/message_catalogue.h"
#include "messages/message_collector.h"
#include "messages/message_layout.h"
#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int first_row = 11;
constexpr int frame_double_vertical = 4;
constexpr int title_centred_without_tees = 6;
// The widest line that fits between the frame and the shadow.
constexpr std::size_t widest = screen_cols - 8;
// The most lines that fit: the bottom frame and the shadow below the last.
constexpr std::size_t most_lines = screen_rows - 2 - first_row + 1;

}  // namespace

void show_notice(std::string_view title, std::span<const std::string> lines) {
    if (active_message_collector() != nullptr || lines.empty()) return;
    lines = lines.first(std::min(lines.size(), most_lines));
    std::vector<PlacedLine> placed;
    std::size_t width = title.size() + 4;
    for (const std::string& l : lines) width = std::max(width, std::min(l.size(), widest));
    // One left column for all lines, so the box is centred as a whole.
    const int col = std::max(3, (screen_cols - static_cast<int>(width)) / 2 + 1);
    int row = first_row;
    for (const std::string& l : lines) placed.push_back({row++, col, l.substr(0, widest)});
    MessageExtent e = extent_of_lines(placed);
    e.right = std::max(e.right, col + static_cast<int>(width) + 1);
    const int attr = settings.attr_alert;
    Window w;
    window_dn(frame_double_vertical, w, e.top, e.left, e.bottom, e.right, attr, true);
    window_title(title_centred_without_tees, w, title, attr);
    for (const PlacedLine& l : placed) put_text(l.text, l.row, l.col, attr);
    delay_ms(message_wait_ms);
    window_up(w);
}
