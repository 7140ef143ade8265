// quorvel steam: the state of steam or water by either formulation.
#include "shell/steam_command.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "config/quantity_text.h"
#include "config/settings.h"
#include "config/units.h"
#include "dialogs/steam_formulation_choice.h"
#include "messages/message_collector.h"
#include "messages/messages.h"
#include "platform/text_encoding.h"
#include "record/calculation_record.h"
#include "shell/json_text.h"
#include "shell/script_commands.h"
#include "shell/script_messages.h"
#include "steam/english_units.h"
#include "steam/steam_formulation.h"

namespace {

// What the arguments ask for.
struct SteamArguments {
    // A placeholder: parse replaces it with the saved choice before it looks at the arguments.
    SteamFormulation formulation = SteamFormulation::ifc67;
    std::optional<double> pressure;     // psia
    std::optional<double> temperature;  // deg R
    std::optional<double> quality;      // --quality, or 0 / 1 from --saturated
    bool si = false;
    bool json = false;
};

// Returns 2, the exit status for a command line that cannot be understood; a well-formed request
// that the tables refuse ends with 1.
int usage(std::FILE* err, std::string_view why) {
    std::fprintf(err, "quorvel steam: %.*s\n", static_cast<int>(why.size()), why.data());
    std::fputs("Usage: quorvel steam [--formulation ifc67|if97] [--pressure P] [--temperature T]\n"
               "                     [--quality X | --saturated liquid|vapor] [--si] [--json]\n"
               "Try 'quorvel --help' for more information.\n",
               err);
    return 2;
}

// Parses the arguments ("--name value" or "--name=value"); the reason of a
// usage error, or nothing.
std::optional<std::string> parse(const std::vector<std::string_view>& args, SteamArguments& a) {
    // The saved choice is set first so that --formulation can override it wherever it stands among
    // the arguments.
    a.formulation = saved_steam_formulation();
    bool quality_given = false, saturated_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        // Splits at the first equals sign: "--pressure=100" gives the name --pressure and the
        // value 100. "--pressure=" gives an empty value, which still counts as given and is left
        // to the option's own check.
        if (const auto eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--si" || name == "--json") {
            if (value) return "option " + std::string(name) + " takes no value";
            (name == "--si" ? a.si : a.json) = true;
            continue;
        }
        // Names are checked before a value is fetched, so a misspelt option at the end is reported
        // as unknown and not as lacking a value.
        if (name != "--formulation" && name != "--pressure" && name != "--temperature" && name != "--quality" &&
            name != "--saturated")
            return "unknown argument '" + std::string(args[i]) + "'";
        if (!value) {
            if (i + 1 >= args.size()) return "option " + std::string(name) + " needs a value";
            // Takes the next argument whatever it looks like, so a negative number such as
            // "--temperature -10" is read as a value. Advancing i keeps the loop from parsing it
            // again as an option.
            value = args[++i];
        }
        // A copy, because strtod below needs a terminated string and a string_view does not
        // promise one.
        const std::string v(*value);
        if (name == "--formulation") {
            const auto f = formulation_of_key(v);
            if (!f) return "unknown formulation '" + v + "' (ifc67 or if97)";
            a.formulation = *f;
        } else if (name == "--pressure") {
            a.pressure = pressure_from_text(v, calc_record.atm_pressure);
            if (!a.pressure) return "cannot read the pressure '" + v + "'";
        } else if (name == "--temperature") {
            a.temperature = temperature_from_text(v);
            if (!a.temperature) return "cannot read the temperature '" + v + "'";
        } else if (name == "--quality") {
            char* end = nullptr;
            const double x = std::strtod(v.c_str(), &end);
            // The end pointer must reach the terminator, so "0.5x" is refused. An empty text would
            // pass that test with the value 0 and has its own check. Writing the range as a
            // negated condition also refuses NaN, for which both comparisons are false.
            if (v.empty() || *end != '\0' || !(x >= 0.0 && x <= 1.0)) return "the quality must be a number from 0 to 1";
            a.quality = x;
            quality_given = true;
        } else {
            if (v != "liquid" && v != "vapor") return "--saturated takes liquid or vapor";
            // Saturated liquid and vapor are the ends of the quality scale, so both options share
            // one field. The separate flags are needed because the field alone cannot show that
            // both options were given.
            a.quality = v == "liquid" ? 0.0 : 1.0;
            saturated_given = true;
        }
    }
    if (quality_given && saturated_given) return "--quality and --saturated exclude each other";
    if (!a.pressure && !a.temperature) return "give the pressure, the temperature or both";
    // With the checks on either side, two forms get through: pressure and temperature without a
    // quality, or exactly one of them with a quality. request_of and report_refusal rely on this
    // when they read the optional values.
    if (a.quality && a.pressure && a.temperature)
        return "on the saturation line give the pressure or the temperature, not both";
    if (!a.quality && !(a.pressure && a.temperature))
        return "give both pressure and temperature, or one of them with --saturated or --quality";
    return std::nullopt;
}

SteamStateRequest request_of(const SteamArguments& a) {
    SteamStateRequest q;
    if (!a.quality) {
        q.kind = SteamStateKind::pressure_temperature;
    } else {
        // With a quality, parse has let through exactly one of pressure and temperature, so
        // testing the pressure is enough to pick the kind.
        q.kind = a.pressure ? SteamStateKind::saturated_at_pressure : SteamStateKind::saturated_at_temperature;
        q.quality = *a.quality;
    }
    // On the saturation line one of the two was not given; it is passed as 0 and the kind tells
    // which one counts.
    q.p = a.pressure.value_or(0.0);
    q.t = a.temperature.value_or(0.0);
    return q;
}

// ---- Units of the output ----

// One printed quantity: its value and the label of its unit in the output
// units.  A unitless one (kappa) is a bare number in JSON and has no unit
// in the text.
struct Quantity {
    const char* key;   // the JSON key
    const char* name;  // the text label
    double value;      // in the output unit
    std::string unit;
    bool unitless = false;
};

using namespace english_units;

// The state holds these properties in SI units, so the SI branch passes them on unchanged. The
// other branch divides by SI-per-English factors, and density and viscosity then go through
// to_display for the unit chosen in the settings. Both branches keep the same order and keys, so a
// reader of the JSON finds the same names in either system.
std::array<Quantity, 9> quantities(const SteamState& s, bool si) {
    const Quantity kappa{"kappa", "Kappa", s.kappa, "", true};
    if (si) {
        return {{{"density", "Density", s.rho, "kg/m3"},
                 {"specific_volume", "Specific volume", s.v, "m3/kg"},
                 {"enthalpy", "Enthalpy", s.h, "kJ/kg"},
                 {"entropy", "Entropy", s.s, "kJ/(kg K)"},
                 {"cp", "cp", s.cp, "kJ/(kg K)"},
                 {"cv", "cv", s.cv, "kJ/(kg K)"},
                 {"speed_of_sound", "Speed of sound", s.w, "m/s"},
                 kappa,
                 {"viscosity", "Viscosity", s.mu, "Pa s"}}};
    }
    // Density and viscosity as the screens show Df and U; the quantities
    // without a unit setting in English units.
    return {{{"density", "Density", to_display(q_density, s.rho / kg_m3_per_lb_ft3), unit_label(q_density)},
             {"specific_volume", "Specific volume", s.v / m3_kg_per_ft3_lb, "ft3/lb"},
             {"enthalpy", "Enthalpy", s.h / kj_kg_per_btu_lb, "Btu/lb"},
             {"entropy", "Entropy", s.s / kj_kg_k_per_btu_lb_r, "Btu/(lb R)"},
             {"cp", "cp", s.cp / kj_kg_k_per_btu_lb_r, "Btu/(lb R)"},
             {"cv", "cv", s.cv / kj_kg_k_per_btu_lb_r, "Btu/(lb R)"},
             {"speed_of_sound", "Speed of sound", s.w / m_s_per_ft_s, "ft/s"},
             kappa,
             {"viscosity", "Viscosity", to_display(q_viscosity, s.mu / pa_s_per_cp), unit_label(q_viscosity)}}};
}

// A number of the text form; a value the state does not define (NaN: cp,
// cv, w, kappa and mu of a wet mixture, cp where the isotherm does not rise)
// in words.
std::string text_number(double v, bool wet = false) {
    // Covers infinities as well as NaN. The wet wording applies just to values that are not
    // finite; a wet mixture's density, for instance, still prints as a number.
    if (!std::isfinite(v)) return wet ? "not defined for a wet mixture" : "not defined";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The members after the region each bring their own leading comma, so none is left hanging before
// the closing brace. Numbers go through json_exact_number here, not the 10-digit rounding of the
// text form.
void print_json(const SteamState& s, bool si, std::FILE* out) {
    std::string text = "{\n  \"region\": " + std::to_string(s.region);
    for (const Quantity& q : quantities(s, si)) {
        const std::string number = json_exact_number(q.value);
        text += ",\n  \"" + std::string(q.key) + "\": " + (q.unitless ? number : json_quantity(number, q.unit));
    }
    text += "\n}\n";
    std::fputs(text.c_str(), out);
}

// The pressure and temperature of the state, in the units of quorvel.ini
// (absolute) or in SI.
void print_text(const SteamTables& t, const SteamState& s, double quality, bool si, std::FILE* out) {
    // The label is a string_view, so its length is passed along instead of relying on a
    // terminator.
    std::fprintf(out, "%-16s %.*s\n", "Formulation", static_cast<int>(t.label.size()), t.label.data());
    std::fprintf(out, "%-16s %d%s\n", "Region", s.region, s.region == 4 ? " (saturation line)" : "");
    if (si) {
        // Unlike the properties, the state's pressure and temperature are in psi and degrees
        // Rankine, so it is the SI form that converts here: 900 deg R prints as 500 K.
        std::fprintf(out, "%-16s %s MPa\n", "Pressure", text_number(s.p * mpa_per_psi).c_str());
        std::fprintf(out, "%-16s %s K\n", "Temperature", text_number(s.t / rankine_per_kelvin).c_str());
    } else {
        std::fprintf(out, "%-16s %s %s\n", "Pressure", text_number(to_display(q_pressure, s.p)).c_str(),
                     cp437_to_utf8(absolute_pressure_label()).c_str());
        std::fprintf(out, "%-16s %s %s\n", "Temperature", text_number(temp_to_display(s.t)).c_str(), temp_label());
    }
    if (s.region == 4) std::fprintf(out, "%-16s %s\n", "Quality", text_number(quality).c_str());
    // The limits are excluded: at 0 or 1 the state is pure saturated liquid or vapor, not a
    // mixture.
    const bool wet = s.region == 4 && quality > 0.0 && quality < 1.0;
    for (const Quantity& q : quantities(s, si)) {
        // A value shown in words gets no unit, which avoids lines such as "not defined m/s".
        const bool with_unit = !q.unitless && std::isfinite(q.value);
        std::fprintf(out, "%-16s %s%s%s\n", q.name, text_number(q.value, wet).c_str(), with_unit ? " " : "",
                     with_unit ? cp437_to_utf8(q.unit).c_str() : "");
    }
}

// ---- Refusals ----

std::string shown_pressure(double psia) {
    // Refusals use the units of the settings even when --si was given; the flag affects the
    // printed results alone.
    return text_number(to_display(q_pressure, psia)) + " " + cp437_to_utf8(absolute_pressure_label());
}
std::string shown_temperature(double rankine) { return text_number(temp_to_display(rankine)) + " " + temp_label(); }

// Separates three cases: an error from the library with its own lines, a value off the saturation
// line, and a pressure and temperature pair outside the formulation. The last two quote the limits
// from the tables in use, so they follow the formulation chosen.
void report_refusal(const SteamTables& t, const SteamArguments& a, const SteamStateResult& r, std::FILE* err) {
    const std::string label(t.label);
    if (r.status == SteamStatus::library_error) {
        for (const std::string& line : steam_error_lines(r.error)) std::fprintf(err, "%s\n", line.c_str());
        return;
    }
    if (r.status == SteamStatus::out_of_range) {
        // Without a pressure the temperature must be present, because parse refuses a command line
        // with neither; the other branch dereferences it on that ground.
        if (a.pressure) {
            std::fprintf(err, "quorvel steam: %s is not on the saturation line of %s (%s to %s)\n",
                         shown_pressure(*a.pressure).c_str(), label.c_str(), shown_pressure(t.sat_min_pressure).c_str(),
                         shown_pressure(t.sat_max_pressure).c_str());
        } else {
            std::fprintf(err, "quorvel steam: %s is not on the saturation line of %s (%s to %s)\n",
                         shown_temperature(*a.temperature).c_str(), label.c_str(),
                         shown_temperature(t.sat_min_temp).c_str(), shown_temperature(t.sat_max_temp).c_str());
        }
        return;
    }
    const SteamRange& g = t.range;
    // A middle temperature below the maximum means the pressure limit changes between two bands,
    // which the one-line message further down cannot express.
    if (g.t_mid < g.t_max) {
        // Outside a formulation of two bands (IAPWS-IF97): the box the steam
        // screens show, as the commands write a message that names no file
        // ("quorvel: ERROR #45: ...").
        MessageCollector collector;
        // The collector must already exist when this is raised, so that the message is gathered
        // for write_messages and goes to err.
        error_steam_range(t.label, g.t_min, g.t_mid, g.p_mid, g.t_max, g.p_max);
        write_messages(collector, err, "");
        return;
    }
    // Reads both optional values, which holds for a request without a quality: parse then insists
    // on pressure and temperature together.
    std::fprintf(err, "quorvel steam: %s and %s lie outside %s (%s to %s at %s or less)\n",
                 shown_pressure(*a.pressure).c_str(), shown_temperature(*a.temperature).c_str(), label.c_str(),
                 shown_temperature(g.t_min).c_str(), shown_temperature(g.t_max).c_str(),
                 shown_pressure(g.p_max).c_str());
}

}  // namespace

// Results go to out and complaints to err, so a script reading out gets either a full answer or
// nothing. The status is 0 for a printed state, 1 for a refused one and 2 for a usage error.
int steam_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    SteamArguments a;
    if (const auto why = parse(args, a)) return usage(err, *why);
    const SteamTables& tables = steam_tables(a.formulation);
    SteamContext ctx;
    steam_init(ctx);
    const SteamStateResult r = tables.state(ctx, request_of(a));
    // Released before the status is looked at, so the refusal path and the normal path both give
    // the context back.
    steam_release(ctx);
    if (r.status != SteamStatus::ok) {
        report_refusal(tables, a, r, err);
        return 1;
    }
    if (a.json) {
        print_json(r.state, a.si, out);
    } else {
        // The -1.0 marks a request without a quality; it fails the test for a wet mixture, so
        // undefined values are then worded without mention of one.
        print_text(tables, r.state, a.quality.value_or(-1.0), a.si, out);
    }
    return 0;
}
