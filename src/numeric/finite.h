// Finiteness of many values at once.
#pragma once

#include <bit>
#include <cstdint>

// True when x is neither an infinity nor a NaN: its exponent bits are not
// all ones.  An integer test, so that many of them run side by side.
inline bool finite_bits(double x) {
    constexpr uint64_t exponent = 0x7FF0000000000000u;
    return (std::bit_cast<uint64_t>(x) & exponent) != exponent;
}

// True when every value is a finite number.
template <typename... Values>
bool all_finite(Values... values) {
    return (finite_bits(values) & ...);
}
