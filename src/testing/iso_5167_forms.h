// ISO 5167-2:2003 as the standard publishes it, in SI units, for tests that
// check the engine's own (inch) forms against it.  Header only.
#pragma once

#include <cmath>

// Reader-Harris/Gallagher equation (5.3.2.1); D in mm; taps 1 flange,
// 2 corner, 3 D and D/2 (the tap_style codes).
inline double iso_5167_2_coefficient(double b, double d_mm, double re, int taps) {
    double l1 = 0.0, l2 = 0.0;  // corner tappings
    if (taps == 1) l1 = l2 = 25.4 / d_mm;
    if (taps == 3) l1 = 1.0, l2 = 0.47;
    const double a = std::pow(19000.0 * b / re, 0.8);
    const double m2 = 2.0 * l2 / (1.0 - b);
    double c = 0.5961 + 0.0261 * b * b - 0.216 * std::pow(b, 8) + 0.000521 * std::pow(1e6 * b / re, 0.7) +
               (0.0188 + 0.0063 * a) * std::pow(b, 3.5) * std::pow(1e6 / re, 0.3) +
               (0.043 + 0.080 * std::exp(-10.0 * l1) - 0.123 * std::exp(-7.0 * l1)) * (1.0 - 0.11 * a) *
                   std::pow(b, 4) / (1.0 - std::pow(b, 4)) -
               0.031 * (m2 - 0.8 * std::pow(m2, 1.1)) * std::pow(b, 1.3);
    if (d_mm < 71.12) c += 0.011 * (0.75 - b) * (2.8 - d_mm / 25.4);
    return c;
}

// Expansibility (5.3.2.2) at the upstream tapping, from p1 and p2 in any one unit.
inline double iso_5167_2_expansibility(double b, double p1, double p2, double k) {
    return 1.0 - (0.351 + 0.256 * std::pow(b, 4) + 0.93 * std::pow(b, 8)) * (1.0 - std::pow(p2 / p1, 1.0 / k));
}

// ISO 5167-3:2003 nozzles, by nozzle meter_style: 1 long radius (5.2),
// 3 ISA 1932 (5.1), 4 Venturi nozzle (5.3).
inline double iso_5167_3_coefficient(int style, double b, double re) {
    if (style == 1) return 0.9965 - 0.00653 * std::pow(b, 0.5) * std::pow(1e6 / re, 0.5);
    if (style == 3)
        return 0.9900 - 0.2262 * std::pow(b, 4.1) - (0.00175 * b * b - 0.0033 * std::pow(b, 4.15)) * std::pow(1e6 / re, 1.15);
    return 0.9858 - 0.196 * std::pow(b, 4.5);
}

// ISO 5167-4:2003 classical Venturi tubes, by venturi meter_style: 1
// machined (5.5.3), 2 "as cast" (5.5.2), 3 rough-welded sheet iron (5.5.4).
inline double iso_5167_4_coefficient(int style) { return style == 1 ? 0.995 : style == 2 ? 0.984 : 0.985; }

// The isentropic expansibility of ISO 5167-3 and -4 at the upstream tapping,
// as printed, from p1 and p2 in any one unit (kappa above 1).
inline double iso_5167_isentropic_expansibility(double b, double p1, double p2, double k) {
    const double tau = p2 / p1;
    const double b4 = std::pow(b, 4);
    return std::sqrt(k * std::pow(tau, 2.0 / k) / (k - 1.0) * (1.0 - b4) / (1.0 - b4 * std::pow(tau, 2.0 / k)) *
                     (1.0 - std::pow(tau, (k - 1.0) / k)) / (1.0 - tau));
}
