#include "reports/project_csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <array>
#include <optional>
#include <unordered_set>

#include "config/settings.h"
#include "config/uncertainty_settings.h"
#include "config/units.h"
#include "platform/text_encoding.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "reports/csv_units.h"
#include "sizing/coefficient_uncertainty.h"
#include "sizing/tag_uncertainty.h"

namespace {

// How a value becomes the number in the file.
enum class Unit {
    none,        // as stored
    gauge_p,     // a pressure on the current gauge/absolute basis
    abs_p,       // a pressure always absolute
    temp,        // a temperature on the current scale
    dp,
    density,
    viscosity,
    bore,        // bore-sized lengths (bore, drain hole, segment)
    pipe,        // pipe sizes
    gravity,     // ft/s2 in English units, m/s2 in the others
    // The unit follows the row (a "NAME unit" column follows the field):
    flow,        // the flow category of the flow equation
    base_prop,   // Zb / Gb, or a base or liquid density
    flow_prop,   // Zf / Gf, or a flowing density
    vapor,       // Mw of a gas; Pv or the vapour density of a liquid
    quad_r,      // K0, or the quadrant-edge radius of a quadrant plate
};
constexpr std::size_t unit_count = static_cast<std::size_t>(Unit::quad_r) + 1;

// A computed column is no field: a result of the calculation written for the
// spreadsheet and passed over by the import.
enum class Kind { i16, f64, text, computed };

// The computed columns: the uncertainties an ISO 5167 choice states for C
// and Y and the flow-rate budget at the normal and maximum flow, in percent.
enum class Figure : std::size_t {
    c_uncertainty, y_uncertainty, normal_combined, normal_expanded, maximum_combined, maximum_expanded,
};

struct Column {
    const char* name;
    Kind kind;
    std::size_t member;
    std::size_t size;  // text slot size
    Unit unit;
};

#define I16(f) {#f, Kind::i16, offsetof(CalcRecord, f), 0, Unit::none}
#define F64(f, u) {#f, Kind::f64, offsetof(CalcRecord, f), 0, Unit::u}
#define TXT(f) {#f, Kind::text, offsetof(CalcRecord, f), sizeof(CalcRecord::f), Unit::none}
#define FIG(name, f) {name, Kind::computed, static_cast<std::size_t>(Figure::f), 0, Unit::none}

// Every field of block A, then of block B, in stored order.
constexpr Column kColumns[] = {
    I16(calculated), TXT(tag), TXT(service), TXT(line), TXT(fluid_name), TXT(meter_desc), TXT(tap_desc),
    TXT(schedule), TXT(calc_date), TXT(calc_by), I16(pipe_mat), I16(meter_mat), I16(fluid_tap),
    I16(use_manometer), I16(use_drain_vent), I16(use_water_vapor), I16(use_sat_liquid), I16(use_quality),
    I16(meter_type), I16(meter_style), I16(tap_style), I16(calc_type), I16(standard), I16(flow_equation),
    I16(print_count),
    F64(flow_max, flow), F64(flow_norm, flow), F64(dp_max, dp), F64(dp_norm, dp),
    F64(base_pressure, abs_p), F64(base_temp, temp), F64(base_prop, base_prop), F64(viscosity, viscosity),
    F64(k_or_fp, none), F64(flow_pressure, gauge_p), F64(flow_temp, temp), F64(flow_prop, flow_prop),
    F64(mw_or_vapor, vapor), F64(nominal_pipe_dia, pipe), F64(pipe_id, pipe), F64(beta_calc_pct, none),
    F64(fad, none), F64(fapd, none), F64(f_drain, none), F64(f_water_vapor, none), F64(f_sat_quality, none),
    F64(f_manometer, none), F64(size_factor, none), F64(reynolds, none), F64(exp_factor, none),
    F64(disch_coef, none),
    FIG("disch_coef_unc", c_uncertainty), FIG("exp_factor_unc", y_uncertainty),
    FIG("flow_unc_normal", normal_combined), FIG("flow_unc_normal_expanded", normal_expanded),
    FIG("flow_unc_max", maximum_combined), FIG("flow_unc_max_expanded", maximum_expanded),
    F64(quality_pct, none), F64(seal_density, density), F64(seal_temp, temp),
    F64(gravity_local, gravity), F64(water_vapor_p, abs_p), F64(drain_hole_dia, bore),
    F64(k0_or_quad_r, quad_r), F64(k_flow, none), F64(ep_or_ftp, none), F64(beta, none), F64(bore, bore),
    F64(hs, bore), F64(dc, bore), F64(dp_ref_temp, temp), F64(dp_ref_factor, none), F64(atm_pressure, abs_p),

    I16(ds_reserved), TXT(ds_spec_req), TXT(ds_rev1_no), TXT(ds_rev2_no), TXT(ds_rev3_no), TXT(ds_rev1_by),
    TXT(ds_rev2_by), TXT(ds_rev3_by), TXT(ds_rev1_date), TXT(ds_rev2_date), TXT(ds_rev3_date), TXT(ds_sheet),
    TXT(ds_sheet_of), TXT(ds_rev), TXT(ds_date), TXT(ds_by), TXT(ds_chk), TXT(ds_pid), TXT(ds_element_mat),
    TXT(ds_body_mat), TXT(ds_plate_thk), TXT(ds_construction), TXT(ds_end_conn), TXT(ds_manufacturer),
    TXT(ds_model), TXT(ds_tap_qty), TXT(ds_tap_size), TXT(ds_tap_orient), TXT(ds_pipe_mat), TXT(ds_end_rating),
    TXT(ds_up_dim), TXT(ds_down_dim), TXT(ds_run_by), TXT(ds_meter_type), TXT(ds_chart_range),
    TXT(ds_multiplier), TXT(ds_flanges_by), TXT(ds_flange_rating), TXT(ds_flange_type), TXT(ds_flange_mat),
    TXT(ds_vanes), TXT(ds_stud_mat), TXT(ds_nut_mat), TXT(ds_gaskets), TXT(ds_user1_label),
    TXT(ds_user1_value), TXT(ds_user2_label), TXT(ds_user2_value), TXT(ds_user3_label), TXT(ds_user3_value),
    TXT(ds_user4_label), TXT(ds_user4_value), TXT(ds_user5_label), TXT(ds_user5_value), TXT(ds_note1),
    TXT(ds_note2), TXT(ds_note3), TXT(ds_note4), F64(ds_max_press, abs_p), F64(ds_max_temp, temp),
};

#undef I16
#undef F64
#undef TXT
#undef FIG

constexpr std::string_view unit_suffix = " unit";

bool row_dependent(Unit u) { return u >= Unit::flow; }

bool density_equation(int eq) { return eq == eq_gas_vol_dens_base || eq == eq_gas_vol_dens_flow ||
                                       eq == eq_vapor_mass_density || eq == eq_liq_vol_dens_base ||
                                       eq == eq_liq_vol_dens_flow || eq == eq_liq_mass_density; }

// The fixed unit that a row-dependent field has in this record.
Unit row_unit(Unit u, const CalcRecord& r) {
    switch (u) {
    case Unit::flow: return Unit::flow;
    case Unit::base_prop:
        // Db of the DENS-BASE equations; the liquid density of wet vapour.
        if (r.flow_equation == eq_gas_vol_dens_base || r.flow_equation == eq_liq_vol_dens_base) return Unit::density;
        if ((r.flow_equation == eq_vapor_mass_pvt || r.flow_equation == eq_vapor_mass_density) && r.use_quality == 1)
            return Unit::density;
        return Unit::none;
    case Unit::flow_prop: return density_equation(r.flow_equation) ? Unit::density : Unit::none;
    case Unit::vapor:
        if (is_gas_equation(r.flow_equation)) return Unit::none;
        if (is_critical_calc(r.calc_type)) return Unit::abs_p;
        return r.use_sat_liquid == 1 ? Unit::density : Unit::none;
    case Unit::quad_r: return r.meter_type == meter_orifice && r.meter_style == 6 ? Unit::bore : Unit::none;
    default: return u;
    }
}

// The label of a fixed unit in the current unit system.
std::string label_of(Unit u, const CalcRecord& r) {
    switch (u) {
    case Unit::gauge_p: return unit_label(q_pressure);
    case Unit::abs_p: return absolute_pressure_label();
    case Unit::temp: return temp_label();
    case Unit::dp: return unit_label(q_dp);
    case Unit::density: return unit_label(q_density);
    case Unit::viscosity: return unit_label(q_viscosity);
    case Unit::bore: return unit_label(q_bore);
    case Unit::pipe: return unit_label(q_pipe);
    case Unit::gravity: return gravity_label();
    case Unit::flow: return unit_label(flow_category(r.flow_equation));
    default: return {};
    }
}

// The conversion a label stands for in a field of a fixed unit; nothing
// when no unit system has that label for it.
std::optional<CsvConversion> conversion_of(Unit u, std::string_view label, const CalcRecord& r) {
    switch (u) {
    case Unit::gauge_p: return fluid_pressure_unit(label);
    case Unit::abs_p: return absolute_pressure_unit(label);
    case Unit::temp: return temperature_unit(label);
    case Unit::dp: return quantity_unit(q_dp, label);
    case Unit::density: return quantity_unit(q_density, label);
    case Unit::viscosity: return quantity_unit(q_viscosity, label);
    case Unit::bore: return quantity_unit(q_bore, label);
    case Unit::pipe: return quantity_unit(q_pipe, label);
    case Unit::gravity: return gravity_unit(label);
    case Unit::flow: return quantity_unit(flow_category(r.flow_equation), label);
    default: return no_unit(label);
    }
}

// The conversion of the current unit system, as the export writes.
CsvConversion current_conversion(Unit u, const CalcRecord& r) {
    return conversion_of(u, label_of(u, r), r).value_or(CsvConversion{});
}

std::string header_name(const Column& c) {
    std::string name = c.name;
    if (c.kind == Kind::computed) return name + " [%]";
    if (c.kind == Kind::f64 && !row_dependent(c.unit) && c.unit != Unit::none) {
        const std::string label = label_of(c.unit, CalcRecord{});
        if (!label.empty()) name += " [" + label + "]";
    }
    return name;
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its
// quotes doubled.
void put_field(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char ch : text) {
        if (ch == '"') out.push_back('"');
        out.push_back(ch);
    }
    out.push_back('"');
}

// ---- numbers ----

// As %g writes a number, but with every digit it has: plain decimals for
// exponents -4 to 14, else d.ddde+XX.
std::string render(const DecimalText& d) {
    if (d.digits == 0) return "0";
    uint64_t n = d.digits;
    int exponent = d.exponent;
    while (n % 10 == 0) {
        n /= 10;
        ++exponent;
    }
    const std::string digits = std::to_string(n);
    const int count = static_cast<int>(digits.size());
    const int first = exponent + count - 1;  // the power of ten of the first digit
    std::string out = d.negative ? "-" : "";
    if (first < -4 || first >= 15) {
        out += digits.substr(0, 1);
        if (count > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", first < 0 ? '-' : '+', std::abs(first));
        return out + exp;
    }
    if (first < 0) return out + "0." + std::string(static_cast<std::size_t>(-first - 1), '0') + digits;
    if (exponent >= 0) return out + digits + std::string(static_cast<std::size_t>(exponent), '0');
    return out + digits.substr(0, static_cast<std::size_t>(first + 1)) + "." +
           digits.substr(static_cast<std::size_t>(first + 1));
}

// The shortest decimal of a double that reads back as it.
DecimalText shortest_of(double v) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return parse_decimal(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf))).value_or(DecimalText{});
}

// A decimal rounded (half up) to p significant digits.
DecimalText to_digits(DecimalText d, int p) {
    int count = 0;
    for (uint64_t n = d.digits; n != 0; n /= 10) ++count;
    if (count <= p) return d;
    uint64_t scale = 1;
    for (int i = 0; i < count - p; ++i) scale *= 10;
    const uint64_t rest = d.digits % scale;
    d.digits = d.digits / scale + (rest >= scale - rest ? 1 : 0);
    d.exponent += count - p;
    return d;
}

// The shortest text of a stored value x in the unit `conv`: the fewest
// significant digits of its exactly converted value that the import, which
// converts exactly too, turns back into x.  Identity needs no search: the
// shortest round-trip text of the double itself.
std::string number_text(double x, const CsvConversion& conv, double atm) {
    if (x == 0.0) return "0";
    if (conv.form == CsvConversion::Form::identity) return render(shortest_of(x));
    const DecimalText full = conv.to_decimal(x, atm);
    for (int p = 1; p <= 19; ++p) {
        const DecimalText d = to_digits(full, p);
        if (conv.from_decimal(d, atm) == x) return render(d);
    }
    return render(full);
}

// A number of the file in the unit `conv` to its internal value; nothing
// when it is not plain decimal or not finite.
std::optional<double> read_number(std::string_view s, const CsvConversion& conv, double atm) {
    const std::optional<DecimalText> d = parse_decimal(s);
    if (!d) return std::nullopt;
    double v = 0.0;
    if (conv.form == CsvConversion::Form::identity) {
        // Correctly rounded by itself; out of range fails.
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    } else {
        v = conv.from_decimal(*d, atm);
    }
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A code: a whole number in plain decimal within a 16-bit word.
std::optional<int16_t> parse_code(std::string_view s) {
    if (s.empty() || s.front() == '+') return std::nullopt;
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < -32768 || v > 32767) return std::nullopt;
    return static_cast<int16_t>(v);
}

template <typename T>
T& member(CalcRecord& r, const Column& c) {
    return *reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(&r) + c.member);
}
template <typename T>
const T& member(const CalcRecord& r, const Column& c) {
    return *reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(&r) + c.member);
}

// The computed figures of a calculated record: nullopt where the tag is not
// calculated or its meter and standard state no figure.
std::array<std::optional<double>, 6> computed_figures(const CalcRecord& rec, const UncertaintySettings& inputs) {
    std::array<std::optional<double>, 6> f{};
    if (rec.calculated != 1) return f;
    const CoefficientUncertainty u = iso_5167_uncertainty(rec);
    if (u.c_known) f[static_cast<std::size_t>(Figure::c_uncertainty)] = u.c_pct;
    if (u.y_known) f[static_cast<std::size_t>(Figure::y_uncertainty)] = u.y_pct;
    const TagUncertainty t = tag_uncertainty(rec, inputs);
    if (t.status != TagUncertaintyStatus::given) return f;
    f[static_cast<std::size_t>(Figure::normal_combined)] = t.normal.budget.combined_pct;
    f[static_cast<std::size_t>(Figure::normal_expanded)] = t.normal.budget.expanded_pct;
    f[static_cast<std::size_t>(Figure::maximum_combined)] = t.maximum.budget.combined_pct;
    f[static_cast<std::size_t>(Figure::maximum_expanded)] = t.maximum.budget.expanded_pct;
    return f;
}

// ---- texts ----

enum class TextFault { none, control, unknown, too_long };

bool is_control(unsigned char u) { return u < 0x20 || u == 0x7F; }

// A text of the file as CP437 into a slot of `size` bytes, or why not: a
// control character (a line break, a tab: every text slot holds one line,
// which the screens and the sheets show as it is), a character CP437 lacks
// or a broken sequence, more than the slot takes.  Plain ASCII, the common
// case, is copied as it is.
TextFault text_from_file(std::string_view utf8, char* slot, std::size_t size) {
    bool plain = true;
    for (const char ch : utf8) {
        const auto u = static_cast<unsigned char>(ch);
        if (is_control(u)) return TextFault::control;
        plain = plain && u < 0x80;
    }
    const std::string out = plain ? std::string(utf8) : utf8_to_cp437(utf8, '\0');
    if (out.find('\0') != std::string::npos) return TextFault::unknown;  // also a C1 control character
    if (out.size() >= size) return TextFault::too_long;
    std::memcpy(slot, out.c_str(), out.size() + 1);
    return TextFault::none;
}

// The new-record defaults on an empty record: a column the file leaves out
// takes them, never a value of the tag on the screen.
CalcRecord default_record() {
    CalcRecord fresh{};
    apply_new_defaults(fresh);
    return fresh;
}

// The code of a record outside the range the program takes, by its column.
const char* code_at_fault(const CalcRecord& r) {
    if (r.flow_equation < eq_gas_vol_pvt_base || r.flow_equation > eq_liq_mass_density) return "flow_equation";
    if (r.calc_type < calc_bore || r.calc_type > calc_crit_flow) return "calc_type";
    if (r.meter_type < meter_orifice || r.meter_type > meter_crit_orifice_12) return "meter_type";
    return "meter_style";
}

// A field's text as a reason quotes it: at most a dozen characters.
std::string quoted(std::string_view s) {
    constexpr std::size_t most = 12;
    return "\"" + std::string(s.substr(0, most)) + (s.size() > most ? "..." : "") + "\"";
}

}  // namespace

std::string csv_header() {
    std::string out;
    bool first = true;
    for (const Column& c : kColumns) {
        if (!first) out.push_back(',');
        first = false;
        put_field(out, header_name(c));
        if (row_dependent(c.unit)) {
            out.push_back(',');
            put_field(out, std::string(c.name) + std::string(unit_suffix));
        }
    }
    out += "\r\n";
    return out;
}

CsvRowWriter::CsvRowWriter() : inputs_(uncertainty_settings()) {
    fixed_.reserve(unit_count);
    for (std::size_t u = 0; u < unit_count; ++u) fixed_.push_back(current_conversion(static_cast<Unit>(u), CalcRecord{}));
}

std::string csv_row(const CalcRecord& rec) { return CsvRowWriter().row(rec); }

std::string CsvRowWriter::row(const CalcRecord& rec) const {
    std::string out;
    bool first = true;
    const auto figures = computed_figures(rec, inputs_);
    const CsvConversion flow = current_conversion(Unit::flow, rec);
    for (const Column& c : kColumns) {
        if (!first) out.push_back(',');
        first = false;
        switch (c.kind) {
        case Kind::computed:
            // Percentages for the reader, never read back: fifteen digits.
            if (const auto& v = figures[c.member]) {
                char text[32];
                std::snprintf(text, sizeof text, "%.15g", *v);
                out += text;
            }
            break;
        case Kind::i16: out += std::to_string(member<int16_t>(rec, c)); break;
        case Kind::text: {
            const char* slot = &member<char>(rec, c);
            put_field(out, cp437_to_utf8(std::string_view(slot, strnlen(slot, c.size))));
            break;
        }
        case Kind::f64: {
            const Unit u = row_unit(c.unit, rec);
            const double x = member<double>(rec, c);
            // A value that is not a number is written empty rather than as
            // "nan"; so is a pressure or temperature never entered (held as
            // 0), which the screens also show as 0 whatever the scale.
            const bool unset = x == 0.0 && (u == Unit::gauge_p || u == Unit::temp);
            const CsvConversion& conv = u == Unit::flow ? flow : fixed_[static_cast<std::size_t>(u)];
            if (std::isfinite(x) && !unset) out += number_text(x, conv, rec.atm_pressure);
            if (row_dependent(c.unit)) {
                out.push_back(',');
                put_field(out, label_of(u, rec));
            }
            break;
        }
        }
    }
    out += "\r\n";
    return out;
}

// ---- import ----

struct CsvImporter::State {
    explicit State(CsvSource source) : reader(std::move(source)) {}

    // What one column of the file holds.
    struct Target {
        const Column* column = nullptr;
        std::string name;                       // as the header gives it
        bool is_unit = false;                   // the "NAME unit" column of a row-dependent field
        std::optional<CsvConversion> fixed;     // the header's unit of a fixed-unit field
        int unit_column = -1;                   // a row-dependent field: its unit column, if any
    };

    CsvReader reader;
    std::vector<Target> targets;
    std::vector<int> order;  // the columns in the order a row is read
    int tag_column = -1;
    CsvStatus status = CsvStatus::ok;
    std::string bad_column;
    bool header_read = false;

    CsvStatus header();
    // Reads a row into rec; "" when it reads whole, else why not.
    std::string row(const std::vector<std::string>& fields, CalcRecord& rec) const;
    std::string field_fault() const;
};

CsvStatus CsvImporter::State::header() {
    header_read = true;
    std::vector<std::string> fields;
    // Every column of the record twice (value and unit) is the most a header holds.
    constexpr std::size_t most_columns = 2 * std::size(kColumns);
    if (!reader.next(fields, most_columns + 1)) {
        if (reader.error() != 0) return status = CsvStatus::unreadable;
        return status = CsvStatus::empty;
    }
    if (reader.fault() != CsvFault::none && reader.fault() != CsvFault::too_many_fields) {
        bad_column = reader.fault_field() < fields.size() ? fields[reader.fault_field()] : std::string();
        return status = CsvStatus::bad_header;
    }
    // The byte-order mark a spreadsheet writes before "CSV UTF-8" text.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (!fields.empty() && fields[0].starts_with(byte_order_mark)) fields[0].erase(0, byte_order_mark.size());
    const CalcRecord defaults = default_record();
    for (const std::string& raw : fields) {
        Target t;
        t.name = raw;
        for (const Column& c : kColumns) {
            const std::string_view name = c.name;
            if (c.kind == Kind::computed) {
                // A figure the export computes: passed over.
                if (raw == header_name(c)) t.column = &c;
            } else if (raw == name) {
                // A fixed-unit field named without a unit is refused as in
                // units no system has, unless a system has no label for it.
                if (c.kind == Kind::f64 && !row_dependent(c.unit)) {
                    t.fixed = conversion_of(c.unit, "", defaults);
                    if (!t.fixed) {
                        bad_column = raw;
                        return status = CsvStatus::wrong_units;
                    }
                }
                t.column = &c;
            } else if (row_dependent(c.unit) && raw.size() == name.size() + unit_suffix.size() &&
                       raw.starts_with(name) && raw.ends_with(unit_suffix)) {
                t.column = &c;
                t.is_unit = true;
            } else if (c.kind == Kind::f64 && !row_dependent(c.unit) && c.unit != Unit::none &&
                       raw.size() > name.size() + 3 && raw.starts_with(name) &&
                       raw.compare(name.size(), 2, " [") == 0 && raw.back() == ']') {
                // "NAME [unit]": a unit of any of the unit systems.
                const std::string_view label = std::string_view(raw).substr(name.size() + 2, raw.size() - name.size() - 3);
                t.fixed = conversion_of(c.unit, label, defaults);
                if (!t.fixed) {
                    bad_column = raw;
                    return status = CsvStatus::wrong_units;
                }
                t.column = &c;
            }
            if (t.column) break;
        }
        if (!t.column) {
            bad_column = raw;
            return status = CsvStatus::unknown_field;
        }
        for (const Target& other : targets) {
            if (other.column == t.column && other.is_unit == t.is_unit) {
                bad_column = raw;
                return status = CsvStatus::repeated_column;
            }
        }
        if (!t.is_unit && std::strcmp(t.column->name, "tag") == 0) tag_column = static_cast<int>(targets.size());
        targets.push_back(std::move(t));
    }
    if (tag_column < 0) return status = CsvStatus::missing_tag;
    // Each row-dependent field finds its unit column.
    for (Target& t : targets) {
        if (t.is_unit || !row_dependent(t.column->unit)) continue;
        for (std::size_t k = 0; k < targets.size(); ++k)
            if (targets[k].is_unit && targets[k].column == t.column) t.unit_column = static_cast<int>(k);
    }
    // Codes and texts first (the units of the numbers follow the codes),
    // then the numbers, and the gauge pressures last: they need the row's
    // atmospheric pressure.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t k = 0; k < targets.size(); ++k) {
            const Target& t = targets[k];
            if (t.is_unit) continue;
            const bool number = t.column->kind == Kind::f64;
            const bool gauge = number && t.fixed && t.fixed->needs_atmosphere();
            if ((pass == 0 && !number) || (pass == 1 && number && !gauge) || (pass == 2 && gauge))
                order.push_back(static_cast<int>(k));
        }
    }
    return status;
}

std::string CsvImporter::State::field_fault() const {
    const std::size_t k = reader.fault_field();
    const std::string column = k < targets.size() ? "Column " + targets[k].name + ": " : std::string();
    switch (reader.fault()) {
    case CsvFault::quote_in_plain_field: return column + "a quote in a field that is not quoted.";
    case CsvFault::text_after_quote: return column + "text after the closing quote.";
    case CsvFault::open_quote: return column + "a quote that is never closed.";
    case CsvFault::field_too_long: return column + "the field is too long.";
    default: return {};
    }
}

std::string CsvImporter::State::row(const std::vector<std::string>& fields, CalcRecord& rec) const {
    if (reader.fault() != CsvFault::none && reader.fault() != CsvFault::too_many_fields) return field_fault();
    if (reader.field_count() != targets.size())
        return "The row has " + std::to_string(reader.field_count()) + " fields, the header " +
               std::to_string(targets.size()) + ".";
    for (const int k : order) {
        const Target& t = targets[static_cast<std::size_t>(k)];
        const Column& c = *t.column;
        const std::string& f = fields[static_cast<std::size_t>(k)];
        // The start of a reason, made only for a row that has one.
        const auto at = [&] { return "Column " + t.name + ": "; };
        switch (c.kind) {
        case Kind::computed: break;  // the export's figure, no field
        case Kind::i16: {
            const auto v = parse_code(f);
            if (!v) return at() + quoted(f) + " is not a whole number.";
            member<int16_t>(rec, c) = *v;
            break;
        }
        case Kind::text:
            switch (text_from_file(f, &member<char>(rec, c), c.size)) {
            case TextFault::none: break;
            case TextFault::control: return at() + "a control character (a line break, a tab).";
            case TextFault::unknown: return at() + "a character the program cannot hold.";
            case TextFault::too_long: return at() + "longer than " + std::to_string(c.size - 1) + " characters.";
            }
            break;
        case Kind::f64: {
            const Unit u = row_unit(c.unit, rec);
            std::optional<CsvConversion> conv = t.fixed;  // set for every fixed-unit field
            if (row_dependent(c.unit)) {
                const std::string label = t.unit_column >= 0 ? fields[static_cast<std::size_t>(t.unit_column)]
                                                             : label_of(u, rec);
                conv = conversion_of(u, label, rec);
                if (!conv) return "Column " + std::string(c.name) + std::string(unit_suffix) + ": " + quoted(label) +
                                  " is no unit of this field.";
            }
            if (f.empty()) {
                member<double>(rec, c) = 0.0;
                break;
            }
            const auto x = read_number(f, *conv, rec.atm_pressure);
            if (!x) return at() + quoted(f) + (parse_decimal(f) ? " is out of range." : " is not a number.");
            member<double>(rec, c) = *x;
            break;
        }
        }
    }
    if (text_of(rec.tag).find_first_not_of(' ') == std::string_view::npos) return "Column tag: the tag is empty.";
    rec.calculated = 0;
    if (!calc_values_valid(rec)) return "Column " + std::string(code_at_fault(rec)) + ": a code the program does not have.";
    return {};
}

CsvImporter::CsvImporter(CsvSource source) : state_(std::make_unique<State>(std::move(source))) {}
CsvImporter::~CsvImporter() = default;

CsvStatus CsvImporter::read_header() { return state_->header_read ? state_->status : state_->header(); }
const std::string& CsvImporter::bad_column() const { return state_->bad_column; }
int CsvImporter::read_error() const { return state_->reader.error(); }

CsvImport CsvImporter::read_rows(const CsvAccept& accept, const CsvOnSkip& on_skip) {
    CsvImport result;
    State& s = *state_;
    result.status = read_header();
    result.bad_column = s.bad_column;
    result.read_error = s.reader.error();
    if (result.status != CsvStatus::ok) return result;
    const CalcRecord defaults = default_record();
    // The tags seen so far: a tag again replaces the earlier row.
    std::unordered_set<std::string> seen;
    std::vector<std::string> fields;
    while (s.reader.next(fields, s.targets.size())) {
        CalcRecord rec = defaults;
        const std::string why = s.row(fields, rec);
        if (!why.empty()) {
            CsvSkip skip{s.reader.line(),
                         static_cast<std::size_t>(s.tag_column) < fields.size() ? fields[static_cast<std::size_t>(s.tag_column)]
                                                                                 : std::string(),
                         why};
            ++result.skipped_count;
            if (on_skip) on_skip(skip);
            if (result.skipped.size() < CsvImport::kept_skips) result.skipped.push_back(std::move(skip));
            continue;
        }
        if (seen.emplace(text_of(rec.tag)).second)
            ++result.imported;
        else
            ++result.repeated;
        if (!accept(rec)) break;
    }
    if (s.reader.error() != 0) {
        result.status = CsvStatus::unreadable;
        result.read_error = s.reader.error();
    }
    return result;
}

CsvImport import_csv(std::string_view text, const CsvAccept& accept, const CsvOnSkip& on_skip) {
    CsvImporter importer(csv_text_source(text));
    return importer.read_rows(accept, on_skip);
}
