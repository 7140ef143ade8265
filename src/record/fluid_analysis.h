// The gas selection that filled the fluid data of the record: its equation
// of state and, for a mixture, each component with its mole fraction, for
// the calculation sheet.
//
// A working field beside the stored blocks: the 1890 bytes of a calculation
// file have no room for a composition (and the mixture file, 202 bytes, holds
// only the components and fractions), so a tag read from a file has no
// analysis.  It describes the record only while the fluid data are those the
// selection stored: any later change of them (typed fluid data, a steam
// screen, another file, other base conditions) leaves it out of date, and
// current_fluid_analysis no longer returns it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

inline constexpr int fluid_analysis_components = 21;

struct FluidAnalysis {
    int16_t eos_method = -1;  // the equation-of-state code; -1: no analysis
    int16_t count = 0;        // components listed (0 for a single gas)
    std::array<std::array<char, 41>, fluid_analysis_components> names{};
    std::array<double, fluid_analysis_components> mole_fractions{};
    // The fluid data as the selection stored them.
    struct Stored {
        std::array<char, 16> fluid_name{};
        int16_t flow_equation = 0;
        double base_prop = 0.0, flow_prop = 0.0, k_or_fp = 0.0, viscosity = 0.0, mw_or_vapor = 0.0;
        double flow_pressure = 0.0, flow_temp = 0.0, base_pressure = 0.0, base_temp = 0.0;
        bool operator==(const Stored&) const = default;
    } stored;
};

struct CalcRecord;

// Notes the selection just stored: the equation and, for a mixture, the
// components' names and mole fractions (at most 21, names cut to 40).
void remember_fluid_analysis(CalcRecord& rec, int eos_method, std::span<const std::string_view> names,
                             std::span<const double> mole_fractions);
// The analysis of the record's fluid data, or nullptr when there is none or
// the fluid data have changed since.
const FluidAnalysis* current_fluid_analysis(const CalcRecord& rec);
