// Polynomials held as coefficient tables, lowest power first.
#pragma once

#include <array>
#include <cstddef>

// a[0] + a[1] x + ... + a[N-1] x^(N-1) by Horner's rule.
template <std::size_t N>
constexpr double polynomial(const std::array<double, N>& a, double x) {
    double v = 0.0;
    for (std::size_t i = N; i-- > 0;) v = v * x + a[i];
    return v;
}
