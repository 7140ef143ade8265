// The messages a calculation raises, as data: the family and number of a
// catalogue message and the values it shows.  The calculation folders raise
// them and hand them back; the texts, boxes and waits belong to messages/,
// which shows them (or writes them as text for batch work) afterwards.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class MessageFamily { warning, error, dos_error, system_error };

struct CalcMessage {
    MessageFamily family = MessageFamily::error;
    int number = 0;  // the number shown after the "#"; a DOS ERROR's run-time error code
    // The values the message shows, in the program's internal units, in the
    // order of its lines:
    //   WARNING #2, #3   line size (in.)
    //   WARNING #4       low and high end of the beta range, the calculated beta
    //   WARNING #6, #7   Reynolds-number limit, the calculated Reynolds number
    //   WARNING #8       the calculated Reynolds number
    //   WARNING #12      largest beta, the calculated beta
    //   WARNING #28      the number of components
    //   WARNING #31      least p2/p1 of the standard, the calculated p2/p1
    //   ERROR #20 to #23 vapour pressure, the base or flowing pressure (psia)
    //   WARNING #29      vapour pressure, the pressure in the meter at dPm (psia)
    std::array<double, 3> values{};
    // A text value: "pipe" or "bore" of WARNING #6 and #7, a tag or a file
    // name; the component of ERROR #38, the equation and the conditions of
    // ERROR #39, the quantity out of range of WARNING #27.
    std::string text = {};

    bool operator==(const CalcMessage& o) const = default;
};

using CalcMessages = std::vector<CalcMessage>;

inline CalcMessage calc_warning(int number, std::initializer_list<double> values = {}, std::string_view text = {}) {
    CalcMessage m{MessageFamily::warning, number, {}, std::string(text)};
    std::size_t i = 0;
    for (double v : values)
        if (i < m.values.size()) m.values[i++] = v;
    return m;
}

inline CalcMessage calc_error(int number, std::initializer_list<double> values = {}, std::string_view text = {}) {
    CalcMessage m = calc_warning(number, values, text);
    m.family = MessageFamily::error;
    return m;
}
