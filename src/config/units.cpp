/*
 * Converts between the fixed internal units and what the current unit system shows, and finds
 * which unit a label stands for. The conversions read the shared settings at each call, so a
 * changed system or flag takes effect at once. Pressure needs two steps in a fixed order, because
 * the atmospheric pressure is held in psi: pressure_to_display then to_display on the way out,
 * from_display then pressure_from_display on the way in. The label setters and
 * update_dp_ref_factor are what write to the shared settings and record.
 */
#include "config/units.h"

#include <array>
#include <string_view>

#include "config/reference_densities.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

// Reference temperature of d/p columns: 68 deg F.
constexpr double kDpReferenceRankine = 527.67;
// Kelvins in one degree Rankine: 527.67 R x 5/9 = 293.15 K.
constexpr double kFiveNinths = 0.5555555555555556;

// The order is a contract: temp_label adds 2 for absolute and 1 for metric (deg K = 3), and
// temperature_label_scale returns the same index.
constexpr std::array<const char*, 4> kTempLabels = {"deg F", "deg C", "deg R", "deg K"};

bool metric() { return settings.temp_metric[current_unit_system()] != 0; }
bool temp_absolute() { return settings.temp_absolute[current_unit_system()] != 0; }
bool pressure_absolute() { return settings.pressure_absolute[current_unit_system()] != 0; }

bool known_quantity(int q) { return q >= 0 && q < unit_quantities; }

std::string_view cut(std::string_view text, int max) {
    return text.size() > static_cast<std::size_t>(max) ? text.substr(0, static_cast<std::size_t>(max)) : text;
}

}  // namespace

int current_unit_system() {
    const int sys = settings.unit_system;
    return sys >= 0 && sys < unit_systems ? sys : 0;
}

double to_display(int q, double x) {
    return known_quantity(q) ? x * settings.unit_factor[q][current_unit_system()] : x;
}

// Divides by the factor that to_display multiplies by, so a stored factor must not be 0.
double from_display(int q, double v) {
    return known_quantity(q) ? v / settings.unit_factor[q][current_unit_system()] : v;
}

std::string unit_label(int q) {
    const int sys = current_unit_system();
    if (!known_quantity(q)) return {};
    if (q == q_pressure && pressure_absolute()) return std::string(text_of(settings.pressure_abs_label[sys]));
    return std::string(text_of(settings.unit_label[q][sys]));
}

double pressure_to_display(double p) {
    if (pressure_absolute()) return p;
    const double atm = calc_record.atm_pressure;
    const double gauge = p - atm;
    // An internal 0 gives exactly -atm, which is how it is recognised here; a real vacuum such as
    // 10 psia still shows as -4.696.
    return gauge == -atm ? 0.0 : gauge;
}

// Has no zero rule: a gauge 0 is a real reading and becomes the atmospheric pressure. An internal
// 0 shown in gauge mode therefore does not convert back to 0.
double pressure_from_display(double v) { return pressure_absolute() ? v : v + calc_record.atm_pressure; }

double temp_to_display(double t) {
    const bool m = metric();
    // Scaling comes first, because the 273.15 taken off below is in kelvins.
    if (m) t = t * kFiveNinths;
    if (!temp_absolute()) {
        t = t - (m ? 273.15 : 459.67);
        if (t == -273.15 || t == -459.67) t = 0.0;  // an internal 0: not entered
    }
    return t;
}

double temp_from_display(double v) {
    const bool m = metric();
    if (temp_absolute()) return m ? 1.8 * v : v;
    // The metric branch goes through deg F: 100 deg C gives 180 + 32 + 459.67 = 671.67 R.
    return m ? 1.8 * v + 32.0 + 459.67 : v + 459.67;
}

// With 527.67 R this gives 68 deg F, or (68 - 32) x 5/9 = 20 deg C. An internal 0 is not turned
// into 0 here, unlike in temp_to_display.
double temp_to_normal_scale(double t) { return metric() ? ((t - 459.67) - 32.0) * 5.0 / 9.0 : t - 459.67; }

const char* temp_label() { return kTempLabels[(temp_absolute() ? 2 : 0) + (metric() ? 1 : 0)]; }

// With system 2 current the order is 2, 0, 1, 3, 4.
std::array<int, unit_systems> unit_systems_in_lookup_order() {
    std::array<int, unit_systems> order{};
    const int current = current_unit_system();
    order[0] = current;
    std::size_t k = 1;
    for (int sys = 0; sys < unit_systems; ++sys)
        if (sys != current) order[k++] = sys;
    return order;
}

std::optional<PressureLabelUnit> fluid_pressure_label_unit(std::string_view label) {
    const auto order = unit_systems_in_lookup_order();
    // This pass tries only the label each system shows at present, so a text that is gauge in one
    // system and absolute in another is read the way it is displayed. The current system wins a
    // tie.
    for (const int sys : order) {
        const double f = settings.unit_factor[q_pressure][sys];
        if (settings.pressure_absolute[sys] != 0) {
            if (label == text_of(settings.pressure_abs_label[sys])) return PressureLabelUnit{f, false};
        } else if (label == text_of(settings.unit_label[q_pressure][sys])) {
            return PressureLabelUnit{f, true};
        }
    }
    // No displayed label matched, so both labels of each system count now, the absolute one first.
    for (const int sys : order) {
        const double f = settings.unit_factor[q_pressure][sys];
        if (label == text_of(settings.pressure_abs_label[sys])) return PressureLabelUnit{f, false};
        if (label == text_of(settings.unit_label[q_pressure][sys])) return PressureLabelUnit{f, true};
    }
    return std::nullopt;
}

std::optional<PressureLabelUnit> absolute_pressure_label_unit(std::string_view label) {
    for (const int sys : unit_systems_in_lookup_order())
        if (label == text_of(settings.pressure_abs_label[sys]))
            return PressureLabelUnit{settings.unit_factor[q_pressure][sys], false};
    return std::nullopt;
}

std::optional<int> temperature_label_scale(std::string_view label) {
    for (std::size_t i = 0; i < kTempLabels.size(); ++i)
        if (label == kTempLabels[i]) return static_cast<int>(i);
    return std::nullopt;
}

void update_dp_ref_factor() {
    CalcRecord& r = calc_record;
    switch (settings.dp_unit_kind) {
    case 0:  // water column
        // The factor is a ratio of densities, so it is 1 at 68 deg F and above 1 for a colder,
        // denser column.
        r.dp_ref_factor = water_density(r.dp_ref_temp) / water_density(kDpReferenceRankine);
        break;
    case 1:  // mercury column
        r.dp_ref_factor = mercury_density(r.dp_ref_temp) / mercury_density(kDpReferenceRankine);
        break;
    case 2:  // pressure difference: no column fluid
        r.dp_ref_factor = 1.0;
        // The temperature is reset as well, so a later change to a column kind starts from 68 deg
        // F unless another value is set first.
        r.dp_ref_temp = kDpReferenceRankine;
        break;
    default:
        break;
    }
}

// A quantity or system out of range is ignored without a message, which keeps the write inside the
// table.
void set_unit_label(int q, int sys, std::string_view text) {
    if (!known_quantity(q) || sys < 0 || sys >= unit_systems) return;
    set_text(settings.unit_label[q][sys], cut(text, unit_label_max(q)));
}

void set_pressure_abs_label(int sys, std::string_view text) {
    if (sys < 0 || sys >= unit_systems) return;
    set_text(settings.pressure_abs_label[sys], cut(text, unit_label_max(q_pressure)));
}

std::string absolute_pressure_label() {
    return std::string(text_of(settings.pressure_abs_label[current_unit_system()]));
}

namespace {
constexpr double feet_per_metre = 3.280839895;
// Gravity goes by the system number alone, not by temp_metric, so CUSTOM shows m/s2 even with
// English temperatures.
bool english_system() { return current_unit_system() == 0; }
}  // namespace

double gravity_to_display(double ft_per_s2) { return english_system() ? ft_per_s2 : ft_per_s2 / feet_per_metre; }

double gravity_from_display(double v) { return english_system() ? v : v * feet_per_metre; }

const char* gravity_label() { return english_system() ? "ft/s2" : "m/s2"; }
