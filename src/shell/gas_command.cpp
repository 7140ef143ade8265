/*
 * Computes the state of a gas at one pressure and temperature from command-line arguments and
 * prints it as text or JSON. gas_command turns a mixture file or KEY=PERCENT arguments into one
 * list of components, checks it and hands it to natural_gas_result or database_result, depending
 * on the method. Both fill the same Result, which is printed after status 0. The database path
 * works through the global calc_record, whose atmospheric pressure also serves to read a gauge
 * pressure. The status is 2 for wrong usage and 1 when reading or computing fails.
 */
#include "shell/gas_command.h"

#include <cmath>
#include <optional>
#include <string>

#include "config/settings.h"
#include "config/quantity_text.h"
#include "config/units.h"
#include "dialogs/fluid_selection.h"
#include "fluids/database_fluids.h"
#include "fluids/equations_of_state.h"
#include "fluids/mixture_file.h"
#include "fluids/natural_gas.h"
#include "fluids/natural_gas_ranges.h"
#include "fluids/property_database.h"
#include "messages/message_collector.h"
#include "numeric/rounding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/json_text.h"
#include "shell/script_messages.h"

namespace {

constexpr const char* usage_text =
    "Usage: quorvel gas [--method detail|gerg|srk|rk|bwr] --pressure P --temperature T\n"
    "                   (--mix FILE.mix | KEY=PERCENT ...) [--json]\n"
    "Try 'quorvel --help' for more information.\n";

// Returns the exit status 2 itself, so a caller can report and leave in one statement.
int usage(std::FILE* err, const std::string& why) {
    std::fprintf(err, "quorvel gas: %s\n", why.c_str());
    std::fputs(usage_text, err);
    return 2;
}

// The word is what the user types after --method and also what the JSON output repeats; the code
// selects the equation.
struct Method {
    std::string_view word;
    int code;
};
// The first entry is the default of gas_command, so its place matters.
constexpr Method methods[] = {
    {"detail", eos_aga8_detail},         {"gerg", eos_gerg_2008},         {"srk", eos_soave_redlich_kwong},
    {"rk", eos_redlich_kwong},           {"bwr", eos_benedict_webb_rubin},
};

// The most components a method takes: the 21 of the natural-gas equations,
// and for the equations of the database fluids the 15 of a mixture table,
// as the gas selections take them.
int component_limit(int code) { return is_natural_gas_method(code) ? max_table_components : max_mixture_components; }

// One component as the command line or the mixture file gives it.
struct Component {
    std::string given;        // as typed (or the record number of a file)
    PropertyRecord record{};  // its database record, when read
    bool have_record = false;
    // Index into the composition of the natural-gas equations, or -1 for a fluid they do not
    // cover.
    int method_component = -1;
    // Kept as given, not normalised; the result functions divide it by the total.
    double amount = 0.0;      // mole percent
};

// A component from a mixture file was given as a bare record number, so a message shows the
// database name once the record is read.
std::string record_name(const Component& c) {
    return c.have_record ? std::string(text_of(c.record.name)) : c.given;
}

// Filled by either result function in the units print_result writes: g/mol, mol/l, kg/m3 and m/s.
// An empty flags list means that no range was exceeded or that the method reports none.
struct Result {
    std::string method;
    std::string name;
    double z = 0.0, kappa = 0.0, molar_mass = 0.0, density = 0.0, mass_density = 0.0;
    // NAN marks a speed the equation does not give; database_result leaves it so, and the text
    // output then prints a sentence in its place.
    double speed_of_sound = NAN;
    std::vector<std::string> flags;
};

void print_result(const Result& r, bool json, std::FILE* out) {
    if (json) {
        auto quantity = [](double v, const char* unit) { return json_quantity(json_exact_number(v), unit); };
        std::string flags;
        // Puts the comma before each flag but the first: flags a and b become "a", "b", and no
        // flags leave the brackets empty.
        for (std::size_t i = 0; i < r.flags.size(); ++i) flags += (i ? ", \"" : "\"") + r.flags[i] + "\"";
        std::fprintf(out,
                     "{\n  \"method\": \"%s\",\n  \"z\": %s,\n  \"kappa\": %s,\n  \"molar_mass\": %s,\n"
                     "  \"density\": %s,\n  \"mass_density\": %s,\n  \"speed_of_sound\": %s,\n  \"flags\": [%s]\n}\n",
                     r.method.c_str(), quantity(r.z, "").c_str(), quantity(r.kappa, "").c_str(),
                     quantity(r.molar_mass, "g/mol").c_str(), quantity(r.density, "mol/l").c_str(),
                     quantity(r.mass_density, "kg/m3").c_str(), quantity(r.speed_of_sound, "m/s").c_str(),
                     flags.c_str());
        return;
    }
    std::fprintf(out, "Equation of state   %s\n", r.name.c_str());
    std::fprintf(out, "Z                   %.10g\n", r.z);
    std::fprintf(out, "Molar density       %.10g mol/l\n", r.density);
    std::fprintf(out, "Mass density        %.10g kg/m3\n", r.mass_density);
    std::fprintf(out, "Molar mass          %.10g g/mol\n", r.molar_mass);
    std::fprintf(out, "Kappa               %.10g\n", r.kappa);
    if (std::isfinite(r.speed_of_sound))
        std::fprintf(out, "Speed of sound      %.10g m/s\n", r.speed_of_sound);
    else
        std::fputs("Speed of sound      not given by this equation\n", out);
    std::string flags;
    for (const std::string& f : r.flags) flags += (flags.empty() ? "" : " ") + f;
    std::fprintf(out, "Range flags         %s\n", flags.empty() ? "normal" : flags.c_str());
}

// The natural-gas equations on the composition.
// Messages name `source`, the mixture file the gas was read from ("" for
// one given on the command line).
int natural_gas_result(int code, const std::vector<Component>& gas, double total, double t_k, double p_kpa,
                       Result& result, std::FILE* err, std::string_view source) {
    // The error calls below do not name the collector. It has to exist before them to gather what
    // they raise, and write_messages then sends that to err.
    MessageCollector collector;
    GasComposition x{};
    for (const Component& c : gas) {
        // A database name or a mixture file can bring in a fluid without a place in the
        // composition. It is refused here, before -1 could be used as an index.
        if (c.method_component < 0) {
            error_not_natural_gas_component(record_name(c).c_str());
            write_messages(collector, err, source);
            return 1;
        }
        // Turns percent into a mole fraction, whatever the sum: 95 and 10 give a total of 105 and
        // fractions of 0.9048 and 0.0952.
        x[static_cast<std::size_t>(c.method_component)] += c.amount / total;
    }
    const NaturalGasEquation e = natural_gas_equation(code, x);
    const GasState s = natural_gas_state(e, t_k, p_kpa);
    // Without a physical density no other value means anything, so the method and the state go
    // into the message and nothing is stored in the result.
    if (!s.physical()) {
        char where[96];
        std::snprintf(where, sizeof where, "%s at %.2f K and %.3f kPa", std::string(natural_gas_short_name(code)).c_str(),
                      t_k, p_kpa);
        error_no_physical_density(where);
        write_messages(collector, err, source);
        return 1;
    }
    result.z = s.z;
    result.kappa = s.kappa;
    result.molar_mass = s.molar_mass;
    result.density = s.density;
    result.mass_density = s.mass_density();
    result.speed_of_sound = s.speed_of_sound;
    // Leaving a range does not fail the command: the values stand and a flag goes with them. The
    // detail method is judged on composition and on state, GERG on state alone.
    if (code == eos_aga8_detail) {
        const GasRange comp = detail_composition_range(x).range;
        const GasRange state = detail_state_range(t_k, p_kpa).range;
        if (comp != GasRange::normal) result.flags.push_back("detail_comp_range=" + std::string(detail_range_word(comp)));
        if (state != GasRange::normal) result.flags.push_back("detail_tp_range=" + std::string(detail_range_word(state)));
    } else {
        const GasRange state = gerg_state_range(t_k, p_kpa).range;
        if (state != GasRange::normal) result.flags.push_back("gerg_tp_range=" + std::string(gerg_range_word(state)));
    }
    return 0;
}

// The equations of the database fluids (Redlich-Kwong, Soave-Redlich-Kwong,
// Benedict-Webb-Rubin) as the gas selection computes them.
int database_result(int code, const std::vector<Component>& gas, double total, double temp_r, double p_psia,
                    Result& result, std::FILE* err, std::string_view source) {
    MessageCollector collector;
    ComponentTable table;
    // A single component skips the vapour pressures below, and gas_properties is told of it as
    // well.
    const bool single = gas.size() == 1;
    // The command's own record (the messages show its pressures).
    CalcRecord& rec = calc_record;
    // Both values must be in the record before the loop, which passes the flow temperature on, and
    // before gas_properties, which takes the whole record.
    rec.flow_pressure = p_psia;
    rec.flow_temp = temp_r;
    FluidMessages messages;
    // gas_command refused more components than the method takes.
    for (const Component& c : gas) {
        MixtureComponent& m = table[table.count++];
        // Needs the component's database record; gas_command has read it for each component when
        // the method is one of these.
        set_component_record(m, c.record, FluidKind::gas, code);
        m.mole_fraction = c.amount / total;
        if (!single) component_vapor_pressures(m, FluidKind::gas, false, rec.base_temp, rec.flow_temp, messages);
    }
    // Shown before the calculation so that messages about the components come ahead of those about
    // the result.
    show_calc_messages(messages);
    const FluidResult r = gas_properties(rec, table, code, single);
    show_calc_messages(r.messages);
    write_messages(collector, err, source);
    // Written as a negation so that a NaN fails too. The messages are already out by now and
    // explain the status.
    if (r.ended || !(r.zf > 0.0)) return 1;
    // lb/ft3 to kg/m3 as fluids/database_fluids.cpp converts the other way.
    // Note: the program has no one factor of its English units yet (steam
    // has its own, of 17 digits); this one is to give way to it.
    constexpr double kg_m3_per_lb_ft3 = 16.01846337396;
    result.z = r.zf;
    // Kappa and the molar mass are read back from the record, not from the returned FluidResult.
    result.kappa = rec.k_or_fp;
    result.molar_mass = rec.mw_or_vapor;
    result.mass_density = r.rho_f * kg_m3_per_lb_ft3;
    // 1 kg/m3 is 1 g/l, so dividing by g/mol gives mol/l directly: 0.05 lb/ft3 is 0.8009 kg/m3,
    // and at 16.04 g/mol that is 0.0499 mol/l.
    result.density = result.mass_density / result.molar_mass;
    return 0;
}

}  // namespace

// A missing state, too many components and a state not above 0 are refused before the mixture file
// or the database is read. Duplicates can be judged only on resolved components, so that check
// follows the lookups.
int gas_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    const Method* method = &methods[0];
    // Absolute pressure in psia and temperature in degrees Rankine; empty until the option is
    // seen, so a missing one can be told from a zero.
    std::optional<double> p_psia, temp_r;
    std::string mix;
    bool json = false;
    std::vector<Component> gas;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // An option that stands last has no value, matches none of the branches that need one and
        // ends as an argument that cannot be read.
        const bool has_value = i + 1 < args.size();
        if (a == "--json") {
            json = true;
        } else if (a == "--method" && has_value) {
            // Dropped first so that an unknown word does not leave the default or an earlier
            // method in force. A repeated option replaces the earlier value.
            method = nullptr;
            for (const Method& m : methods)
                if (m.word == args[i + 1]) method = &m;
            if (method == nullptr) return usage(err, "no method " + std::string(args[i + 1]));
            ++i;
        } else if (a == "--pressure" && has_value) {
            // Gauge from the atmosphere of the command's record.
            p_psia = pressure_from_text(args[++i], calc_record.atm_pressure);
            if (!p_psia) return usage(err, "cannot read the pressure " + std::string(args[i]));
        } else if (a == "--temperature" && has_value) {
            temp_r = temperature_from_text(args[++i]);
            if (!temp_r) return usage(err, "cannot read the temperature " + std::string(args[i]));
        } else if (a == "--mix" && has_value) {
            mix = args[++i];
        } else if (const std::size_t eq = a.find('='); eq != std::string_view::npos && eq > 0 && a.front() != '-') {
            // Reached for KEY=PERCENT alone: "=5" has no key, and anything starting with a dash is
            // taken for an unknown option. The key is looked up later, when the method is certain.
            Component c;
            c.given = a.substr(0, eq);
            const std::optional<double> percent = number_from_text(a.substr(eq + 1));
            // Zero percent is accepted here; only a sum of zero is refused further down.
            if (!percent || *percent < 0.0) return usage(err, "cannot read the mole percent of " + c.given);
            c.amount = *percent;
            gas.push_back(c);
        } else {
            return usage(err, "cannot read the argument " + std::string(a));
        }
    }
    if (!p_psia || !temp_r) return usage(err, "the pressure and the temperature are needed");
    // The two sides are equal when both sources are given and when neither is, so one test refuses
    // both cases.
    if (mix.empty() == gas.empty()) return usage(err, "give the gas either as --mix FILE.mix or as KEY=PERCENT");
    // A mixture file holds no more than the 15 any method takes.
    if (const int limit = component_limit(method->code); static_cast<int>(gas.size()) > limit)
        return usage(err, "the method " + std::string(method->word) + " takes at most " + std::to_string(limit) +
                              " components; " + std::to_string(gas.size()) + " were given");
    // The negated comparisons also refuse a NaN.
    if (!(*p_psia > 0.0) || !(*temp_r > 0.0)) return usage(err, "the absolute pressure and temperature must be above 0");

    const bool natural_gas = is_natural_gas_method(method->code);
    if (!mix.empty()) {
        const MixtureFileRead m = read_mixture_file(mix);
        if (m.error != 0) {
            write_file_error(err, mix, m.error);
            return 1;
        }
        // The file could be read but does not hold a usable mixture, or holds one without
        // components.
        if (!m.usable || m.mixture.count == 0) {
            std::fprintf(err, "quorvel: %s: not a mixture file\n", mix.c_str());
            return 1;
        }
        for (int k = 0; k < m.mixture.count; ++k) {
            Component c;
            c.given = std::to_string(m.mixture.record_numbers[static_cast<std::size_t>(k)]);
            clear_record(c.record);
            if (find_record(m.mixture.record_numbers[static_cast<std::size_t>(k)], c.record) == 0) {
                std::fprintf(err, "quorvel: %s: the properties database has no record %s\n", mix.c_str(),
                             c.given.c_str());
                return 1;
            }
            c.have_record = true;
            c.method_component = natural_gas_component_of(c.record);
            // The file stores fractions; 0.25 becomes 25, so both sources share the percent scale
            // and the check of the sum.
            c.amount = m.mixture.mole_fractions[static_cast<std::size_t>(k)] * 100.0;
            gas.push_back(c);
        }
    } else {
        for (Component& c : gas) {
            // A key of the natural-gas components is tried first, then a name in the database, so
            // a word that is both counts as the key.
            const int k = natural_gas_component_by_key(c.given);
            clear_record(c.record);
            if (k >= 0) {
                c.method_component = k;
                // The cubic equations need the component's record.
                if (!natural_gas && find_record(natural_gas_components[static_cast<std::size_t>(k)].record_number, c.record) == 0) {
                    std::fprintf(err, "quorvel: the properties database has no record for %s\n", c.given.c_str());
                    return 1;
                }
                // With a natural-gas method a key needs no database record, and none is read.
                c.have_record = !natural_gas;
            } else if (find_record_named(c.given, c.record) != 0) {
                c.have_record = true;
                // May be -1 for a fluid outside the natural-gas set. The database equations do not
                // use it, and natural_gas_result refuses it.
                c.method_component = natural_gas_component_of(c.record);
            } else {
                return usage(err, "no component " + c.given + " (a key of the natural-gas components or a database name)");
            }
        }
    }
    double total = 0.0;
    for (std::size_t i = 0; i < gas.size(); ++i) {
        total += gas[i].amount;
        for (std::size_t j = 0; j < i; ++j) {
            // Two records are compared by number. If either is missing, as when one component came
            // by key and the other by name, the natural-gas index decides, and -1 never counts as
            // a match.
            const bool same = gas[i].have_record && gas[j].have_record
                                  ? gas[i].record.record_number == gas[j].record.record_number
                                  : gas[i].method_component >= 0 && gas[i].method_component == gas[j].method_component;
            if (same) return usage(err, "the component " + gas[i].given + " is given twice");
        }
    }
    // Guards the division by the total when every percent is 0.
    if (!(total > 0.0)) return usage(err, "the mole percents add up to 0");
    // Rounding keeps binary noise quiet: 99.9999999999 passes without a note, 99.99 gets one. The
    // note goes to err, so JSON on out stays intact, and the amounts themselves are scaled later.
    if (round_to(total, 6) != 100.0)
        std::fprintf(err, "quorvel gas: the mole percents add up to %.6g; normalised to 100\n", total);

    Result result;
    result.method = std::string(method->word);
    result.name = std::string(equation_of_state_name(method->code));
    // The natural-gas equations take K and kPa, so 527.67 degrees Rankine becomes 293.15 K; the
    // database equations keep Rankine and psia. For a gas from the command line mix is empty, and
    // the messages name no file.
    const int status = natural_gas ? natural_gas_result(method->code, gas, total, *temp_r / 1.8, *p_psia * kpa_per_psi,
                                                        result, err, mix)
                                   : database_result(method->code, gas, total, *temp_r, *p_psia, result, err, mix);
    if (status != 0) return status;
    print_result(result, json, out);
    return 0;
}
