#include "reports/csv_units.h"

#include <array>

#include "config/settings.h"
#include "config/units.h"
#include "record/fixed_text.h"

namespace {

// Degrees Rankine to Kelvin, as the screens convert.
constexpr double five_ninths = 0.5555555555555556;
constexpr double feet_per_metre = 3.280839895;
constexpr std::array<std::string_view, 4> temperature_labels = {"deg F", "deg C", "deg R", "deg K"};

// The unit systems in the order a label is looked for: the current one first.
std::array<int, unit_systems> systems_in_order() {
    std::array<int, unit_systems> order{};
    const int current = current_unit_system();
    order[0] = current;
    int k = 1;
    for (int sys = 0; sys < unit_systems; ++sys)
        if (sys != current) order[static_cast<std::size_t>(k++)] = sys;
    return order;
}

CsvConversion by_factor(double factor) {
    return factor == 1.0 ? CsvConversion{} : CsvConversion{CsvConversion::Form::factor, factor, 0};
}

}  // namespace

double CsvConversion::to_file(double x, double atm) const {
    switch (form) {
    case Form::identity: return x;
    case Form::factor: return x * factor;
    case Form::gauge: return (x - atm) * factor;
    case Form::temperature:
        switch (scale) {
        case 1: return x * five_ninths - 273.15;
        case 2: return x;
        case 3: return x * five_ninths;
        default: return x - 459.67;
        }
    case Form::gravity_si: return x / feet_per_metre;
    }
    return x;
}

double CsvConversion::from_file(double v, double atm) const {
    switch (form) {
    case Form::identity: return v;
    case Form::factor: return v / factor;
    case Form::gauge: return v / factor + atm;
    case Form::temperature:
        switch (scale) {
        case 1: return 1.8 * v + 32.0 + 459.67;
        case 2: return v;
        case 3: return 1.8 * v;
        default: return v + 459.67;
        }
    case Form::gravity_si: return v * feet_per_metre;
    }
    return v;
}

std::optional<CsvConversion> fluid_pressure_unit(std::string_view label) {
    for (const int sys : systems_in_order()) {
        const double f = settings.unit_factor[q_pressure][sys];
        // The label the system shows: its absolute one when it works in
        // absolute pressures, else its gauge one.
        if (settings.pressure_absolute[sys] != 0) {
            if (label == text_of(settings.pressure_abs_label[sys])) return by_factor(f);
        } else if (label == text_of(settings.unit_label[q_pressure][sys])) {
            return CsvConversion{CsvConversion::Form::gauge, f, 0};
        }
    }
    // The other label of a system (a file from a system switched since).
    for (const int sys : systems_in_order()) {
        const double f = settings.unit_factor[q_pressure][sys];
        if (label == text_of(settings.pressure_abs_label[sys])) return by_factor(f);
        if (label == text_of(settings.unit_label[q_pressure][sys])) return CsvConversion{CsvConversion::Form::gauge, f, 0};
    }
    return std::nullopt;
}

std::optional<CsvConversion> absolute_pressure_unit(std::string_view label) {
    for (const int sys : systems_in_order())
        if (label == text_of(settings.pressure_abs_label[sys])) return by_factor(settings.unit_factor[q_pressure][sys]);
    return std::nullopt;
}

std::optional<CsvConversion> temperature_unit(std::string_view label) {
    for (std::size_t i = 0; i < temperature_labels.size(); ++i)
        if (label == temperature_labels[i]) return CsvConversion{CsvConversion::Form::temperature, 1.0, static_cast<int>(i)};
    return std::nullopt;
}

std::optional<CsvConversion> quantity_unit(int q, std::string_view label) {
    if (q < 0 || q >= unit_quantities) return std::nullopt;
    for (const int sys : systems_in_order())
        if (label == text_of(settings.unit_label[q][sys])) return by_factor(settings.unit_factor[q][sys]);
    return std::nullopt;
}

std::optional<CsvConversion> gravity_unit(std::string_view label) {
    if (label == "ft/s2") return CsvConversion{};
    if (label == "m/s2") return CsvConversion{CsvConversion::Form::gravity_si, 1.0, 0};
    return std::nullopt;
}

std::optional<CsvConversion> no_unit(std::string_view label) {
    if (label.empty()) return CsvConversion{};
    return std::nullopt;
}
