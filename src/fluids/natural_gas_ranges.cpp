#include "fluids/natural_gas_ranges.h"

#include <array>
#include <cstddef>

namespace {

constexpr uint32_t bit(int i) { return 1u << i; }

// The DETAIL composition limits in mole percent (AGA Report No. 8, 1994,
// Table 1).  Argon and oxygen have no normal range: they must be absent.
// Hexanes plus and water are limited by the dew point in the expanded range,
// which is not checked here.
constexpr std::array<CompositionQuantity, composition_quantity_count> quantities = {{
    {"methane", bit(0), 45.0, 100.0, 100.0},
    {"nitrogen", bit(1), 0.0, 50.0, 100.0},
    {"carbon dioxide", bit(2), 0.0, 30.0, 100.0},
    {"ethane", bit(3), 0.0, 10.0, 100.0},
    {"propane", bit(4), 0.0, 3.5, 12.0},
    {"butanes", bit(5) | bit(6), 0.0, 1.5, 6.0},
    {"pentanes", bit(7) | bit(8), 0.0, 0.5, 4.0},
    {"hexanes plus", bit(9) | bit(10) | bit(11) | bit(12) | bit(13), 0.0, 0.1, 100.0},
    {"helium", bit(19), 0.0, 0.2, 3.0},
    {"hydrogen", bit(14), 0.0, 10.0, 100.0},
    {"carbon monoxide", bit(16), 0.0, 3.0, 3.0},
    {"argon", bit(20), 0.0, 0.0, 1.0},
    {"oxygen", bit(15), 0.0, 0.0, 21.0},
    {"water", bit(17), 0.0, 0.05, 100.0},
    {"hydrogen sulfide", bit(18), 0.0, 0.02, 100.0},
}};

// Percents typed with four decimals and sums of a few of them: a margin far
// below the entry's resolution keeps 3.5 % (0.035 x 100 = 3.5000000000000004)
// at its limit.
constexpr double percent_margin = 1e-9;

GasRange state_range(double t, double p, const StateLimits& normal, const StateLimits& wider,
                     StateQuantity& first) {
    const bool t_normal = t >= normal.t_min && t <= normal.t_max;
    const bool p_normal = p <= normal.p_max;
    first = !t_normal ? StateQuantity::temperature : !p_normal ? StateQuantity::pressure : StateQuantity::none;
    if (t_normal && p_normal) return GasRange::normal;
    if (t >= wider.t_min && t <= wider.t_max && p <= wider.p_max) return GasRange::expanded;
    return GasRange::outside;
}

}  // namespace

std::string_view detail_range_word(GasRange r) {
    return r == GasRange::normal ? "normal" : r == GasRange::expanded ? "expanded" : "outside";
}

std::string_view gerg_range_word(GasRange r) {
    return r == GasRange::normal ? "normal" : r == GasRange::expanded ? "extended" : "outside";
}

const CompositionQuantity& composition_quantity(int index) { return quantities[static_cast<std::size_t>(index)]; }

CompositionRange detail_composition_range(const GasComposition& x) {
    CompositionRange r;
    bool expanded = true;
    for (int q = 0; q < composition_quantity_count; ++q) {
        const CompositionQuantity& c = quantities[static_cast<std::size_t>(q)];
        double percent = 0.0;
        for (int i = 0; i < natural_gas_component_count; ++i)
            if ((c.members >> i) & 1u) percent += 100.0 * x[static_cast<std::size_t>(i)];
        const bool normal = percent >= c.normal_min - percent_margin && percent <= c.normal_max + percent_margin;
        if (percent > c.expanded_max + percent_margin) expanded = false;
        if (normal) continue;
        if (r.outside_normal++ == 0) {
            r.first_outside = q;
            r.percent = percent;
        }
    }
    r.range = r.outside_normal == 0 ? GasRange::normal : expanded ? GasRange::expanded : GasRange::outside;
    return r;
}

StateRange detail_state_range(double t, double p) {
    StateRange r;
    r.range = state_range(t, p, detail_normal_limits, detail_expanded_limits, r.outside_normal);
    return r;
}

StateRange gerg_state_range(double t, double p) {
    StateRange r;
    r.range = state_range(t, p, gerg_normal_limits, gerg_extended_limits, r.outside_normal);
    return r;
}
