/*
 * Finds the limits of application that a calculated record does not meet and turns each into a
 * warning. The limits sit in constant tables built at compile time, one general table plus others
 * derived from the ISO 5167 millimetre limits, and meter_limits() picks the row that fits the
 * record. limit_violations() runs the checks in a fixed order, which becomes the order of the
 * warnings, and limit_message() supplies the number and values of each. The record is only read,
 * and a limit of zero or below means there is nothing to check.
 */
#include "sizing/limits.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "numeric/polynomial.h"
#include "record/calculation_record.h"
#include "sizing/coefficient_standards.h"
#include "sizing/expansion_factors.h"
#include "sizing/iso_5167_devices.h"

namespace {

using R = ReLimit;
// With these two bounds a row takes beta from 0 upwards without end. A negative or NaN beta still
// fails the comparisons in matches(), so it selects no row.
constexpr double lo = 0.0;
constexpr double hi = any_beta;

// Ranges of application of the coefficient equations, in inches of pipe I.D.,
// beta and pipe (or, for concentric flange/corner/radius taps, bore) Reynolds number.
constexpr std::array<MeterLimits, 18> kMeterLimits = {{
    // concentric orifice, flange, corner and radius taps
    {1, 1, 1, 3, lo, hi, 2.0, 36.0, 0.20, 0.75, R::concentric, 0, R::fixed, 10'000'000, "bore", "pipe"},
    // concentric orifice, pipe taps: sizes and beta only
    {1, 1, 4, 4, lo, hi, 2.0, 36.0, 0.20, 0.75, R::none, 0, R::none, 0, "pipe", "pipe"},
    // segmental orifice
    {1, 2, 0, 0, lo, hi, 4.0, 14.0, 0.35, 0.75, R::fixed, 10'000, R::fixed, 1'000'000, "pipe", "pipe"},
    // eccentric orifice
    {1, 3, 0, 0, lo, hi, 4.0, 14.0, 0.30, 0.75, R::fixed, 10'000, R::fixed, 1'000'000, "pipe", "pipe"},
    // integral orifice and honed meter run
    {1, 4, 0, 0, lo, hi, no_limit, no_limit, no_limit, no_limit, R::bore_15000, 0, R::none, 0, "pipe", "pipe"},
    {1, 5, 0, 0, lo, hi, no_limit, no_limit, no_limit, no_limit, R::bore_15000, 0, R::none, 0, "pipe", "pipe"},
    // quadrant orifice
    {1, 6, 0, 0, lo, hi, 1.0, quadrant_max_pipe_id, 0.30, 0.60, R::quadrant_min, 0, R::quadrant_max, 0, "pipe",
     "pipe"},
    // conic orifice: none
    {1, 7, 0, 0, lo, hi, no_limit, no_limit, no_limit, no_limit, R::none, 0, R::none, 0, "pipe", "pipe"},
    // ASME long-radius and throat-tap nozzles
    {2, 1, 0, 0, lo, hi, 2.0, 24.0, 0.30, 0.70, R::fixed, 10'000, R::fixed, 10'000'000, "pipe", "pipe"},
    {2, 2, 0, 0, lo, hi, 2.0, 24.0, 0.25, 0.50, R::fixed, 10'000, R::fixed, 10'000'000, "pipe", "pipe"},
    // ISA 1932 nozzle: the Reynolds range follows beta
    {2, 3, 0, 0, lo, 0.6, 2.0, 20.0, 0.30, 0.75, R::fixed, 100'000, R::fixed, 1'000'000, "pipe", "pipe"},
    {2, 3, 0, 0, 0.6, hi, 2.0, 20.0, 0.30, 0.75, R::fixed, 200'000, R::fixed, 10'000'000, "pipe", "pipe"},
    // venturi nozzle (ISA inlet)
    {2, 4, 0, 0, lo, hi, 3.0, 20.0, 0.30, 0.75, R::fixed, 200'000, R::fixed, 2'000'000, "pipe", "pipe"},
    // classical venturi: machined, rough-cast, rough-welded sheet-iron inlet
    {3, 1, 0, 0, lo, hi, 2.0, 10.0, 0.40, 0.75, R::fixed, 200'000, R::fixed, 2'000'000, "pipe", "pipe"},
    {3, 2, 0, 0, lo, hi, 4.0, 32.0, 0.30, 0.75, R::fixed, 200'000, R::fixed, 2'000'000, "pipe", "pipe"},
    {3, 3, 0, 0, lo, hi, 8.0, 48.0, 0.40, 0.70, R::fixed, 200'000, R::fixed, 2'000'000, "pipe", "pipe"},
    // universal venturi tube
    {4, 0, 0, 0, lo, hi, 3.0, no_limit, 0.20, 0.75, R::fixed, 75'000, R::none, 0, "pipe", "pipe"},
    // lo-loss flow tube
    {5, 0, 0, 0, lo, hi, 3.0, no_limit, 0.35, 0.85, R::fixed, 125'000, R::fixed, 3'500'000, "pipe", "pipe"},
}};

// The ISO 5167 devices, from their limits of use (iso_5167_devices.h), in
// inches of pipe I.D. and bore.
constexpr double inches(double mm) { return mm / mm_per_inch; }

// ISO 5167-2:2003, concentric plates with flange, corner or D and D/2 taps:
// the lowest ReD follows the taps (ReLimit::iso_5167); no upper ReD.
static_assert(iso_limit_rows[0].device == IsoDevice::orifice_plate);
// Row 0 is read by position, which is why the assertion above pins its device. meter_limits()
// returns this row without calling matches(), so its tap and beta selectors are not consulted
// there.
constexpr MeterLimits kIso5167Limits = [] {
    const IsoLimits& l = iso_limit_rows[0].limits;
    return MeterLimits{.meter_type = 1, .meter_style = 1, .tap_first = 1, .tap_last = 3, .select_from = lo,
                       .select_below = hi, .pipe_min = inches(l.pipe_min_mm), .pipe_max = inches(l.pipe_max_mm),
                       .beta_low = l.beta_low, .beta_high = l.beta_high, .re_min_rule = R::iso_5167,
                       .re_min = l.re_min, .re_max_rule = R::none, .re_max = no_limit, .min_kind = "pipe",
                       .max_kind = "pipe", .bore_min = inches(l.bore_min_mm)};
}();

// The nozzle or venturi style of an ISO 5167-3 or -4 device (0 for none).
template <std::size_t N>
constexpr int16_t style_of(const std::array<std::optional<IsoDevice>, N>& by_style, IsoDevice d) {
    // Styles count from 1, so index 0 is style 1 and 0 stays free to mean no match. An empty
    // optional never equals a device, so gaps in the array are passed over.
    for (std::size_t i = 0; i < N; ++i)
        if (by_style[i] == d) return static_cast<int16_t>(i + 1);
    return 0;
}

// ISO 5167-3:2003 nozzles and ISO 5167-4:2003 venturi tubes: D, d, beta and
// fixed pipe ReD limits, the ISA 1932 nozzle's pair chosen by beta.
constexpr std::size_t iso_nozzle_venturi_rows = [] {
    std::size_t n = 0;
    // The condition adds 0 or 1 per row. It must stay the same as the skip test in the table
    // below, because this count sizes that array: too small a count would stop the build, too
    // large a one would leave zero-filled rows at the end.
    for (const IsoLimitRow& row : iso_limit_rows)
        n += style_of(iso_nozzle_by_style, row.device) != 0 || style_of(iso_venturi_by_style, row.device) != 0;
    return n;
}();
constexpr std::array<MeterLimits, iso_nozzle_venturi_rows> kIsoNozzleVenturiLimits = [] {
    std::array<MeterLimits, iso_nozzle_venturi_rows> rows{};
    std::size_t n = 0;
    for (const IsoLimitRow& row : iso_limit_rows) {
        const int16_t nozzle = style_of(iso_nozzle_by_style, row.device);
        const int16_t venturi = style_of(iso_venturi_by_style, row.device);
        // Rows for devices that are neither nozzle nor venturi, such as the orifice plate, are
        // left out here.
        if (nozzle == 0 && venturi == 0) continue;
        const IsoLimits& l = row.limits;
        // The fields are given by position, so a change in the order of the MeterLimits members
        // has to be repeated here. Millimetres become inches, to compare directly with pipe_id.
        rows[n++] = MeterLimits{static_cast<int16_t>(nozzle != 0 ? meter_nozzle : meter_venturi),
                                nozzle != 0 ? nozzle : venturi, 0, 0, row.select_from, row.select_below,
                                inches(l.pipe_min_mm), inches(l.pipe_max_mm), l.beta_low, l.beta_high, R::fixed,
                                l.re_min, R::fixed, l.re_max, "pipe", "pipe", inches(l.bore_min_mm)};
    }
    return rows;
}();
static_assert(kIsoNozzleVenturiLimits.back().meter_type == meter_venturi);

// Critical-drop meters; types 10 to 12 have no row.
constexpr std::array<CriticalLimits, 3> kCriticalLimits = {{
    {7, 0.25, 10'000, 20'000'000},
    {8, 0.25, 100'000, 10'000'000},
    {9, 0.50, 100'000, no_limit},
}};

// Quadrant-orifice Reynolds-number limits as polynomials of beta.
constexpr std::array<double, 5> kQuadrantMin = {807.913, -9474.183, 57978.31, -152071.7, 154080.7};
// Coefficients run from the constant term upwards. At beta 0.2 the sum is about -4643, which the
// callers take as no maximum.
constexpr std::array<double, 6> kQuadrantMax = {-7084323, 98025610, -519099300, 1320483000, -1601403000, 740347500};

// Gives the limit for one end of the Reynolds range; value is used only by the fixed and iso_5167
// rules. Results can be negative: the concentric rule gives 19400 at beta 0.78 but -1000 at beta
// 0.1, and the latter switches the check off.
double reynolds_limit(const CalcRecord& r, ReLimit rule, double value) {
    switch (rule) {
        case R::none: return 0.0;
        case R::fixed: return value;
        case R::concentric: return 30000.0 * r.beta - 4000.0;
        case R::bore_15000: return 15000.0 * r.bore;
        case R::quadrant_min: return polynomial(kQuadrantMin, r.beta);
        case R::quadrant_max: return polynomial(kQuadrantMax, r.beta);
        // The minimum depends on taps, beta and pipe size, so it is worked out per record, with
        // the pipe in millimetres. Corner taps at beta 0.7 give 16000 x 0.49 = 7840. The row's own
        // value serves when no limits are returned.
        case R::iso_5167: {
            const std::optional<IsoLimits> l =
                iso_limits(IsoDevice::orifice_plate, r.beta, r.pipe_id * mm_per_inch, static_cast<OrificeTaps>(r.tap_style));
            return l ? l->re_min : value;
        }
    }
    return 0.0;
}

// A zero style or tap_first accepts any value. The beta range is half open so that neighbouring
// rows never both match: for the ISA 1932 nozzle, 0.5999 takes the first row and 0.6 the second.
bool matches(const MeterLimits& m, const CalcRecord& r) {
    if (m.meter_type != r.meter_type) return false;
    if (m.meter_style != 0 && m.meter_style != r.meter_style) return false;
    if (m.tap_first != 0 && (r.tap_style < m.tap_first || r.tap_style > m.tap_last)) return false;
    return r.beta >= m.select_from && r.beta < m.select_below;
}

bool is_concentric(const CalcRecord& r) { return r.meter_type == meter_orifice && r.meter_style == 1; }

// Recommended range of the concentric plate with pipe taps (the sheet's rule).
constexpr double pipe_tap_min_id = 2.0;
// Tighter than the table's 36 in., so a 20 in. pipe with pipe taps passes under the calculation
// rules but is reported under the sheet rules.
constexpr double pipe_tap_max_id = 12.0;
constexpr double pipe_tap_beta_low = 0.25;
constexpr double pipe_tap_beta_high = 0.75;

// The two checks are independent: a factor of 1.03 with a 0.9 in. bore reports both, in this
// order. A factor of exactly 1.0 reports neither.
void drain_hole_checks(const CalcRecord& r, std::vector<LimitViolation>& out) {
    if (r.f_drain > 1.02) out.push_back({LimitCheck::drain_factor});
    if (r.bore < 1.0 && r.f_drain > 1.0) out.push_back({LimitCheck::drain_small_bore});
}

void critical_checks(const CalcRecord& r, std::vector<LimitViolation>& out) {
    const CriticalLimits* c = critical_limits(r);
    if (c == nullptr) return;
    // Unlike the other limits, equality fails here: type 9 at beta 0.50 is reported.
    if (r.beta >= c->beta_below) out.push_back({LimitCheck::max_beta, c->beta_below});
    if (r.reynolds < c->re_min) {
        out.push_back({LimitCheck::min_reynolds, c->re_min, 0.0, "bore"});
    } else if (c->re_max > 0.0 && r.reynolds > c->re_max) {
        out.push_back({LimitCheck::max_reynolds, c->re_max, 0.0, "bore"});
    }
}

}  // namespace

// The ISO plate is tested first because the general table also has a row for concentric plates. An
// ISO nozzle or venturi that matches no ISO row gets nullptr and does not fall through to the
// general ranges. The pointer refers to a constant table, so the caller must not free it.
const MeterLimits* meter_limits(const CalcRecord& r) {
    if (r.meter_type == meter_orifice && iso_5167_2003_plate(r)) return &kIso5167Limits;
    if (iso_nozzle_or_venturi(r)) {
        for (const MeterLimits& m : kIsoNozzleVenturiLimits)
            if (matches(m, r)) return &m;
        return nullptr;
    }
    for (const MeterLimits& m : kMeterLimits) {
        if (matches(m, r)) return &m;
    }
    return nullptr;
}

double beta_low_limit(const CalcRecord& r, const MeterLimits& row) {
    // The negated comparison also catches a NaN pipe size, and zero is kept out of the division
    // below.
    if (row.bore_min == no_limit || !(r.pipe_id > 0.0)) return row.beta_low;
    // A 12.5 mm bore in a 52.5 mm pipe is beta 0.238, which replaces a low end of 0.1. In a 200 mm
    // pipe it is 0.0625, so 0.1 stands.
    return std::fmax(row.beta_low, row.bore_min / r.pipe_id);
}

const CriticalLimits* critical_limits(const CalcRecord& r) {
    for (const CriticalLimits& c : kCriticalLimits) {
        if (c.meter_type == r.meter_type) return &c;
    }
    return nullptr;
}

ReynoldsLimits reynolds_limits(const CalcRecord& r, const MeterLimits& row) {
    return {reynolds_limit(r, row.re_min_rule, row.re_min), reynolds_limit(r, row.re_max_rule, row.re_max)};
}

// Shared by the check and its message, so the ratio shown is the one that was tested.
double pressure_ratio_at_dp_max(const CalcRecord& r) {
    const TapPressures p = tap_pressures(r, r.dp_max);
    return p.p2 / p.p1;
}

std::vector<LimitViolation> limit_violations(const CalcRecord& r, LimitRules rules) {
    std::vector<LimitViolation> out;
    drain_hole_checks(r, out);
    // Critical-drop calculations stop here, after the drain checks, so neither the dP ratio nor
    // the meter table applies to them.
    if (is_critical_calc(r.calc_type)) {
        critical_checks(r, out);
        return out;
    }
    if (is_gas_equation(r.flow_equation)) {
        // Only one of the two gas checks runs. For other meters, 150 in. wc at 100 psia gives 1.5
        // and is reported, while 100 gives exactly 1.0 and passes. The pressure ratio test is
        // negated so that a NaN ratio is reported too.
        if (!iso_nozzle_or_venturi(r)) {
            if (r.dp_max / r.flow_pressure > 1.0) out.push_back({LimitCheck::dp_ratio});
        } else if (!(pressure_ratio_at_dp_max(r) >= min_pressure_ratio)) {
            out.push_back({LimitCheck::pressure_ratio, min_pressure_ratio});
        }
    }

    const MeterLimits* m = meter_limits(r);
    if (m == nullptr) return out;
    const bool pipe_taps_recommended = rules == LimitRules::sheet && is_concentric(r) && r.tap_style == 4;
    const double pipe_min = pipe_taps_recommended ? pipe_tap_min_id : m->pipe_min;
    const double pipe_max = pipe_taps_recommended ? pipe_tap_max_id : m->pipe_max;
    // The row's low end decides for both ends, so a row that set only beta_high would have no beta
    // check. It reads the row directly, not the value raised by the smallest bore.
    const bool beta_checked = pipe_taps_recommended || m->beta_low != no_limit;
    const double beta_low = pipe_taps_recommended ? pipe_tap_beta_low : beta_low_limit(r, *m);
    const double beta_high = pipe_taps_recommended ? pipe_tap_beta_high : m->beta_high;
    // Strict comparisons let a value equal to its limit pass, so a 36.0 in. pipe is accepted where
    // the maximum is 36.
    if (pipe_min != no_limit && r.pipe_id < pipe_min) out.push_back({LimitCheck::min_pipe, pipe_min});
    if (pipe_max != no_limit && r.pipe_id > pipe_max) out.push_back({LimitCheck::max_pipe, pipe_max});
    if (beta_checked && (r.beta < beta_low || r.beta > beta_high))
        out.push_back({LimitCheck::beta_range, beta_low, beta_high, "", pipe_taps_recommended});
    const ReynoldsLimits re = reynolds_limits(r, *m);
    // Of the concentric plates only flange, corner and radius taps have Reynolds limits.
    if (is_concentric(r) && !(r.tap_style >= 1 && r.tap_style <= 3)) return out;
    // The sheet rules change only the word shown with the maximum, not the limit or the number
    // compared.
    const char* max_kind = rules == LimitRules::sheet && is_concentric(r) ? "bore" : m->max_kind;
    // The test for a positive limit matters most for the maximum: without it a negative quadrant
    // maximum would report every positive Reynolds number.
    if (re.re_min > 0.0 && r.reynolds < re.re_min) out.push_back({LimitCheck::min_reynolds, re.re_min, 0.0, m->min_kind});
    if (re.re_max > 0.0 && r.reynolds > re.re_max) out.push_back({LimitCheck::max_reynolds, re.re_max, 0.0, max_kind});
    return out;
}

// The record must be the one that produced the violation, because beta, Reynolds number and
// pressure ratio are read from it again. Limits come first in the values and the calculated figure
// last.
CalcMessage limit_message(const CalcRecord& r, const LimitViolation& v) {
    switch (v.check) {
    case LimitCheck::drain_factor: return calc_warning(13);
    case LimitCheck::drain_small_bore: return calc_warning(19);
    case LimitCheck::dp_ratio: return calc_warning(1);
    case LimitCheck::min_pipe: return calc_warning(2, {v.limit});
    case LimitCheck::max_pipe: return calc_warning(3, {v.limit});
    case LimitCheck::beta_range: return calc_warning(4, {v.limit, v.high, r.beta});
    case LimitCheck::min_reynolds: return calc_warning(6, {v.limit, r.reynolds}, v.kind);
    case LimitCheck::max_reynolds: return calc_warning(7, {v.limit, r.reynolds}, v.kind);
    case LimitCheck::max_beta: return calc_warning(12, {v.limit, r.beta});
    case LimitCheck::pressure_ratio: return calc_warning(31, {v.limit, pressure_ratio_at_dp_max(r)});
    }
    return {};
}

// Uses the default calculation rules, so the recommended pipe-tap range is not applied here.
void check_limits(Calculation& c) {
    for (const LimitViolation& v : limit_violations(c.record)) c.warn(limit_message(c.record, v));
}
