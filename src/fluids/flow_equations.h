// The twelve flow equations: the heading of each and the kind of fluid
// description it uses.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// How an equation describes the fluid.
enum class FluidBasis : int16_t { pvt, density, sg };

struct FlowEquationInfo {
    std::string_view banner;  // heading of the Fluid Data window
    FluidBasis basis;
};

inline constexpr std::array<FlowEquationInfo, 12> flow_equations = {{
    {"GAS VOL-PVT-BASE", FluidBasis::pvt},
    {"GAS VOL-DENS-BASE", FluidBasis::density},
    {"GAS VOL-PVT-FLOW", FluidBasis::pvt},
    {"GAS VOL-DENS-FLOW", FluidBasis::density},
    {"VAPOR MASS-PVT", FluidBasis::pvt},
    {"VAPOR MASS-DENSITY", FluidBasis::density},
    {"LIQ VOL-SG-BASE", FluidBasis::sg},
    {"LIQ VOL-DENS-BASE", FluidBasis::density},
    {"LIQ VOL-SG-FLOW", FluidBasis::sg},
    {"LIQ VOL-DENS-FLOW", FluidBasis::density},
    {"LIQUID MASS-SG", FluidBasis::sg},
    {"LIQ MASS-DENSITY", FluidBasis::density},
}};

inline constexpr bool known_flow_equation(int eq) { return eq >= 0 && eq < 12; }
inline constexpr bool equation_uses(int eq, FluidBasis basis) {
    return known_flow_equation(eq) && flow_equations[static_cast<std::size_t>(eq)].basis == basis;
}
