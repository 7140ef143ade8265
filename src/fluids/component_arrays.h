// Component arrays of the property correlations and the equations of state:
// one value per component, components 0 to n - 1 in one order, n from 1 to
// 21 (the mixture table holds 15; a natural gas analysis up to the 21
// components of the natural-gas equations).  A single fluid is a mixture of
// one component with mole fraction 1.
#pragma once

#include <cmath>
#include <span>

inline constexpr int max_components = 21;

// True when n is a component count (1 to 21) and every array holds at least
// n values.
template <class... Arrays>
bool component_count_fits(int n, const Arrays&... arrays) {
    return n >= 1 && n <= max_components && ((static_cast<int>(arrays.size()) >= n) && ...);
}

// True when any of the first n values is exactly 0 (not available).
template <class T>
bool any_missing(int n, std::span<const T> values) {
    for (int i = 0; i < n; ++i)
        if (values[static_cast<std::size_t>(i)] == 0) return true;
    return false;
}

// The common "undetermined" result for a value that is not a finite number.
inline double finite_or_undetermined(double v) { return std::isfinite(v) ? v : -1.0; }
