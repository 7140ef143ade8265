#include "config/quantity_text.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"

namespace {

// Units a pressure may carry, by their letters as written (mPa is no MPa; a
// bare "psi" says neither gauge nor absolute and is no unit here): psi per
// unit (exact definitions: 1 psi = 0.45359237 kg x 9.80665 m/s2 / 0.0254^2
// m2 = 6894.757293168361 Pa), and whether the value is gauge.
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

// Temperature units: deg R = scale x value + offset.
struct TemperatureUnit {
    std::string_view name;
    double scale;
    double offset;
};
constexpr std::array<TemperatureUnit, 12> temperature_units = {{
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
    {"deg F", 1.0, 459.67},
    {"deg C", 1.8, 273.15 * 1.8},
}};

// The number at the start of the text and the unit after it (blanks
// around the unit cut), or nothing when the text does not start with a
// finite number.
struct NumberAndUnit {
    double value;
    std::string_view unit;
};
std::optional<NumberAndUnit> split(std::string_view text) {
    const std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return std::nullopt;
    std::string_view unit = text.substr(static_cast<std::size_t>(end - begin));
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    return NumberAndUnit{v, unit};
}

}  // namespace

std::optional<double> pressure_from_text(std::string_view text) {
    const auto n = split(text);
    if (!n) return std::nullopt;
    if (n->unit.empty()) return pressure_from_display(from_display(q_pressure, n->value));
    for (const PressureUnit& u : pressure_units) {
        if (u.name != n->unit) continue;
        const double psi = n->value * u.psi;
        return u.gauge ? psi + calc_record.atm_pressure : psi;
    }
    return std::nullopt;
}

std::optional<double> temperature_from_text(std::string_view text) {
    const auto n = split(text);
    if (!n) return std::nullopt;
    if (n->unit.empty()) return temp_from_display(n->value);
    for (const TemperatureUnit& u : temperature_units)
        if (u.name == n->unit) return u.scale * n->value + u.offset;
    return std::nullopt;
}
