// The message catalogue: every WARNING, ERROR and DOS ERROR the program can
// show, as data.  Each message is a list of lines placed at fixed rows and
// columns, a wait, a frame and a few layout options; one routine
// (messages.cpp) lays out and shows any of them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "messages/messages.h"

// One text line of a message.  Column 0 centres the line on the 80-column
// screen.  Lines of messages with values are printf-style templates.
struct MessageLine {
    MessageFamily family;
    int16_t number;
    int8_t row;
    int8_t col;
    std::string_view text;
};

struct MessageExtent {
    int top = 0, left = 0, bottom = 0, right = 0;
    constexpr bool operator==(const MessageExtent&) const = default;
};

enum MessageOption : uint8_t {
    msg_values = 1,        // lines are templates filled from the message's values
    msg_clears_screen = 2, // the whole screen is cleared before the window opens
    msg_fixed_box = 4,     // the box is always drawn in attribute 0x4F
    msg_key_first = 8,     // one key is awaited before the timed wait
};

struct MessageEntry {
    MessageFamily family;
    int16_t number;
    int16_t wait_ms;
    int8_t frame;           // frame style of the window
    uint8_t options;        // MessageOption bits
    MessageExtent fixed;    // the window's extent where it is fixed; top 0: from the text
};

inline constexpr int message_wait_ms = 5000;
inline constexpr int plain_error_wait_ms = 8000;
inline constexpr int fixed_box_attr = 0x4F;

// The entry of a message, or nullptr when the catalogue has none.
const MessageEntry* find_message(MessageFamily family, int number);
// The lines of a message in display order (empty when it has none).
std::span<const MessageLine> message_lines(MessageFamily family, int number);
// The DOS ERROR number for a run-time error code, 0 when none.
int dos_error_number(int code);
// Every entry, for tests that walk the catalogue.
std::span<const MessageEntry> message_entries();
