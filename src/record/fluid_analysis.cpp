/*
 * Ties a gas selection to the fluid data it produced by keeping a copy of those data beside it. No
 * setter has to invalidate the analysis: each query takes a fresh copy from the record and
 * compares, so restoring the old values makes it current again.
 */
#include "record/fluid_analysis.h"

#include <algorithm>
#include <cstring>

#include "record/calculation_record.h"

namespace {

FluidAnalysis::Stored stored_of(const CalcRecord& r) {
    FluidAnalysis::Stored s;
    // Copies all 16 bytes, so bytes after the terminator count in the comparison too.
    std::memcpy(s.fluid_name.data(), r.fluid_name, s.fluid_name.size());
    s.flow_equation = r.flow_equation;
    s.base_prop = r.base_prop;
    s.flow_prop = r.flow_prop;
    s.k_or_fp = r.k_or_fp;
    s.viscosity = r.viscosity;
    s.mw_or_vapor = r.mw_or_vapor;
    s.flow_pressure = r.flow_pressure;
    s.flow_temp = r.flow_temp;
    s.base_pressure = r.base_pressure;
    s.base_temp = r.base_temp;
    return s;
}

}  // namespace

void remember_fluid_analysis(CalcRecord& rec, int eos_method, std::span<const std::string_view> names,
                             std::span<const double> mole_fractions) {
    FluidAnalysis& a = rec.fluid_analysis;
    // Zeroes every name, which supplies the terminator after at most 40 copied bytes.
    a = FluidAnalysis{};
    a.eos_method = static_cast<int16_t>(eos_method);
    const std::size_t n = std::min({names.size(), mole_fractions.size(), a.names.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t len = std::min(names[i].size(), a.names[i].size() - 1);
        std::memcpy(a.names[i].data(), names[i].data(), len);
        a.mole_fractions[i] = mole_fractions[i];
    }
    a.count = static_cast<int16_t>(n);
    // The caller must have stored the fluid data in rec before this copy is taken.
    a.stored = stored_of(rec);
}

const FluidAnalysis* current_fluid_analysis(const CalcRecord& rec) {
    const FluidAnalysis& a = rec.fluid_analysis;
    if (a.eos_method < 0 || !(a.stored == stored_of(rec))) return nullptr;
    return &a;
}
