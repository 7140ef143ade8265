// IAPWS-IF97 region 4, the saturation line (R7-97 Eqs. 30 and 31), and the
// boundary between regions 2 and 3 (R7-97 Eqs. 5 and 6).
#include <cmath>

#include "steam/if97.h"

namespace if97 {
namespace {
constexpr const auto& n = tables::region4;
}

// Saturation pressure, R7-97 Eq. 30: theta = T + n9 / (T - n10).
double psat(double T) {
    const double th = T + n[8] / (T - n[9]);
    const double a = th * th + n[0] * th + n[1];
    const double b = n[2] * th * th + n[3] * th + n[4];
    const double c = n[5] * th * th + n[6] * th + n[7];
    const double x = 2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c));
    const double x2 = x * x;
    return x2 * x2;
}

// Saturation temperature, R7-97 Eq. 31: beta = p^(1/4).
double Tsat(double p) {
    const double beta = std::sqrt(std::sqrt(p));
    const double b2 = beta * beta;
    const double e = b2 + n[2] * beta + n[5];
    const double f = n[0] * b2 + n[3] * beta + n[6];
    const double g = n[1] * b2 + n[4] * beta + n[7];
    const double d = 2.0 * g / (-f - std::sqrt(f * f - 4.0 * e * g));
    const double nd = n[9] + d;
    return 0.5 * (nd - std::sqrt(nd * nd - 4.0 * (n[8] + n[9] * d)));
}

// B23: pi = n1 + n2 theta + n3 theta^2 (R7-97 Eq. 5).
double b23_pressure(double T) {
    const auto& b = tables::b23;
    return b[0] + b[1] * T + b[2] * T * T;
}

// B23: theta = n4 + ((pi - n5) / n3)^(1/2) (R7-97 Eq. 6).
double b23_temperature(double p) {
    const auto& b = tables::b23;
    return b[3] + std::sqrt((p - b[4]) / b[2]);
}

}  // namespace if97
