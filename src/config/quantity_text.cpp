#include "config/quantity_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "config/settings.h"
#include "config/units.h"

namespace {

// Units a pressure may carry, by their letters as written, with their
// exact definitions: psi per unit (1 psi = 0.45359237 kg x 9.80665 m/s2 /
// 0.0254^2 m2 = 6894.757293168361 Pa), and whether the value is gauge.
// They come before the labels of the settings, whose factors are rounded.
struct PressureUnit {
    std::string_view name;
    double psi;
    bool gauge;
};
constexpr double pa = 1.0 / 6894.757293168361;  // psi
constexpr std::array<PressureUnit, 20> pressure_units = {{
    {"psia", 1.0, false},          {"psig", 1.0, true},
    {"Pa", pa, false},             {"kPa", 1e3 * pa, false},      {"kPa-a", 1e3 * pa, false},
    {"kPag", 1e3 * pa, true},      {"kPa-g", 1e3 * pa, true},     {"MPa", 1e6 * pa, false},
    {"MPa-a", 1e6 * pa, false},    {"MPag", 1e6 * pa, true},      {"MPa-g", 1e6 * pa, true},
    {"bar", 1e5 * pa, false},      {"bara", 1e5 * pa, false},     {"bar-a", 1e5 * pa, false},
    {"barg", 1e5 * pa, true},      {"bar-g", 1e5 * pa, true},     {"mbar", 1e2 * pa, false},
    {"kg/cm2", 98066.5 * pa, false}, {"kg/cm2-a", 98066.5 * pa, false}, {"kg/cm2-g", 98066.5 * pa, true},
}};
// Neither gauge nor absolute: refused whatever a label of the settings says.
constexpr std::string_view ambiguous_pressure_unit = "psi";

// Temperature units: deg R = scale x value + offset.  The labels of the
// unit systems ("deg F" ... "deg K") are looked up after these.
struct TemperatureUnit {
    std::string_view name;
    double scale;
    double offset;
};
constexpr std::array<TemperatureUnit, 10> temperature_units = {{
    {"K", 1.8, 0.0},
    {"degK", 1.8, 0.0},
    {"R", 1.0, 0.0},
    {"degR", 1.0, 0.0},
    {"F", 1.0, 459.67},
    {"degF", 1.0, 459.67},
    {"\xC2\xB0" "F", 1.0, 459.67},  // UTF-8 degree sign
    {"C", 1.8, 273.15 * 1.8},
    {"degC", 1.8, 273.15 * 1.8},
    {"\xC2\xB0" "C", 1.8, 273.15 * 1.8},
}};
// The scales of temperature_label_scale: deg F, deg C, deg R, deg K.
constexpr std::array<TemperatureUnit, 4> label_scales = {{
    {"deg F", 1.0, 459.67},
    {"deg C", 1.8, 273.15 * 1.8},
    {"deg R", 1.0, 0.0},
    {"deg K", 1.8, 0.0},
}};

// The decimal number at the start of the text and the unit after it
// (blanks around the unit cut), or nothing when the text does not start
// with a finite decimal number.
struct NumberAndUnit {
    double value;
    std::string_view unit;
};
std::optional<NumberAndUnit> split(std::string_view text) {
    double v = 0.0;
    // Decimal only: no hexadecimal ("0x10" is 0 and a unit "x10"), no
    // blanks or plus sign in front.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc{} || !std::isfinite(v)) return std::nullopt;
    std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    return NumberAndUnit{v, unit};
}

bool shows_absolute_pressure() { return settings.pressure_absolute[current_unit_system()] != 0; }

}  // namespace

std::optional<double> number_from_text(std::string_view text) {
    double v = 0.0;
    const char* const last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, v, std::chars_format::general);
    if (ec != std::errc{} || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> pressure_from_text(std::string_view text, double atm_psia) {
    const auto n = split(text);
    if (!n) return std::nullopt;
    if (n->unit.empty()) {
        const double psi = from_display(q_pressure, n->value);
        return shows_absolute_pressure() ? psi : psi + atm_psia;
    }
    if (n->unit == ambiguous_pressure_unit) return std::nullopt;
    for (const PressureUnit& u : pressure_units) {
        if (u.name != n->unit) continue;
        const double psi = n->value * u.psi;
        return u.gauge ? psi + atm_psia : psi;
    }
    const std::optional<PressureLabelUnit> label = fluid_pressure_label_unit(n->unit);
    if (!label || !(label->factor > 0.0)) return std::nullopt;
    const double psi = n->value / label->factor;
    return label->gauge ? psi + atm_psia : psi;
}


std::optional<double> temperature_from_text(std::string_view text) {
    const auto n = split(text);
    if (!n) return std::nullopt;
    if (n->unit.empty()) return temp_from_display(n->value);
    for (const TemperatureUnit& u : temperature_units)
        if (u.name == n->unit) return u.scale * n->value + u.offset;
    if (const std::optional<int> scale = temperature_label_scale(n->unit)) {
        const TemperatureUnit& u = label_scales[static_cast<std::size_t>(*scale)];
        return u.scale * n->value + u.offset;
    }
    return std::nullopt;
}
