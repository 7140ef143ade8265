// The unit-choice pick lists of the units configuration screen: titles,
// items, labels and factors.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/settings.h"

enum class ChoiceKind { unit, custom, other, cancel };

struct UnitChoice {
    std::string_view item;       // pick-list text, its letter included
    ChoiceKind kind = ChoiceKind::cancel;
    std::string_view label;      // label, or label prefix before the time-base letter
    double factor = 0.0;         // new units that make one internal unit
    std::string_view abs_label;  // pressure: the absolute label
    int dp_kind = -1;            // d/p: dp_unit_kind of the unit
};

struct UnitChoiceList {
    std::string_view title;
    std::span<const UnitChoice> choices;
};

// How a flow unit's factor meets the time base of its internal unit.
enum class TimeBase { none, per_hour, per_day, per_minute };

// The pick list of quantity q (flows, pressure, density, viscosity, bore,
// pipe); the d/p lists are english_dp_choices and other_dp_choices.
UnitChoiceList unit_choices(int q);
UnitChoiceList english_dp_choices();
UnitChoiceList other_dp_choices();
TimeBase time_base_of(int q);

struct TimeBaseChoice {
    std::string_view item;
    double factor;  // the time factor t: units of time in one hour
    char suffix;
};
inline constexpr std::array<TimeBaseChoice, 4> time_base_choices = {{
    {"S - seconds", 3600.0, 's'},
    {"M - minutes", 60.0, 'm'},
    {"H - hours", 1.0, 'h'},
    {"D - days", 1.0 / 24.0, 'd'},
}};

// The stored factor of a flow unit u with the time factor t.
double combine_time_base(TimeBase base, double u, double t);
