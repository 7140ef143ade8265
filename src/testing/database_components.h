// Test and benchmark support: fluids of the database generated in the build
// tree, as the component arrays of the property correlations and the
// equations of state (header only: the benchmarks link no test framework).
#pragma once

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fluids/equations_of_state.h"
#include "fluids/property_correlations.h"
#include "fluids/property_record.h"

// Record `number` of the database generated from data/components.csv, read
// directly from the build tree whatever the current directory holds; a
// cleared record when there is no such record.
inline PropertyRecord build_tree_record(int number) {
    PropertyRecord r;
    std::ifstream f(std::string(QUORVEL_BUILD_DATA_DIR) + "/property.dat", std::ios::binary);
    uint8_t bytes[property_record_size];
    if (number >= 1 && f.seekg(static_cast<std::streamoff>(number - 1) * property_record_size) &&
        f.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        decode_property_record(r, bytes);
    return r;
}

// Every per-component input of the routines, one entry per component in the
// order given.
struct DatabaseComponents {
    std::vector<double> x, mw, tc, pc, vc, omega, dipole;  // gases
    std::vector<KijSet> srk, rk;                           // interaction sets 1 and 3
    std::vector<int16_t> cls;                              // liquid density
    std::vector<double> vstar, omega_h, tc_h;
    std::vector<int16_t> visc_eq;                          // liquid viscosity
    std::vector<double> visc_a, visc_b, visc_c, visc_d;
    std::vector<double> pv_psia, tr;                       // set by at_temperature

    DatabaseComponents(std::initializer_list<std::pair<int, double>> components) {
        for (auto [number, fraction] : components) add(build_tree_record(number), fraction);
    }
    void add(const PropertyRecord& r, double fraction) {
        x.push_back(fraction);
        mw.push_back(r.mol_weight);
        tc.push_back(r.crit_temp);
        pc.push_back(r.crit_press);
        vc.push_back(r.crit_vol);
        omega.push_back(r.acentric);
        dipole.push_back(r.dipole);
        srk.push_back(*kij_set(r, eos_soave_redlich_kwong));
        rk.push_back(*kij_set(r, eos_redlich_kwong));
        cls.push_back(r.hbt_class);
        vstar.push_back(r.hbt_vstar);
        omega_h.push_back(r.hbt_omega);
        tc_h.push_back(r.hbt_crit_temp);
        visc_eq.push_back(r.visc_equation);
        visc_a.push_back(r.visc_a);
        visc_b.push_back(r.visc_b);
        visc_c.push_back(r.visc_c);
        visc_d.push_back(r.visc_d);
        records_.push_back(r);
        pv_psia.push_back(0.0);
        tr.push_back(0.0);
    }
    int count() const { return static_cast<int>(x.size()); }
    // Vapour pressures (psia, from each record's own equation) and reduced
    // temperatures at T (K), the liquid viscosity's inputs.
    DatabaseComponents& at_temperature(double T) {
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const PropertyRecord& r = records_[i];
            pv_psia[i] = 14.50377439 *
                         vapor_pressure(r.vp_equation, T, r.crit_press, r.crit_temp, r.vp_a, r.vp_b, r.vp_c, r.vp_d);
            tr[i] = T / r.crit_temp;
        }
        return *this;
    }

    double gas_viscosity_at(double T, double rho, int n = -1) const {
        return gas_viscosity(n < 0 ? count() : n, T, rho, x, mw, tc, vc, omega, dipole);
    }
    LiquidVolume liquid_volume_at(double T, double P, int n = -1) const {
        return liquid_molar_volume(n < 0 ? count() : n, T, P, x, pc, cls, vstar, omega_h, tc_h);
    }
    double liquid_viscosity_at(double T, double P, int n = -1) const {
        return liquid_viscosity(n < 0 ? count() : n, T, P, x, visc_eq, visc_a, visc_b, visc_c, visc_d, pv_psia, pc,
                                tr, omega);
    }
    double z(double T, double P, int code, int n = -1) const {
        return compressibility(code == eos_soave_redlich_kwong ? srk : rk, omega, tc, pc, T, P, code, x,
                               n < 0 ? count() : n);
    }

private:
    std::vector<PropertyRecord> records_;  // for their vapour-pressure equations
};
