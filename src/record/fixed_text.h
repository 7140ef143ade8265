// Fixed-size texts: NUL-terminated CP437 byte strings held in char[N] slots of
// the stored record and settings layouts.  Every write goes through set_text,
// which truncates to N - 1 bytes and always terminates.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Copies src into dst, truncated to N - 1 bytes; the rest of the slot is zeroed.
template <std::size_t N>
void set_text(char (&dst)[N], std::string_view src) {
    static_assert(N > 0);
    std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
    std::memcpy(dst, src.data(), n);
    std::memset(dst + n, 0, N - n);
}

// The text of a slot up to its terminator; a slot without one yields all N bytes.
template <std::size_t N>
std::string_view text_of(const char (&src)[N]) {
    const void* nul = std::memchr(src, 0, N);
    return std::string_view(src, nul ? static_cast<const char*>(nul) - src : N);
}

// The same for a raw buffer of known capacity.
inline std::string_view text_of(const char* src, std::size_t capacity) {
    const void* nul = std::memchr(src, 0, capacity);
    return std::string_view(src, nul ? static_cast<const char*>(nul) - src : capacity);
}
