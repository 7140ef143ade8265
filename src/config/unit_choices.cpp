/*
 * Holds the pick lists from which the user chooses a unit, as compile-time rows of label and
 * factor, and looks them up by quantity number. Small builder functions fill the rows, so that the
 * fields a kind of row does not use get fixed neutral values. kLists pairs each quantity's list
 * with the time base of its internal unit, and a number outside the table gets an empty list and
 * no time base. For a flow unit, combine_time_base joins the factor of the row, the chosen time
 * factor and that time base into the factor to store.
 */
#include "config/unit_choices.h"

namespace {

using K = ChoiceKind;

// The empty absolute label and the d/p kind of -1 mark a row that is neither a pressure nor a
// differential pressure.
constexpr UnitChoice unit(std::string_view item, std::string_view label, double factor) {
    return {item, K::unit, label, factor, {}, -1};
}
// One factor serves both labels, because gauge and absolute differ by an offset and not by scale;
// pressure_to_display applies the offset. The builder takes both labels together, while UnitChoice
// keeps the factor between them.
constexpr UnitChoice pressure(std::string_view item, std::string_view gauge, std::string_view absolute,
                              double factor) {
    return {item, K::unit, gauge, factor, absolute, -1};
}
// The kind selects the case in update_dp_ref_factor: 0 for a water column, 1 for mercury, 2 for a
// plain pressure difference.
constexpr UnitChoice dp(std::string_view item, std::string_view label, double factor, int kind) {
    return {item, K::unit, label, factor, {}, kind};
}
// The factor 0.0 only fills the field. from_display divides by the stored factor, so a caller has
// to test the kind before it uses the factor of a row.
constexpr UnitChoice custom(std::string_view item, int dp_kind = -1) { return {item, K::custom, {}, 0.0, {}, dp_kind}; }
constexpr UnitChoice other(std::string_view item) { return {item, K::other, {}, 0.0, {}, -1}; }
constexpr UnitChoice cancel(std::string_view item) { return {item, K::cancel, {}, 0.0, {}, -1}; }

// Factors count new units in one cubic foot. The time-base letter is appended to the label, so
// "scf" with 'h' gives "scfh", while the metric labels bring their own slash.
constexpr UnitChoice kGasBase[] = {
    unit("A. cubic feet @ std cond", "scf", 1.0),
    unit("B. cubic meters @ std cond", "S m3/", 0.028316846),
    unit("C. cubic meters @ norm cond ", "N m3/", 0.028316846),
    unit("D. cubic cm @ std cond", "S cc/", 28316.846),
    unit("E. cubic cm @ norm cond", "N cc/", 28316.846),
    custom("F. enter custom units"),
    cancel("G. cancel"),
};
constexpr UnitChoice kGasFlow[] = {
    unit("A. cubic feet @ flow cond ", "ft3/", 1.0),
    unit("B. cubic meters @ flow cond ", "m3/", 0.028316846),
    unit("C. cubic cm @ flow cond", "cc/", 28316.846),
    custom("E. enter custom units"),
    cancel("F. cancel"),
};
// Factors count new units in one pound: 2000 lb x 0.0005 = 1 short ton. Short and metric tons
// share the label "ton/", so only the factor tells them apart.
constexpr UnitChoice kVaporMass[] = {
    unit("A. pounds(avdp.)  ", "lb/", 1.0),
    unit("B. kilograms", "kg/", 0.45359237),
    unit("C. tons(short)", "ton/", 0.0005),
    unit("E. metric tons", "ton/", 0.00045359237),
    custom("F. custom units"),
    cancel("G. cancel"),
};
constexpr UnitChoice kLiquidMass[] = {
    unit("A. pounds(avdp.)   ", "lb/", 1.0),
    unit("B. kilograms", "kg/", 0.45359237),
    unit("C. tons(short)", "ton/", 0.0005),
    unit("E. metric tons", "ton/", 0.00045359237),
    custom("F. custom units"),
    cancel("G. cancel"),
};
// Factors count new units in one barrel of 42 U.S. gallons, unlike kLiquidFlow, which starts from
// one gallon. The cubic feet row shows the step: 42 x 0.133680555 = 5.6145833.
constexpr UnitChoice kLiquidBase[] = {
    unit("A. u.s. barrels", "BBL/", 1.0),
    unit("B. u.s. gallons", "USGp", 42.0),
    unit("C. imperial gallons", "IGp/", 34.9723374),  // 42 x 0.8326747
    unit("D. liters", "L/", 158.9824),
    unit("E. cubic feet", "FT3/", 5.61458332),
    unit("F. cubic meters", "M3/", 0.15898729),
    unit("G. cubic centimeters", "CC/", 158987.29),
    custom("H. enter custom units        "),
    cancel("I. cancel"),
};
// Factors count new units in one U.S. gallon, so a barrel is 1 / 42 = 0.0238095. Rows cannot be
// copied between this list and kLiquidBase without that factor of 42.
constexpr UnitChoice kLiquidFlow[] = {
    unit("A. u.s. barrels", "bbl/", 0.023809523),
    unit("B. u.s. gallons", "USgp", 1.0),
    unit("C. imperial gallons", "Igp/", 0.8326747),
    unit("D. liters", "l/", 3.785306),
    unit("E. cubic feet", "ft3/", 0.133680555),
    unit("F. cubic meters", "m3/", 0.0037854118),
    unit("G. cubic centimeters", "cc/", 3785.4118),
    custom("H. enter custom units        "),
    cancel("I. cancel"),
};
constexpr UnitChoice kPressure[] = {
    pressure("A. pounds per square inch", "psig", "psia", 1.0),
    pressure("B. kilopascals", "kPa-g", "kPa-a", 6.894757),
    pressure("C. megapascals", "MPa-g", "MPa-a", 0.006894757),
    pressure("D. kilograms per square centimeter", "kg/cm2-g", "kg/cm2-a", 0.070306958),
    pressure("E. bars", "bars-g", "bars-a", 0.06894757),
    custom("F. enter custom units"),
    cancel("G. cancel"),
};
constexpr UnitChoice kDensity[] = {
    unit("A. pounds per cubic foot", "lb/ft3", 1.0),
    unit("B. kilogram per cubic meter", "kg/m3", 16.018463),
    unit("C. grams per cubic centimter", "g/cm3", 0.016018463),
    custom("D. enter custom units"),
    cancel("F. cancel"),
};
constexpr UnitChoice kViscosity[] = {
    unit("A. centipoise", "cP", 1.0),
    unit("B. poise", "Poise", 0.01),
    unit("C. millipascals-second      ", "mPa.s", 1.0),
    unit("D. lbf-s/ft2", "lbf-s/ft2", 0.000020885434),
    unit("E. lbm/ft-s", "lbm/ft-s", 0.00067196895),
    unit("F. kgf-s/m2", "kgf-s/m2", 0.00010197162),
    unit("G. kgm/m-s", "kgm/m-s", 0.001),
    custom("H. enter custom units"),
    cancel("I. cancel"),
};
constexpr UnitChoice kDimension[] = {
    unit("A. inches", "in.", 1.0),
    unit("B. millimeters", "mm", 25.4),
    unit("C. centimeters", "cm", 2.54),
    custom("D. enter custom units   "),
    cancel("F. cancel"),
};
// Mercury columns: 13.58122373 times the density of water.
constexpr UnitChoice kEnglishDp[] = {
    dp("A. in. of wc", "in. wc", 1.0, 0),
    dp("B. in. of mercury    ", "in. Hg", 0.07363106741, 1),
    dp("C. psid", "psid", 0.03606233, 2),
    other("D. other units"),
    cancel("E. cancel"),
};
// Factors count new units in one inch of water, as in the English list. A mercury row divides the
// length by the density ratio: 25.4 / 13.58122373 = 1.870229 mm Hg. The custom row carries kind 2,
// so it stands for a pressure difference with no column fluid to correct for temperature.
constexpr UnitChoice kOtherDp[] = {
    dp("A. mm of wc", "mm WC", 25.4, 0),
    dp("B. cm of wc", "cm WC", 2.54, 0),
    dp("C. mm of mercury", "mm Hg", 1.870229112, 1),
    dp("D. cm of mercury", "cm Hg", 0.1870229112, 1),
    dp("E. pascals", "Pa-d", 248.64107, 2),
    dp("F. kilopascals", "kPa-d", 0.24864107, 2),
    dp("G. millibars", "mBar-d", 2.4864107, 2),
    dp("H. kilograms/square centimeter", "kg/cm2", 0.0025354333, 2),
    custom("I. enter custom units", 2),
    cancel("J. cancel"),
};

struct QuantityLists {
    UnitChoiceList list;
    TimeBase base;
};
// The position of a row is its quantity number, so the order has to match the q_ constants. The
// array has unit_quantities elements: a row too many fails to compile, but a missing last row
// would silently become an empty list with TimeBase::none.
constexpr std::array<QuantityLists, unit_quantities> kLists = {{
    {{"GAS VOLUME @ BASE COND", kGasBase}, TimeBase::per_hour},
    {{"GAS VOLUME @ FLOW COND", kGasFlow}, TimeBase::per_hour},
    {{"VAPOR MASS FLOW", kVaporMass}, TimeBase::per_hour},
    {{"LIQUID VOLUME @ BASE COND", kLiquidBase}, TimeBase::per_day},
    {{"LIQUID VOLUME @ FLOW COND", kLiquidFlow}, TimeBase::per_minute},
    {{"LIQUID MASS FLOW", kLiquidMass}, TimeBase::per_hour},
    {{"PRESSURE UNITS", kPressure}, TimeBase::none},
    {{"ENGLISH D/P UNITS", kEnglishDp}, TimeBase::none},
    {{"DENSITY UNITS", kDensity}, TimeBase::none},
    {{"ABSOLUTE VISCOSITY UNITS", kViscosity}, TimeBase::none},
    {{"", {}}, TimeBase::none},  // velocity: no list
    {{"BORE DIMENSION UNITS", kDimension}, TimeBase::none},
    {{"PIPE DIMENSION UNITS", kDimension}, TimeBase::none},
}};

}  // namespace

// The range test comes before the indexing, so a bad number yields an empty span that a caller can
// loop over without a special case.
UnitChoiceList unit_choices(int q) { return q >= 0 && q < unit_quantities ? kLists[q].list : UnitChoiceList{}; }
UnitChoiceList english_dp_choices() { return {"ENGLISH D/P UNITS", kEnglishDp}; }
UnitChoiceList other_dp_choices() { return {"OTHER D/P UNITS", kOtherDp}; }
TimeBase time_base_of(int q) { return q >= 0 && q < unit_quantities ? kLists[q].base : TimeBase::none; }

// Here u is the number of new units in one internal unit and t the number of time units in an
// hour; t must not be 0.
double combine_time_base(TimeBase base, double u, double t) {
    switch (base) {
    case TimeBase::per_hour:
        return u / t;
    case TimeBase::per_day:
        // One day holds t x 24 of the new time units. Barrels per day to gallons per minute: 42 /
        // (60 x 24) = 0.0291667.
        return u / (t * 24.0);
    case TimeBase::per_minute:
        // An hour holds 60 of the internal minutes. Gallons per minute to barrels per day: 60 x
        // 0.023809523 / (1 / 24) = 34.2857.
        return (60.0 * u) / t;
    case TimeBase::none:
        break;
    }
    return u;
}
