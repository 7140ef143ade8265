// Values as the printed sheets show them: every record value converted to
// the current unit system, with its label.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The text of a code in a table of texts for the codes first, first + 1, ...;
// an empty text for a code outside it.
template <std::size_t N>
constexpr const char* text_of_code(const std::array<const char*, N>& table, int code, int first) {
    const int i = code - first;
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : "";
}

// The flow quantity of the record's flow equation (its unit row), and its
// symbol: Q (volume at base conditions), q (volume at flowing conditions)
// or W (mass).  An equation outside 0..11 has the symbol Q.
int sheet_flow_quantity();
char flow_symbol();
// A flow of the record in the shown unit.
double shown_flow(double internal);
std::string flow_label();

// Fluid pressures: gauge or absolute by the pressure system, then the
// factor; the label of the pressure system.
double shown_pressure(double psia);
std::string pressure_label();
// Base, atmospheric and vapour pressures: absolute, with the absolute label.
double shown_abs_pressure(double psia);
// Temperatures on the current scale.
double shown_temp(double rankine);
// The d/p reference temperature on the normal scale and its label.
double shown_dp_ref_temp();
const char* normal_temp_label();
// Bore-dimension and pipe-dimension lengths.
double shown_bore(double inches);
std::string bore_label();
double shown_pipe(double inches);
std::string pipe_label();
double shown_density(double lb_ft3);
std::string density_label();
double shown_dp(double inches_wc);
std::string dp_label();

// '1' for pressure taken at the upstream tap, '2' downstream.
char tap_digit();
// "UPSTREAM" or "DOWNSTREAM".
const char* tap_location_text();
// The largest downstream pressure of a critical drop, Pf x Ftp x r, shown
// on the current pressure basis.
double shown_max_downstream_pressure();
// "GAS-VOLUME-PVT-BASE" ... "LIQUID-MASS-DENSITY-FLOWING"; empty for an
// equation outside 0..11.
const char* flow_equation_text();
// The material name of a code (short form 1 or long form 2) as a string.
std::string material_text(int code, int form);
