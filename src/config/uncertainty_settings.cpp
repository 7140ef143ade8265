/*
 * Maps option keys to the fields of a settings struct, through one table used for both loading and
 * saving. Loading starts from the defaults and replaces a field only when its text parses, so one
 * bad entry leaves the others in force.
 */
#include "config/uncertainty_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "config/options_file.h"

namespace {

struct Key {
    std::string_view name;
    double UncertaintySettings::*field;
};

constexpr std::array<Key, 4> keys = {{
    {"uncertainty_bore_pct", &UncertaintySettings::bore_pct},
    {"uncertainty_pipe_id_pct", &UncertaintySettings::pipe_pct},
    {"uncertainty_dp_pct_of_span", &UncertaintySettings::dp_span_pct},
    {"uncertainty_density_pct", &UncertaintySettings::density_pct},
}};

// The number a value text holds, when it is one number in the settings' range.
bool parse(std::string_view text, double& out) {
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    // from_chars accepts "nan" and "inf", and NaN would pass both range comparisons, so isfinite
    // is needed.
    if (!std::isfinite(v) || v < 0.0 || v > largest_uncertainty_pct) return false;
    out = v;
    return true;
}

std::string shortest_text(double v) {
    std::array<char, 32> buf{};
    // to_chars gives the shortest digits that read back as the same double, so saving and loading
    // does not alter a figure.
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc{} ? std::string(buf.data(), end) : std::string("0");
}

}  // namespace

UncertaintySettings uncertainty_settings() {
    UncertaintySettings s = default_uncertainty_settings;
    for (const Key& k : keys) {
        double v = 0.0;
        if (parse(option_value(k.name, ""), v)) s.*k.field = v;
    }
    return s;
}

int save_uncertainty_settings(const UncertaintySettings& s) {
    for (const Key& k : keys) set_option(k.name, shortest_text(s.*k.field));
    return save_options();
}
