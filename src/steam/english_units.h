// The SI values of the English units that the steam and water code and the
// steam command convert between, from the exact definitions of the units:
// 1 lb = 0.45359237 kg, 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 lbf = 1 lb x
// 9.80665 m/s2, the International Table Btu (1 Btu/lb = 2.326 kJ/kg) and
// 1 deg R = 1/1.8 K.  Each value is the double nearest to its exact quotient.
#pragma once

namespace english_units {

inline constexpr double kg_m3_per_lb_ft3 = 16.018463373960138;   // 0.45359237 / 0.3048^3
inline constexpr double m3_kg_per_ft3_lb = 0.06242796057614461;  // 0.3048^3 / 0.45359237
inline constexpr double mpa_per_psi = 0.006894757293168361;      // 0.45359237 x 9.80665 / 0.0254^2 / 10^6
inline constexpr double kj_kg_per_btu_lb = 2.326;
inline constexpr double kj_kg_k_per_btu_lb_r = 4.1868;  // 2.326 x 1.8
inline constexpr double m_s_per_ft_s = 0.3048;
inline constexpr double rankine_per_kelvin = 1.8;
inline constexpr double cp_per_pa_s = 1000.0;
inline constexpr double pa_s_per_cp = 0.001;

}  // namespace english_units
