// Starting beta of the bore iteration: the beta of a meter whose flow
// coefficient is a + b Sm, from typical coefficients of each meter kind.
#include <array>
#include <cmath>
#include <cstdint>

#include "record/calculation_record.h"
#include "sizing/solvers.h"

namespace {

// Bit sets of style or tap codes (bit n for code n); 0 matches any code.
constexpr uint16_t codes(std::initializer_list<int> list) {
    uint16_t bits = 0;
    for (int c : list) bits = static_cast<uint16_t>(bits | (1u << c));
    return bits;
}

enum class ReynoldsRange { any, below_200000, from_200000 };

struct InitialBetaRow {
    int16_t meter;     // meter kind 1..5 (type 6 counts as its previous type)
    uint16_t styles;   // meter_style codes, 0 any
    uint16_t taps;     // tap_style codes, 0 any
    ReynoldsRange re;
    double a, b;
};

constexpr std::array<InitialBetaRow, 15> kInitialBeta{{
    {meter_orifice, codes({1, 4, 5}), codes({1, 2, 3}), ReynoldsRange::below_200000, 0.6, 0.06},
    {meter_orifice, codes({1, 4, 5}), codes({1, 2, 3}), ReynoldsRange::from_200000, 0.6, 0.0},
    {meter_orifice, codes({1, 4, 5}), codes({4}), ReynoldsRange::any, 0.61, 0.55},
    {meter_orifice, codes({2}), 0, ReynoldsRange::any, 0.634, 0.062},
    {meter_orifice, codes({3}), 0, ReynoldsRange::any, 0.607, 0.088},
    {meter_orifice, codes({6}), 0, ReynoldsRange::any, 0.76, 0.26},
    {meter_orifice, codes({7}), 0, ReynoldsRange::any, 0.734, 0.0},
    {meter_nozzle, codes({1, 2}), 0, ReynoldsRange::any, 0.9975, 0.0},
    {meter_nozzle, codes({3}), 0, ReynoldsRange::any, 0.9944, -0.118},
    {meter_nozzle, codes({4}), 0, ReynoldsRange::any, 0.989, -0.09},
    {meter_venturi, codes({1}), 0, ReynoldsRange::any, 0.995, 0.0},
    {meter_venturi, codes({2}), 0, ReynoldsRange::any, 0.984, 0.0},
    {meter_venturi, codes({3}), 0, ReynoldsRange::any, 0.985, 0.0},
    {meter_uvt, 0, 0, ReynoldsRange::any, 0.9797, 0.0},
    {meter_lo_loss, 0, 0, ReynoldsRange::any, 0.92, -0.31},
}};

bool code_matches(uint16_t set, int code) {
    return set == 0 || (code >= 0 && code < 16 && (set & (1u << code)) != 0);
}

bool reynolds_matches(ReynoldsRange range, double re) {
    switch (range) {
    case ReynoldsRange::below_200000: return re < 200000.0;
    case ReynoldsRange::from_200000: return re >= 200000.0;
    case ReynoldsRange::any: break;
    }
    return true;
}

// No two rows apply to the same meter, style, taps and Reynolds number, so
// the first row that matches is the only one.
constexpr bool sets_overlap(uint16_t a, uint16_t b) { return a == 0 || b == 0 || (a & b) != 0; }
constexpr bool ranges_overlap(ReynoldsRange a, ReynoldsRange b) {
    return a == ReynoldsRange::any || b == ReynoldsRange::any || a == b;
}
constexpr bool rows_are_exclusive() {
    for (std::size_t i = 0; i < kInitialBeta.size(); ++i)
        for (std::size_t j = i + 1; j < kInitialBeta.size(); ++j) {
            const InitialBetaRow& a = kInitialBeta[i];
            const InitialBetaRow& b = kInitialBeta[j];
            if (a.meter == b.meter && sets_overlap(a.styles, b.styles) && sets_overlap(a.taps, b.taps) &&
                ranges_overlap(a.re, b.re))
                return false;
        }
    return true;
}
static_assert(rows_are_exclusive());

}  // namespace

double initial_beta(const CalcRecord& r, int prev_meter_type) {
    // An entered coefficient starts like the meter it was measured on.
    const int kind = r.meter_type == meter_special ? prev_meter_type : r.meter_type;
    for (const InitialBetaRow& row : kInitialBeta) {
        if (row.meter != kind || !code_matches(row.styles, r.meter_style) ||
            !code_matches(row.taps, r.tap_style) || !reynolds_matches(row.re, r.reynolds))
            continue;
        const double k = row.a / r.size_factor + row.b;
        return 1.0 / std::sqrt(std::sqrt(1.0 + k * k));  // (1 + k^2)^-1/4
    }
    return 0.0;
}
