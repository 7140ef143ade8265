#include "reports/project_csv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <optional>

#include "config/settings.h"
#include "config/uncertainty_settings.h"
#include "config/units.h"
#include "platform/text_encoding.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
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

constexpr const char* unit_suffix = " unit";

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

double to_file(Unit u, double x, const CalcRecord& r) {
    switch (u) {
    case Unit::gauge_p: return to_display(q_pressure, pressure_to_display(x));
    case Unit::abs_p: return to_display(q_pressure, x);
    case Unit::temp: return temp_to_display(x);
    case Unit::dp: return to_display(q_dp, x);
    case Unit::density: return to_display(q_density, x);
    case Unit::viscosity: return to_display(q_viscosity, x);
    case Unit::bore: return to_display(q_bore, x);
    case Unit::pipe: return to_display(q_pipe, x);
    case Unit::gravity: return gravity_to_display(x);
    case Unit::flow: return to_display(flow_category(r.flow_equation), x);
    default: return x;
    }
}

double from_file(Unit u, double v, const CalcRecord& r) {
    switch (u) {
    case Unit::gauge_p: return pressure_from_display(from_display(q_pressure, v));
    case Unit::abs_p: return from_display(q_pressure, v);
    case Unit::temp: return temp_from_display(v);
    case Unit::dp: return from_display(q_dp, v);
    case Unit::density: return from_display(q_density, v);
    case Unit::viscosity: return from_display(q_viscosity, v);
    case Unit::bore: return from_display(q_bore, v);
    case Unit::pipe: return from_display(q_pipe, v);
    case Unit::gravity: return gravity_from_display(v);
    case Unit::flow: return from_display(flow_category(r.flow_equation), v);
    default: return v;
    }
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

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v == 0.0 ? 0.0 : v);
    return buf;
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
std::array<std::optional<double>, 6> computed_figures(const CalcRecord& rec) {
    std::array<std::optional<double>, 6> f{};
    if (rec.calculated != 1) return f;
    const CoefficientUncertainty u = iso_5167_uncertainty(rec);
    if (u.c_known) f[static_cast<std::size_t>(Figure::c_uncertainty)] = u.c_pct;
    if (u.y_known) f[static_cast<std::size_t>(Figure::y_uncertainty)] = u.y_pct;
    const TagUncertainty t = tag_uncertainty(rec, uncertainty_settings());
    if (t.status != TagUncertaintyStatus::given) return f;
    f[static_cast<std::size_t>(Figure::normal_combined)] = t.normal.budget.combined_pct;
    f[static_cast<std::size_t>(Figure::normal_expanded)] = t.normal.budget.expanded_pct;
    f[static_cast<std::size_t>(Figure::maximum_combined)] = t.maximum.budget.combined_pct;
    f[static_cast<std::size_t>(Figure::maximum_expanded)] = t.maximum.budget.expanded_pct;
    return f;
}

// Splits CSV text into rows of fields (RFC 4180, CR LF or LF line ends).
// A quote left open runs to the end of the text.
std::vector<std::vector<std::string>> parse_csv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            if (ch == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(ch);
            }
            continue;
        }
        if (ch == '"') {
            quoted = any = true;
        } else if (ch == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (ch == '\n' || ch == '\r') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field.push_back(ch);
            any = true;
        }
    }
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<double> parse_number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A text of the file as CP437.  A character CP437 lacks, a control
// character or a broken sequence comes back as NUL, so such a text is not
// read; a line break (which a quoted field may hold) is kept.
std::string text_from_file(std::string_view utf8) {
    std::string out;
    for (;;) {
        const auto br = utf8.find('\n');
        out += utf8_to_cp437(utf8.substr(0, br), '\0');
        if (br == std::string_view::npos) return out;
        out.push_back('\n');
        utf8.remove_prefix(br + 1);
    }
}

// The new-record defaults on an empty record: a column the file leaves out
// takes them, never a value of the tag on the screen.
CalcRecord default_record() {
    CalcRecord fresh{};
    apply_new_defaults(fresh);
    return fresh;
}

// Where each file column goes: a field, or the unit of a row-dependent one.
struct Target {
    const Column* column = nullptr;
    bool is_unit = false;
};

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
            put_field(out, std::string(c.name) + unit_suffix);
        }
    }
    out += "\r\n";
    return out;
}

std::string csv_row(const CalcRecord& rec) {
    std::string out;
    bool first = true;
    const auto figures = computed_figures(rec);
    for (const Column& c : kColumns) {
        if (!first) out.push_back(',');
        first = false;
        switch (c.kind) {
        case Kind::computed:
            if (const auto& v = figures[c.member]) out += number_text(*v);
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
            if (std::isfinite(x) && !unset) out += number_text(to_file(u, x, rec));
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

CsvImport import_csv(std::string_view text, const std::function<bool(const CalcRecord&)>& accept) {
    CsvImport result;
    // The byte-order mark a spreadsheet writes before "CSV UTF-8" text.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    const auto rows = parse_csv(text);
    if (rows.empty()) {
        result.status = CsvStatus::empty;
        return result;
    }
    // The header: each column names a field (with the current unit where the
    // field has a fixed one) or the unit column of a row-dependent field.
    const auto& header = rows.front();
    std::vector<Target> targets;
    int tag_column = -1;
    for (const std::string& raw : header) {
        Target t;
        for (const Column& c : kColumns) {
            if (raw == header_name(c)) {
                t.column = &c;
            } else if (row_dependent(c.unit) && raw == std::string(c.name) + unit_suffix) {
                t.column = &c;
                t.is_unit = true;
            } else if (raw.rfind(std::string(c.name) + " [", 0) == 0) {
                result.status = CsvStatus::wrong_units;
                result.bad_column = raw;
                return result;
            }
            if (t.column) break;
        }
        if (!t.column) {
            result.status = CsvStatus::unknown_field;
            result.bad_column = raw;
            return result;
        }
        if (!t.is_unit && std::strcmp(t.column->name, "tag") == 0) tag_column = static_cast<int>(targets.size());
        targets.push_back(t);
    }
    if (tag_column < 0) {
        result.status = CsvStatus::missing_tag;
        return result;
    }

    const CalcRecord defaults = default_record();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string tag = static_cast<std::size_t>(tag_column) < row.size() ? row[tag_column] : std::string();
        CalcRecord rec = defaults;
        bool good = row.size() == targets.size();
        // Codes and texts first: the units of the numbers follow the codes.
        for (std::size_t k = 0; good && k < row.size(); ++k) {
            const Column& c = *targets[k].column;
            if (targets[k].is_unit) continue;
            if (c.kind == Kind::i16) {
                const auto v = parse_number(row[k]);
                good = v && *v == std::floor(*v) && *v >= -32768 && *v <= 32767;
                if (good) member<int16_t>(rec, c) = static_cast<int16_t>(*v);
            } else if (c.kind == Kind::text) {
                const std::string cp = text_from_file(row[k]);
                good = cp.find('\0') == std::string::npos && cp.size() < c.size;
                if (good) std::memcpy(&member<char>(rec, c), cp.c_str(), cp.size() + 1);
            }
        }
        for (std::size_t k = 0; good && k < row.size(); ++k) {
            const Column& c = *targets[k].column;
            if (c.kind != Kind::f64) continue;
            const Unit u = row_unit(c.unit, rec);
            if (targets[k].is_unit) {
                good = row[k] == label_of(u, rec);
            } else if (row[k].empty()) {
                member<double>(rec, c) = 0.0;
            } else {
                const auto v = parse_number(row[k]);
                good = v.has_value();
                if (good) {
                    const double x = from_file(u, *v, rec);
                    good = std::isfinite(x);
                    member<double>(rec, c) = x;
                }
            }
        }
        rec.calculated = 0;
        if (good) good = calc_values_valid(rec);
        if (!good) {
            result.skipped.push_back(tag);
            continue;
        }
        ++result.imported;
        if (!accept(rec)) break;
    }
    return result;
}
