/*
 * Turns the numeric meter codes held in the shared calc_record into fixed display texts by
 * searching ordered rule tables built at compile time. The two fill functions write their result
 * into the record and leave a field alone when no rule matches, while the style and standard
 * getters change nothing and return an empty view instead. The calculation text skips the rules
 * and indexes an array directly. The codes must be set in the record before a call, and a special
 * meter also needs its long description in place, because its short name is cut from that.
 */
#include "shell/meter_descriptions.h"

#include <array>
#include <climits>
#include <span>

#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "sizing/coefficient_standards.h"

namespace {

// A range of code values; the default takes every value.
struct Codes {
    // Both ends are inclusive. A rule that leaves out a range gets these limits through the "= {}"
    // of TextRule, so negative codes and zero match it too.
    int lo = INT_MIN;
    int hi = INT_MAX;
    constexpr bool has(int v) const { return v >= lo && v <= hi; }
};
constexpr Codes code(int v) { return {v, v}; }
constexpr Codes codes(int lo, int hi) { return {lo, hi}; }
// The range has no lower end: below(2) takes 1, 0 and negative codes alike. v must be greater than
// INT_MIN, or v - 1 overflows.
constexpr Codes below(int v) { return {INT_MIN, v - 1}; }
// Complements below(v): below(2) and from(2) together cover every tap code without overlap, as the
// two style 4 rules of style_texts use them.
constexpr Codes from(int v) { return {v, INT_MAX}; }

// One text of a table and the meter codes it belongs to.  A table is read
// from the top and its first matching rule gives the text, so a rule for one
// style stands before the rule for "any other style" of the same meter.
struct TextRule {
    // Unlike the ranges this is one exact value with no "any" setting, so a text shared by several
    // meter types needs a rule for each. Designated initializers have to name the fields in the
    // order declared here.
    int meter_type;
    Codes style = {};
    Codes tap = {};
    Codes standard = {};
    Codes calc = {};
    // The view owns nothing. The tables are constexpr, so the characters have static storage and a
    // returned text stays valid after the record changes.
    std::string_view text;
};

// Returns a pointer into the table itself, or null when no rule fits. For type 1, style 4, tap 1
// in meter_descs, the first three rules fail on style and the fourth gives "INTEGRAL - QUADRANT";
// with tap 2 that one fails as well and the next gives "INTEGRAL - CONCENTRIC".
const TextRule* find_rule(std::span<const TextRule> rules) {
    const CalcRecord& r = calc_record;
    for (const TextRule& rule : rules) {
        if (rule.meter_type == r.meter_type && rule.style.has(r.meter_style) && rule.tap.has(r.tap_style) &&
            rule.standard.has(r.standard) && rule.calc.has(r.calc_type))
            return &rule;
    }
    // Null lets the fill functions tell "no rule" from a text and keep what the field holds.
    return nullptr;
}

std::string_view text_or_empty(std::span<const TextRule> rules) {
    const TextRule* rule = find_rule(rules);
    return rule ? rule->text : std::string_view{};
}

// This works as a range only while the two critical-drop codes are neighbours, bore before flow.
// In type_names it restricts types 7, 8, 9, 11 and 12 to those calculations.
constexpr Codes critical_calcs = codes(calc_crit_bore, calc_crit_flow);

// Short meter-type names (type 6 copies its description, type 10 has none).
constexpr TextRule type_names[] = {
    {.meter_type = 1, .style = code(4), .text = "INTEGRAL"},
    {.meter_type = 1, .text = "ORIFICE PLATE"},
    {.meter_type = 2, .text = "FLOW NOZZLE"},
    {.meter_type = 3, .text = "VENTURI"},
    {.meter_type = 4, .text = "UVT"},
    {.meter_type = 5, .text = "LO-LOSS"},
    {.meter_type = 7, .calc = critical_calcs, .text = "FLOW NOZZLE"},
    {.meter_type = 8, .calc = critical_calcs, .text = "FLOW NOZZLE"},
    {.meter_type = 9, .calc = critical_calcs, .text = "ORIFICE PLATE"},
    {.meter_type = 11, .calc = critical_calcs, .text = "ORIFICE PLATE"},
    {.meter_type = 12, .calc = critical_calcs, .text = "ORIFICE PLATE"},
};

// Long meter descriptions for the reports (types 6 and 10 keep the user's).
constexpr TextRule meter_descs[] = {
    {.meter_type = 1, .style = code(1), .text = "ORIFICE PLATE - CONCENTRIC"},
    {.meter_type = 1, .style = code(2), .text = "ORIFICE PLATE - SEGMENTAL"},
    {.meter_type = 1, .style = code(3), .text = "ORIFICE PLATE - ECCENTRIC"},
    {.meter_type = 1, .style = code(4), .tap = below(2), .text = "INTEGRAL - QUADRANT"},
    {.meter_type = 1, .style = code(4), .text = "INTEGRAL - CONCENTRIC"},
    {.meter_type = 1, .style = code(5), .text = "HONED METER RUN"},
    {.meter_type = 1, .style = code(6), .text = "QUADRANT ORIFICE"},
    {.meter_type = 1, .style = code(7), .text = "CONIC ORIFICE"},
    {.meter_type = 1, .text = "ORIFICE PLATE - "},
    {.meter_type = 2, .style = code(1), .standard = code(standard_iso_5167_3_2003), .text = "FLOW NOZZLE-ISO LONG RAD"},
    {.meter_type = 2, .style = code(1), .text = "FLOW NOZZLE-ASME LONG RAD"},
    {.meter_type = 2, .style = code(2), .text = "FLOW NOZZLE-ASME THROAT"},
    {.meter_type = 2, .style = code(3), .text = "FLOW NOZZLE-ISA 1932"},
    {.meter_type = 2, .style = code(4), .text = "VENTURI NOZZLE-ISA INLET"},
    {.meter_type = 2, .text = "FLOW NOZZLE"},
    {.meter_type = 3, .style = code(1), .text = "VENTURI - MACHINED INLET"},
    {.meter_type = 3, .style = code(2), .text = "VENTURI - ROUGH-CAST INLET"},
    {.meter_type = 3, .style = code(3), .text = "VENTURI - ROUGH-WELDED INLET"},
    {.meter_type = 3, .text = "VENTURI"},
    {.meter_type = 4, .text = "UNIVERSAL VENTURI TUBE"},
    {.meter_type = 5, .text = "LO-LOSS FLOW TUBE"},
    {.meter_type = 7, .text = "ASME LONG RADIUS NOZZLE"},
    {.meter_type = 8, .text = "ISO TOROIDAL THROAT NOZZLE"},
    {.meter_type = 9, .text = "ORIFICE PLATE - SQUARE-EDGED"},
    {.meter_type = 11, .text = "ORIFICE PLATE - THIN SQ-EDGED"},
    {.meter_type = 12, .text = "ORIFICE PLATE - THICK SQ-EDGED"},
};

// Tap descriptions; meters and codes without a rule keep the entered text.
constexpr TextRule tap_descs[] = {
    {.meter_type = 1, .style = code(4), .text = "CORNER TAPS"},
    {.meter_type = 1, .tap = code(1), .text = "FLANGE TAPS"},
    {.meter_type = 1, .tap = code(2), .text = "CORNER TAPS"},
    {.meter_type = 1, .tap = code(3), .text = "RADIUS TAPS"},
    {.meter_type = 2, .style = code(1), .text = "WALL TAPS"},
    {.meter_type = 2, .style = code(2), .text = "THROAT TAPS"},
    {.meter_type = 2, .style = codes(3, 4), .text = "CORNER/THROAT TAPS"},
    {.meter_type = 3, .text = "D & THROAT d/2 TAPS"},
    {.meter_type = 4, .text = "MFR STD"},
    {.meter_type = 5, .text = "MFR STD"},
};

// Style texts of the Meter/Pipe Data window.
constexpr TextRule style_texts[] = {
    {.meter_type = 1, .style = code(1), .text = "CONCENTRIC"},
    {.meter_type = 1, .style = code(2), .text = "SEGMENTAL"},
    {.meter_type = 1, .style = code(3), .text = "ECCENTRIC"},
    {.meter_type = 1, .style = code(4), .tap = below(2), .text = "QUADRANT-EDGED"},
    {.meter_type = 1, .style = code(4), .tap = from(2), .text = "SQUARE-EDGED"},
    {.meter_type = 1, .style = code(5), .text = "HONED ORIFICE METER"},
    {.meter_type = 1, .style = code(6), .text = "QUADRANT-EDGED"},
    {.meter_type = 1, .style = code(7), .text = "CONIC ORIFICE"},
    {.meter_type = 2, .style = code(1), .standard = code(standard_iso_5167_3_2003), .text = "ISO LONG RADIUS"},
    {.meter_type = 2, .style = code(1), .text = "ASME LONG RADIUS"},
    {.meter_type = 2, .style = code(2), .text = "ASME THROAT TAP"},
    {.meter_type = 2, .style = code(3), .text = "ISA NOZZLE"},
    {.meter_type = 2, .style = code(4), .text = "VENTURI-NOZZLE"},
    {.meter_type = 3, .style = code(1), .text = "MACHINED INLET"},
    {.meter_type = 3, .style = code(2), .text = "ROUGH-CAST INLET"},
    {.meter_type = 3, .style = code(3), .text = "ROUGH-WELDED INLET"},
    {.meter_type = 4, .text = "UNIVERSAL VENTURI TUBE"},
    {.meter_type = 5, .text = "LO-LOSS TUBE"},
    {.meter_type = 6, .text = "SPECIAL"},
    {.meter_type = 10, .text = "SPECIAL"},
    {.meter_type = 7, .text = "ASME LONG RADIUS"},
    {.meter_type = 8, .text = "ISO TOROIDAL"},
    {.meter_type = 9, .text = "SQUARE-EDGED"},
    {.meter_type = 11, .text = "THIN SQ-EDGED"},
    {.meter_type = 12, .text = "THICK SQ-EDGED"},
};

// Standard texts of the Meter/Pipe Data window.  The critical-drop
// calculations show "CRITICAL DROP" over these (see the window).
constexpr TextRule standard_texts[] = {
    {.meter_type = 1, .standard = code(standard_stolz), .text = standard_names(standard_stolz)->screen_text},
    {.meter_type = 1, .standard = code(standard_rhg), .text = standard_names(standard_rhg)->screen_text},
    {.meter_type = 1, .standard = code(standard_buckingham), .text = standard_names(standard_buckingham)->screen_text},
    {.meter_type = 1, .standard = code(standard_ifoa), .text = ifoa_standard_text},
    {.meter_type = 1, .standard = code(standard_iso_5167_2003), .text = standard_names(standard_iso_5167_2003)->screen_text},
    // ISO 5167-3:2003 governs the long radius, ISA 1932 and venturi nozzles,
    // ISO 5167-4:2003 the three venturi tubes.
    {.meter_type = 2, .style = code(1), .standard = code(standard_iso_5167_3_2003),
     .text = standard_names(standard_iso_5167_3_2003)->screen_text},
    {.meter_type = 2, .style = codes(3, 4), .standard = code(standard_iso_5167_3_2003),
     .text = standard_names(standard_iso_5167_3_2003)->screen_text},
    {.meter_type = 2, .style = codes(1, 4), .text = "ASME/ISO"},
    {.meter_type = 3, .style = codes(1, 3), .tap = code(1), .standard = code(standard_iso_5167_4_2003),
     .text = "ISO 5167-4, 15 DEG EXIT"},
    {.meter_type = 3, .style = codes(1, 3), .tap = code(2), .standard = code(standard_iso_5167_4_2003),
     .text = "ISO 5167-4, 7 DEG EXIT"},
    {.meter_type = 3, .tap = code(1), .text = "ASME/ISO - 15 DEG EXIT"},
    {.meter_type = 3, .tap = code(2), .text = "ASME/ISO - 7 DEG EXIT"},
    {.meter_type = 4, .text = "ASME/ISO"},
    {.meter_type = 5, .text = "ASME/ISO"},
    {.meter_type = 6, .text = "CALIBRATED C COEFF"},
    {.meter_type = 10, .text = "CALIBRATED C COEFF"},
};

// The position of a text is its calc_type value, so inserting or reordering entries changes which
// calculation each one names.
constexpr std::array<std::string_view, 5> calc_texts = {
    "CALCULATE FOR BORE", "CALCULATE FOR FLOW", "CALCULATE FOR dP",
    "CALC BORE FOR CRIT DROP", "CALC FLOW FOR CRIT DROP",
};

// The short name under which a calibrated meter is shown.
constexpr std::size_t short_name_length = 13;

}  // namespace

void fill_meter_type_name() {
    CalcRecord& r = calc_record;
    // Handled ahead of the table because type_names has no rule for this type; a lookup would
    // leave the previous meter's name standing.
    if (r.meter_type == meter_special) {
        // substr shortens its count to what is there, so "MY METER" is taken whole, while
        // "CALIBRATED NOZZLE 1" becomes "CALIBRATED NO".
        set_text(r.meter_type_name, text_of(r.meter_desc).substr(0, short_name_length));
        return;
    }
    // Type 7 outside a critical-drop calculation matches nothing here, so the earlier name
    // remains.
    if (const TextRule* rule = find_rule(type_names)) set_text(r.meter_type_name, rule->text);
}

void fill_meter_descriptions() {
    CalcRecord& r = calc_record;
    // The two lookups are independent: type 7 gets a description from this one but has no tap rule
    // in the next.
    if (const TextRule* rule = find_rule(meter_descs)) set_text(r.meter_desc, rule->text);
    if (const TextRule* rule = find_rule(tap_descs)) set_text(r.tap_desc, rule->text);
    if (!is_critical_calc(r.calc_type)) return;
    // Must follow the tap lookup, which would otherwise put a text such as "FLANGE TAPS" back for
    // type 1 with tap 1.
    set_text(r.tap_desc, "NONE");
    // From here on the data sheet texts are overwritten whatever they held, and no copy of them is
    // kept.
    set_text(r.ds_tap_size, "N/A");
    set_text(r.ds_tap_qty, "N/A");
    set_text(r.ds_tap_orient, "N/A");
    set_text(r.ds_meter_type, "N/A");
    set_text(r.ds_chart_range, "N/A");
    set_text(r.ds_multiplier, "N/A");
}

// Type 2, style 1 reads "ISO LONG RADIUS" under the ISO 5167-3 standard and "ASME LONG RADIUS"
// under any other, because the narrower rule stands first.
std::string_view meter_style_text() { return text_or_empty(style_texts); }

// For type 3 the tap code selects the exit angle: style 2 with tap 2 gives "ISO 5167-4, 7 DEG
// EXIT" under that standard and "ASME/ISO - 7 DEG EXIT" otherwise, while tap 3 gives an empty
// text.
std::string_view meter_standard_text() { return text_or_empty(standard_texts); }

std::string_view calc_type_text() {
    const int c = calc_record.calc_type;
    // The sign is tested before the cast, since -1 as size_t would be a huge index. Code 3 gives
    // "CALC BORE FOR CRIT DROP"; 5 is past the end and gives an empty view.
    return c >= 0 && c < static_cast<int>(calc_texts.size()) ? calc_texts[static_cast<std::size_t>(c)]
                                                              : std::string_view{};
}
