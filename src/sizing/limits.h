// Application limits of the meters and their warnings.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "record/calculation_record.h"
#include "sizing/calculation.h"

// How a Reynolds-number limit of a row is obtained.
enum class ReLimit : int8_t {
    none,           // no such limit
    fixed,          // the row's value
    concentric,     // 30000 x beta - 4000
    bore_15000,     // 15000 x bore (inches)
    quadrant_min,   // quadrant-orifice polynomial Q_min(beta)
    quadrant_max,   // quadrant-orifice polynomial Q_max(beta)
    iso_5167,       // ISO 5167-2:2003 orifice plates: the row's value, and by taps
                    // 16000 beta^2 above beta 0.56 (corner, D and D/2) or
                    // 170 beta^2 D, D in mm (flange)
};

inline constexpr double no_limit = 0.0;
inline constexpr double any_beta = std::numeric_limits<double>::infinity();

// One row of the limits of bore, flow and dP calculations.  A row applies to
// meter_type, meter_style (0: any), tap_style tap_first..tap_last (0..0: any)
// and to a beta in [select_from, select_below) (the ISA 1932 nozzle's pair).
// A limit of no_limit (0) is not checked.
struct MeterLimits {
    int16_t meter_type;
    int16_t meter_style;
    int16_t tap_first;
    int16_t tap_last;
    double select_from;
    double select_below;
    double pipe_min;
    double pipe_max;
    double beta_low;
    double beta_high;
    ReLimit re_min_rule;
    double re_min;
    ReLimit re_max_rule;
    double re_max;
    const char* min_kind;   // text shown with the minimum Reynolds warning
    const char* max_kind;   // text shown with the maximum Reynolds warning
    double bore_min = no_limit;  // smallest bore, inches: it raises the low end
                                 // of the beta range to bore_min / pipe_id
};

// Maximum pipe size of the quadrant orifice, inches: the one number both
// checked and reported.
inline constexpr double quadrant_max_pipe_id = 14.0;

// Limits of a critical-drop meter (calc_type 3, 4); the kind is always "bore".
struct CriticalLimits {
    int16_t meter_type;
    double beta_below;   // beta must be below this
    double re_min;
    double re_max;       // no_limit: not checked
};

// The row of the meter of the record, or nullptr (no checks).
const MeterLimits* meter_limits(const CalcRecord& r);

// Low end of the row's beta range for the record's pipe: beta_low, or the
// beta of the smallest bore where that is higher.
double beta_low_limit(const CalcRecord& r, const MeterLimits& row);
// The critical-drop limits of the record's meter, or nullptr (no checks).
const CriticalLimits* critical_limits(const CalcRecord& r);

// Reynolds-number limits of a row for the record; a value at or below 0
// means there is no such limit.
struct ReynoldsLimits {
    double re_min = 0.0;
    double re_max = 0.0;
};
ReynoldsLimits reynolds_limits(const CalcRecord& r, const MeterLimits& row);

// One limit of the chosen meter that the calculated record does not meet.
enum class LimitCheck : int8_t {
    drain_factor,      // drain/vent hole factor above 1.02 (WARNING #13)
    drain_small_bore,  // drain/vent hole in a bore below 1 in. (WARNING #19)
    dp_ratio,          // dP (in. wc) / P1 (psia) above 1.0 (WARNING #1)
    min_pipe,          // pipe I.D. below `limit` inches (WARNING #2)
    max_pipe,          // pipe I.D. above `limit` inches (WARNING #3)
    beta_range,        // beta outside `limit` .. `high` (WARNING #4)
    min_reynolds,      // Reynolds number below `limit` (WARNING #6)
    max_reynolds,      // Reynolds number above `limit` (WARNING #7)
    max_beta,          // beta at or above `limit` (WARNING #12)
    pressure_ratio,    // p2 / p1 below `limit` (WARNING #31), for the ISO 5167-3 and -4 choices
};
struct LimitViolation {
    LimitCheck check;
    double limit = 0.0;
    double high = 0.0;
    const char* kind = "";     // "pipe" or "bore" for the Reynolds checks
    bool recommended = false;  // a recommended range rather than the meter's range of application
};

// Whose rules the checks follow.  The calculation sheet checks a concentric
// plate with pipe taps against the recommended 2.0 to 12.0 in. and beta 0.25
// to 0.75, and names the maximum Reynolds number of the concentric plate with
// flange, corner or radius taps a bore Reynolds number.
enum class LimitRules : int8_t { calculation, sheet };

// p2 / p1 across the meter at the maximum differential: with upstream taps
// p1 is the flowing pressure, with downstream taps p2 is.
double pressure_ratio_at_dp_max(const CalcRecord& r);

// The limits the record does not meet, in the order they are checked.  A gas
// through a nozzle or venturi tube under ISO 5167-3 or -4 is held to the
// standards' p2 / p1 >= 0.75 in place of the dP (in. wc) / P1 (psia) <= 1.0
// of the other meters.
std::vector<LimitViolation> limit_violations(const CalcRecord& r, LimitRules rules = LimitRules::calculation);

// The warning that reports a limit not met, with the values it shows.
CalcMessage limit_message(const CalcRecord& r, const LimitViolation& v);

// Compares the calculated record with the limits of the chosen meter and
// raises one warning for each limit not met.  Writes nothing in the record.
void check_limits(Calculation& c);
