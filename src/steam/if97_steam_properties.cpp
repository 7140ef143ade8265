// The steam screens' calculations by IAPWS-IF97 in the record's units.
#include "steam/if97_steam_properties.h"

#include <cmath>
#include <limits>

#include "steam/english_units.h"
#include "steam/if97.h"
#include "steam/ifc67_constants.h"

using namespace english_units;

namespace {

constexpr double water_mol_weight = ifc67::water_mol_weight;  // the molecular weight every steam screen stores

// Both directions use the same constant, so a round trip differs by rounding alone, which
// onto_ends relies on.
double mpa(double psia) { return psia * mpa_per_psi; }
double psia(double mpa) { return mpa / mpa_per_psi; }
double kelvin(double rankine) { return rankine / rankine_per_kelvin; }
double rankine(double kelvin) { return kelvin * rankine_per_kelvin; }

// An end of the saturation line given in English units comes back from the
// conversion a rounding error off (22.064 MPa as psia and back may land
// above pc): within a few rounding errors it is the end itself.
double onto_ends(double x, double low, double high) {
    // About 1.8e-15 relative, so near 22.064 MPa a value within roughly 4e-14 MPa becomes pc
    // itself. The tolerance scales with the end, so both ends must be positive. NaN fails both
    // comparisons and passes through unchanged.
    constexpr double close = 8.0 * std::numeric_limits<double>::epsilon();
    if (std::fabs(x - low) <= close * low) return low;
    if (std::fabs(x - high) <= close * high) return high;
    return x;
}
double saturation_pressure_of(double psia_value) { return onto_ends(mpa(psia_value), if97::psat_T_min, if97::pc); }
double saturation_temperature_of(double rankine_value) { return onto_ends(kelvin(rankine_value), if97::T_min, if97::Tc); }

SteamResult with_status(SteamStatus status) {
    SteamResult r;
    r.status = status;
    return r;
}

// The report of an iteration that found no density.
SteamError no_solution(double p, double t_rankine) {
    // The report gives the temperature in deg F, so the offset comes off the Rankine value; the
    // pressure stays in psia.
    return {"IF97 region 3 density (PIN,TIN)", p, t_rankine - ifc67::rankine_offset, 0};
}

// Call this only for a status other than ok: whatever is not out_of_range becomes library_error,
// and that alone carries a report. The caller passes the point that failed, so a base density
// without a root is reported at the base conditions, not the flowing ones.
SteamResult refused(const if97::StateResult& s, double p, double t_rankine) {
    SteamResult r = with_status(s.status == if97::Status::out_of_range ? SteamStatus::outside_range
                                                                       : SteamStatus::library_error);
    if (r.status == SteamStatus::library_error) r.error = no_solution(p, t_rankine);
    return r;
}

// Df, U and k of steam as every steam screen stores them.
SteamResult steam_values(const if97::StateResult& s, double p, double t_rankine) {
    if (s.status != if97::Status::ok) return refused(s, p, t_rankine);
    SteamResult r;
    // Pressure and temperature are stored as handed in, not read back from the state, so an
    // entered value returns without conversion rounding.
    r.values.flow_temp = t_rankine;
    r.values.flow_pressure = p;
    r.values.flow_prop = s.state.phase.rho / kg_m3_per_lb_ft3;
    r.values.viscosity = s.state.mu * cp_per_pa_s;
    r.values.k_or_fp = s.state.kappa;
    r.values.mw_or_vapor = water_mol_weight;
    return r;
}

}  // namespace

SteamResult if97_saturated_steam_at_pressure(SteamContext&, double p) {
    const double pm = saturation_pressure_of(p);
    // Written as a negated in-range test so that NaN is refused too. The ends have already been
    // pulled in, so the critical pressure entered in psia is accepted.
    if (!(pm >= if97::psat_T_min && pm <= if97::pc)) return with_status(SteamStatus::out_of_range);
    const if97::StateResult s = if97::saturated_at_p(pm, 1.0);
    return steam_values(s, p, rankine(s.state.phase.T));
}

SteamResult if97_saturated_steam_at_temperature(SteamContext&, double t_rankine) {
    const double T = saturation_temperature_of(t_rankine);
    if (!(T >= if97::T_min && T <= if97::Tc)) return with_status(SteamStatus::out_of_range);
    const if97::StateResult s = if97::saturated_at_T(T, 1.0);
    return steam_values(s, psia(s.state.phase.p), t_rankine);
}

SteamResult if97_superheated_steam(SteamContext&, double p, double t_rankine) {
    const double T = kelvin(t_rankine), pm = mpa(p);
    // This comes before psat so that temperatures below the formulation's range are turned away
    // before the saturation line is evaluated at them.
    if (if97::region_of(pm, T) == 0) return with_status(SteamStatus::outside_range);
    // Compared in psia, so that the saturation pressure as entered counts as vapour.
    if (T <= if97::Tc && p > psia(if97::psat(T))) return with_status(SteamStatus::liquid_state);
    return steam_values(if97::state_pT(pm, T, true), p, t_rankine);
}

SteamResult if97_compressed_water(SteamContext&, double p, double t_rankine, double base_p, double base_t_rankine) {
    const double T = kelvin(t_rankine), pm = mpa(p);
    if (if97::region_of(pm, T) == 0) return with_status(SteamStatus::outside_range);
    // The saturation pressure itself is accepted here, and by the superheated calculation as
    // vapour. Above Tc the first test decides, so psat is not evaluated where no saturation line
    // exists.
    if (T > if97::Tc || p < psia(if97::psat(T))) return with_status(SteamStatus::vapor_state);
    const if97::StateResult flowing = if97::state_pT(pm, T);
    if (flowing.status != if97::Status::ok) return refused(flowing, p, t_rankine);
    const if97::StateResult base = if97::liquid_pT(mpa(base_p), kelvin(base_t_rankine));
    if (base.status != if97::Status::ok) return refused(base, base_p, base_t_rankine);
    SteamResult r;
    r.values.flow_temp = t_rankine;
    r.values.flow_pressure = p;
    r.values.flow_prop = flowing.state.phase.rho / kg_m3_per_lb_ft3;
    r.values.base_prop = base.state.phase.rho / kg_m3_per_lb_ft3;
    r.values.k_or_fp = 1.0;
    r.values.viscosity = flowing.state.mu * cp_per_pa_s;
    // A liquid equation holds the liquid's vapour pressure here, as under
    // IFC-67: the saturation pressure at the flowing temperature, psia.
    r.values.mw_or_vapor = psia(if97::psat(T));
    return r;
}

SteamStateResult if97_steam_state(SteamContext&, const SteamStateRequest& q) {
    if97::StateResult s;
    // The two saturation requests pull their input onto the ends of the line, but no range is
    // checked here: the library's status decides below.
    switch (q.kind) {
    case SteamStateKind::pressure_temperature: s = if97::state_pT(mpa(q.p), kelvin(q.t)); break;
    case SteamStateKind::saturated_at_pressure: s = if97::saturated_at_p(saturation_pressure_of(q.p), q.quality); break;
    case SteamStateKind::saturated_at_temperature:
        s = if97::saturated_at_T(saturation_temperature_of(q.t), q.quality);
        break;
    }
    SteamStateResult r;
    if (s.status != if97::Status::ok) {
        // A range refusal is out_of_range for a saturation request and outside_range for a
        // pressure and temperature pair, as in the screen calculations above.
        const bool saturated = q.kind != SteamStateKind::pressure_temperature;
        r.status = s.status == if97::Status::no_solution ? SteamStatus::library_error
                   : saturated                           ? SteamStatus::out_of_range
                                                         : SteamStatus::outside_range;
        if (r.status == SteamStatus::library_error) r.error = no_solution(q.p, q.t);
        return r;
    }
    const if97::Properties& x = s.state.phase;
    SteamState& o = r.state;
    o.region = s.state.region;
    // Only pressure and temperature go back to English units; the rest is handed on in the
    // library's units. Both are read from the result because a saturation request needs just one
    // of them as input.
    o.p = psia(x.p);
    o.t = rankine(x.T);
    o.rho = x.rho;
    o.v = x.v;
    o.h = x.h;
    o.s = x.s;
    o.cp = x.cp;
    o.cv = x.cv;
    o.w = x.w;
    o.kappa = s.state.kappa;
    o.mu = s.state.mu;
    return r;
}
