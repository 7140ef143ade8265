// The gas and liquid property calculations of database fluids and mixtures.
#include "fluids/database_fluids.h"

#include <cmath>
#include <string_view>

#include "fluids/property_correlations.h"
#include "fluids/equations_of_state.h"
#include "fluids/flow_converters.h"
#include "fluids/flow_equations.h"
#include "fluids/natural_gas.h"
#include "record/fixed_text.h"
#include "numeric/rounding.h"

namespace {

// Longest part of a database name that name_single() puts into the record.
constexpr int fluid_name_shown = 15;

// Arrays of one constant per component, in table order, as the correlations
// take them.
struct ComponentArrays {
    int n = 0;
    std::array<double, max_table_components> x{}, mw{}, tc{}, pc{}, vc{}, omega{}, dipole{};
    std::array<KijSet, max_table_components> kij{};
    // liquid
    std::array<int16_t, max_table_components> hbt_class{}, visc_equation{};
    std::array<double, max_table_components> hbt_vstar{}, hbt_omega{}, hbt_tc{};
    std::array<double, max_table_components> visc_a{}, visc_b{}, visc_c{}, visc_d{};
    std::array<double, max_table_components> pv_flow{}, tr_flow{};
    // gas heat capacity
    std::array<double, max_table_components> cp_a{}, cp_b{}, cp_c{}, cp_d{};
};

// Flattens the table rows into one array per property, keeping the row order so that index k means
// the same component everywhere. The temperature is in kelvin and serves the reduced temperatures
// alone.
ComponentArrays arrays_of(const ComponentTable& t, double flow_temp_k) {
    ComponentArrays a;
    a.n = t.count;
    for (int i = 0; i < t.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const MixtureComponent& c = t[i];
        const PropertyRecord& r = c.record;
        a.x[k] = c.mole_fraction;
        a.mw[k] = r.mol_weight;
        a.tc[k] = r.crit_temp;
        a.pc[k] = r.crit_press;
        a.vc[k] = r.crit_vol;
        a.omega[k] = r.acentric;
        a.dipole[k] = r.dipole;
        a.kij[k] = c.kij;
        a.hbt_class[k] = r.hbt_class;
        a.visc_equation[k] = r.visc_equation;
        a.hbt_vstar[k] = r.hbt_vstar;
        a.hbt_omega[k] = r.hbt_omega;
        a.hbt_tc[k] = r.hbt_crit_temp;
        a.visc_a[k] = r.visc_a;
        a.visc_b[k] = r.visc_b;
        a.visc_c[k] = r.visc_c;
        a.visc_d[k] = r.visc_d;
        a.pv_flow[k] = c.pv_flow;
        // Reduced temperature: 300 K against a critical 200 K gives 1.5. A record without a
        // critical temperature gets 0 instead of a division by zero.
        a.tr_flow[k] = r.crit_temp != 0.0 ? flow_temp_k / r.crit_temp : 0.0;
        a.cp_a[k] = r.cp_a;
        a.cp_b[k] = r.cp_b;
        a.cp_c[k] = r.cp_c;
        a.cp_d[k] = r.cp_d;
    }
    return a;
}

double average(const ComponentArrays& a, const std::array<double, max_table_components>& v) {
    return mole_average(a.n, a.x, v);
}

// A property the correlations could not determine: negative (their -1), or
// not a number at all.
bool determined(double v) { return std::isfinite(v) && v >= 0.0; }
// Stricter than determined(): zero fails too, which matters where the value becomes a divisor, as
// Z and the molar volume do.
bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// ERROR #n; #20 to #23 show the vapour pressure against the base or flowing
// pressure (psia).
void raise(FluidResult& r, int number, std::initializer_list<double> values = {}) {
    r.messages.push_back(calc_error(number, values));
}

// One vapour pressure of the case table (psia).  `base` tells ERROR #30 from
// #31 and the gas mixture's silent base value of a component without an
// equation.
double vapor_pressure_case(const PropertyRecord& r, FluidKind kind, bool single, bool base,
                           double temp_r, FluidMessages& messages) {
    const double t = kelvin_of(temp_r);
    const double none = single ? no_saturation_psia : 0.0;
    if (t >= r.crit_temp) return none;
    if (r.vp_equation == 0) {
        if (kind == FluidKind::gas && single) return no_saturation_psia;
        if (kind == FluidKind::gas && base) return 0.0;
        // otherwise computed: the routine reports it undetermined
    } else if (kind == FluidKind::liquid && t <= r.vp_tmin) {
        return below_vp_range_psia;
    }
    const double p = vapor_pressure(r.vp_equation, t, r.crit_press, r.crit_temp, r.vp_a, r.vp_b, r.vp_c,
                                    r.vp_d) *
                     psia_per_bar;
    if (determined(p)) return p;
    messages.push_back(calc_error(base ? 30 : 31));
    return none;
}

// Z and the density (lb/ft3) at one condition; false when either is not
// determined.
bool gas_state(const ComponentArrays& a, int eos_code, double mw, double temp_r, double p_psia,
               double& z, double& rho) {
    const double t = kelvin_of(temp_r);
    const double p = bar_of(p_psia);
    z = compressibility(a.kij, a.omega, a.tc, a.pc, t, p, eos_code, a.x, a.n);
    // The density is computed only from a positive Z, since it divides by it. Otherwise -1 makes
    // the return value false; z and rho are written in either case, so a caller must clear them on
    // failure.
    rho = positive(z) ? eos_density(z, t, p, mw) / g_cm3_per_lb_ft3 : -1.0;
    return positive(z) && positive(rho);
}

// Mass density of the natural-gas equations (kg/m3) in lb/ft3.
constexpr double kg_m3_per_lb_ft3 = 16.01846337396;

void name_single(CalcRecord& rec, const ComponentTable& t) {
    const std::string_view name = text_of(t[0].record.name);
    set_text(rec.fluid_name, name.substr(0, fluid_name_shown));
}

}  // namespace

bool ComponentTable::holds(int record_number) const {
    for (int i = 0; i < count; ++i) {
        if ((*this)[i].record.record_number == record_number) return true;
    }
    return false;
}

// Moves the later rows down and keeps their order. With four rows, removing row 1 moves rows 2 and
// 3 to 1 and 2 and resets row 3. An index outside the used rows changes nothing.
void ComponentTable::remove(int k) {
    if (k < 0 || k >= count) return;
    for (int i = k; i + 1 < count; ++i) (*this)[i] = (*this)[i + 1];
    // Lowered first, so that count is then the index of the vacated last row.
    --count;
    (*this)[count] = MixtureComponent{};
}

double ComponentTable::mole_fraction_sum() const {
    double s = 0.0;
    for (int i = 0; i < count; ++i) s += (*this)[i].mole_fraction;
    return s;
}

bool fractions_complete(double sum) { return round_to(sum, 6) == 1.0; }

bool mole_fractions_complete(const ComponentTable& t) { return fractions_complete(t.mole_fraction_sum()); }

void set_component_record(MixtureComponent& c, const PropertyRecord& record, FluidKind kind, int eos_code) {
    c.record = record;
    c.method_component = natural_gas_component_of(record);
    c.kij = KijSet{};
    if (kind == FluidKind::gas) {
        if (const KijSet* set = kij_set(record, eos_code == 0 ? eos_redlich_kwong : eos_code)) c.kij = *set;
    }
}

FluidMessages natural_gas_refusal(const ComponentTable& t, int eos_code) {
    FluidMessages m;
    if (!is_natural_gas_method(eos_code)) return m;
    for (int i = 0; i < t.count; ++i) {
        if (t[i].method_component >= 0) continue;
        m.push_back(calc_error(38, {}, text_of(t[i].record.name)));
        break;
    }
    return m;
}

GasComposition natural_gas_composition(const ComponentTable& t) {
    GasComposition x{};
    for (int i = 0; i < t.count; ++i)
        if (t[i].method_component >= 0) x[static_cast<std::size_t>(t[i].method_component)] += t[i].mole_fraction;
    return x;
}

void component_vapor_pressures(MixtureComponent& c, FluidKind kind, bool single,
                               double base_temp, double flow_temp, FluidMessages& messages) {
    // Both values stay in the row, where table_vapor_pressure() reads them for mixtures. They
    // belong to the temperatures given here and must be computed again when those change.
    c.pv_base = vapor_pressure_case(c.record, kind, single, true, base_temp, messages);
    c.pv_flow = vapor_pressure_case(c.record, kind, single, false, flow_temp, messages);
}

double table_vapor_pressure(const ComponentTable& t, FluidKind kind, bool base, double temp) {
    if (t.count == 0) return no_saturation_psia;
    std::array<double, max_table_components> x{}, pv{}, tc{};
    for (int i = 0; i < t.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (kind == FluidKind::gas && t[i].record.vp_equation == 0) return no_saturation_psia;
        x[k] = t[i].mole_fraction;
        pv[k] = base ? t[i].pv_base : t[i].pv_flow;
        tc[k] = t[i].record.crit_temp;
    }
    if (kelvin_of(temp) >= mole_average(t.count, x, tc)) return no_saturation_psia;
    return mole_average(t.count, x, pv);
}

namespace {

// The first steps of both calculations: a mixture's mole fractions must sum
// to 1 (else ERROR #26 and false), then the base and flowing vapour
// pressures: a single component's computed now, a mixture's averaged from
// the values its components got in the table.
bool start_calculation(const CalcRecord& rec, ComponentTable& t, FluidKind kind, bool single, FluidResult& r) {
    if (!single && !mole_fractions_complete(t)) {
        // The caller gets this flag instead of ended, and the record is still unchanged at this
        // point.
        r.sum_refused = true;
        raise(r, 26);
        return false;
    }
    if (single) {
        // Recomputed from the record's temperatures, so a single fluid does not depend on values
        // left in its row.
        component_vapor_pressures(t[0], kind, true, rec.base_temp, rec.flow_temp, r.messages);
        r.pv_b = t[0].pv_base;
        r.pv_f = t[0].pv_flow;
    } else {
        r.pv_b = table_vapor_pressure(t, kind, true, rec.base_temp);
        r.pv_f = table_vapor_pressure(t, kind, false, rec.flow_temp);
    }
    return true;
}

}  // namespace

FluidResult gas_properties(CalcRecord& rec, ComponentTable& t, int eos_code, bool single) {
    FluidResult r;
    const bool natural_gas = is_natural_gas_method(eos_code);
    if (natural_gas) {
        r.messages = natural_gas_refusal(t, eos_code);
        if (!r.messages.empty()) {
            r.refused = true;
            r.ended = true;
            return r;
        }
    }
    if (!start_calculation(rec, t, FluidKind::gas, single, r)) return r;
    if (single && rec.flow_pressure >= r.pv_f) {
        raise(r, 21, {r.pv_f, rec.flow_pressure});
        r.ended = true;
        return r;
    }

    const ComponentArrays a = arrays_of(t, kelvin_of(rec.flow_temp));
    const GasComposition x = natural_gas ? natural_gas_composition(t) : GasComposition{};
    const NaturalGasEquation equation = natural_gas ? natural_gas_equation(eos_code, x) : NaturalGasEquation{};
    const double mw = natural_gas ? natural_gas_molar_mass(equation) : average(a, a.mw);
    rec.mw_or_vapor = mw;
    if (single) name_single(rec, t);

    // Every Z, density, k and U set to 0: the properties could not be
    // determined (ERROR #27, or #39 from a natural-gas equation).
    auto undetermined = [&](int number, std::string text = {}) {
        r.messages.push_back(calc_error(number, {}, text));
        r.zb = r.zf = r.rho_b = r.rho_f = 0.0;
        rec.k_or_fp = 0.0;
        rec.viscosity = 0.0;
        r.ended = true;
        r.base_available = false;
        return r;
    };
    // One condition: Z and the density (lb/ft3); for a natural-gas equation
    // also its state, whose range is noted for the warning.
    std::string state_warning;
    double kappa_f = 0.0;
    auto state_at = [&](double temp_r, double p_psia, bool flowing, double& z, double& rho) -> bool {
        if (!natural_gas) return gas_state(a, eos_code, mw, temp_r, p_psia, z, rho);
        const double t_k = kelvin_of(temp_r), p_kpa = p_psia * kpa_per_psi;
        const GasState st = natural_gas_state(equation, t_k, p_kpa);
        if (!st.physical()) return false;
        z = st.z;
        rho = st.mass_density() / kg_m3_per_lb_ft3;
        if (flowing) kappa_f = st.kappa;
        if (state_warning.empty()) state_warning = state_range_text(eos_code, t_k, p_kpa);
        return true;
    };
    auto failure = [&](bool flowing) {
        if (!natural_gas) return undetermined(27);
        return undetermined(39, std::string(natural_gas_short_name(eos_code)) +
                                    (flowing ? " at the flowing conditions" : " at the base conditions"));
    };

    if (rec.base_pressure < r.pv_b) {
        if (!state_at(rec.base_temp, rec.base_pressure, false, r.zb, r.rho_b)) return failure(false);
        r.base_available = true;
    } else {
        raise(r, 20, {r.pv_b, rec.base_pressure});
        r.zb = r.rho_b = 0.0;
    }

    if (!single && rec.flow_pressure >= r.pv_f) {
        raise(r, 21, {r.pv_f, rec.flow_pressure});
        r.ended = true;
        return r;
    }
    if (!state_at(rec.flow_temp, rec.flow_pressure, true, r.zf, r.rho_f)) return failure(true);

    const double t_f = kelvin_of(rec.flow_temp);
    if (natural_gas) {
        // The isentropic exponent of the equation, which the expansibility needs.
        rec.k_or_fp = kappa_f;
    } else {
        // Ideal-gas heat capacity of the mixture from the mole-averaged
        // coefficients, and k = Cp / Cv at the flowing temperature.
        const double cp = ideal_gas_cp(t_f, average(a, a.cp_a), average(a, a.cp_b), average(a, a.cp_c),
                                       average(a, a.cp_d), mw);
        rec.k_or_fp = heat_capacity_ratio(cp, mw);
    }
    // Dense-gas viscosity (Chung et al. 1988) at the flowing density in g/cm3.
    rec.viscosity = gas_viscosity(a.n, t_f, r.rho_f / lb_ft3_per_g_cm3, a.x, a.mw, a.tc, a.vc, a.omega, a.dipole);
    if (!single) set_text(rec.fluid_name, "GAS/VAPOR MIX");
    if (!determined(rec.viscosity)) {
        raise(r, 28);
        rec.viscosity = 0.0;
    }
    if (!determined(rec.k_or_fp)) {
        raise(r, 29);
        rec.k_or_fp = 0.0;
    }
    // The normal range of the equation: once for the composition, once for
    // the state (base or flowing, whichever is outside first).
    if (natural_gas) {
        if (std::string text = composition_range_text(eos_code, x); !text.empty())
            r.messages.push_back(calc_warning(27, {}, text));
        if (!state_warning.empty()) r.messages.push_back(calc_warning(27, {}, state_warning));
    }
    return r;
}

FluidResult liquid_properties(CalcRecord& rec, ComponentTable& t, bool single) {
    FluidResult r;
    if (!start_calculation(rec, t, FluidKind::liquid, single, r)) return r;
    const double t_f = kelvin_of(rec.flow_temp);
    const ComponentArrays a = arrays_of(t, t_f);
    const double mw = average(a, a.mw);
    // The liquid equations hold the vapour pressure in this field (the
    // critical-drop calculation reads it); with the saturated-liquid
    // correction on it holds the user's vapour density instead.
    if (rec.use_sat_liquid == 0) rec.mw_or_vapor = r.pv_f;
    if (single) name_single(rec, t);

    if (!single && (r.pv_b == 0.0 || r.pv_f == 0.0)) {
        raise(r, 27);
        r.ended = true;
        return r;
    }

    const double water = water_density_60f();
    // Hankinson-Brobst-Thomson (COSTALD) molar volume, cm3/mol.
    auto molar_volume = [&](double temp_r, double p_psia, bool& warned) {
        const LiquidVolume v = liquid_molar_volume(a.n, kelvin_of(temp_r), bar_of(p_psia), a.x, a.pc, a.hbt_class,
                                                   a.hbt_vstar, a.hbt_omega, a.hbt_tc);
        warned = v.outside_range;
        return v.volume;
    };
    auto warn_range = [&](bool warned) {
        if (warned) r.messages.push_back(calc_warning(25));
    };

    auto flowing = [&]() -> bool {
        if (rec.flow_pressure <= r.pv_f) {
            raise(r, 23, {r.pv_f, rec.flow_pressure});
            r.ended = true;
            return false;
        }
        bool warned = false;
        const double v = molar_volume(rec.flow_temp, rec.flow_pressure, warned);
        warn_range(warned);
        if (!std::isfinite(v) || v < 0.0 || (!single && v == 0.0)) {
            raise(r, 27);
            r.rho_f = r.sg_f = 0.0;
            rec.viscosity = 0.0;
            r.ended = true;
            return false;
        }
        if (v == 0.0) {
            // Outside the correlation's temperature range: no flowing density,
            // and no viscosity of this fluid either.
            r.rho_f = r.sg_f = 0.0;
            rec.viscosity = 0.0;
            return true;
        }
        r.rho_f = mw / v * lb_ft3_per_g_cm3;
        r.sg_f = r.rho_f / water;
        // Saturated-liquid viscosity of each component, corrected for
        // pressure by the method of Lucas, mole-averaged.
        rec.viscosity = liquid_viscosity(a.n, t_f, bar_of(rec.flow_pressure), a.x, a.visc_equation, a.visc_a,
                                         a.visc_b, a.visc_c, a.visc_d, a.pv_flow, a.pc, a.tr_flow, a.omega);
        if (!determined(rec.viscosity)) {
            raise(r, 28);
            rec.viscosity = 0.0;
        }
        return true;
    };

    auto base = [&]() -> bool {
        if (rec.base_pressure <= r.pv_b) {
            raise(r, 22, {r.pv_b, rec.base_pressure});
            return true;
        }
        bool warned = false;
        const double v = molar_volume(rec.base_temp, rec.base_pressure, warned);
        warn_range(warned);
        if (positive(v) && positive(mw)) {
            r.rho_b = mw / v * lb_ft3_per_g_cm3;
            r.sg_b = r.rho_b / water;
            r.base_available = true;
            return true;
        }
        if (!single) return true;
        raise(r, 27);
        r.rho_b = r.sg_b = 0.0;
        rec.viscosity = 0.0;
        r.ended = true;
        return false;
    };

    if (single) {
        if (base()) flowing();
    } else {
        if (flowing()) base();
    }
    if (r.ended) {
        r.base_available = false;
        return r;
    }
    if (!single) set_text(rec.fluid_name, "LIQUID MIX");
    return r;
}

void set_selected_flow_equation(CalcRecord& rec, int code) {
    // Flow rates entered for one category have no meaning in another, so they are cleared; a
    // change within the category keeps them.
    if (flow_category(code) != flow_category(rec.flow_equation)) {
        rec.flow_max = 0.0;
        rec.flow_norm = 0.0;
    }
    // Under a gas equation k_or_fp holds k, which says nothing about the
    // liquid compressibility factor Fp: it starts at 1.0, as in fluid entry.
    if (is_liquid_equation(code) && is_gas_equation(rec.flow_equation)) rec.k_or_fp = 1.0;
    // Assigned after the tests above, which compare the new code with the old one still in the
    // record.
    rec.flow_equation = static_cast<int16_t>(code);
    rec.use_quality = 0;
    rec.use_water_vapor = 0;
}

// The flow equation in the record decides which pair is stored, so it must be selected before this
// call. Gas equations take Z or density, liquid equations specific gravity or density.
void store_fluid_properties(CalcRecord& rec, const FluidResult& r) {
    // Zero stands for not available. A gas whose base condition was refused thus stores base_prop
    // 0 beside a usable flow_prop.
    auto base_or_zero = [&](double v) { return r.base_available && v > 0.0 ? v : 0.0; };
    auto flow_or_zero = [](double v) { return v > 0.0 ? v : 0.0; };
    switch (rec.flow_equation) {
    case eq_gas_vol_pvt_base:
    case eq_gas_vol_pvt_flow:
    case eq_vapor_mass_pvt:
        rec.base_prop = base_or_zero(r.zb);
        rec.flow_prop = flow_or_zero(r.zf);
        break;
    case eq_gas_vol_dens_base:
    case eq_gas_vol_dens_flow:
    case eq_vapor_mass_density:
        rec.base_prop = base_or_zero(r.rho_b);
        rec.flow_prop = flow_or_zero(r.rho_f);
        break;
    case eq_liq_vol_sg_base:
    case eq_liq_vol_sg_flow:
    case eq_liquid_mass_sg:
        // The flag is needed because sg_b has no positive test of its own here; the flowing value
        // was already set to 0 where the volume was outside the range.
        rec.base_prop = r.base_available ? r.sg_b : 0.0;
        rec.flow_prop = r.sg_f;
        break;
    case eq_liq_vol_dens_base:
    case eq_liq_vol_dens_flow:
    case eq_liq_mass_density:
        rec.base_prop = r.base_available ? r.rho_b : 0.0;
        rec.flow_prop = r.rho_f;
        break;
    // Other equations leave both properties as they were.
    default:
        break;
    }
}
