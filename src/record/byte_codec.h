// Explicit little-endian codecs for the fixed binary layouts (calculation
// record blocks, settings image, property records, mixture files).
//
// A layout is a table of FieldDesc rows: the byte position in the stored form,
// the kind of value, its stored size, and where the value lives in the
// in-memory struct (offsetof of a standard-layout struct).  encode/decode walk
// the table; bytes of the stored form not covered by a row are left untouched
// in the output buffer, so callers that keep the original bytes write them
// back as they were read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class FieldKind : uint8_t { i16, f64, text, bytes };

struct FieldDesc {
    uint16_t pos;           // byte position in the stored form
    FieldKind kind;
    uint16_t size;          // stored size in bytes (2, 8 or the slot size)
    std::size_t member;     // offsetof the value in the in-memory struct
};

inline int16_t load_i16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
inline void store_i16(uint8_t* p, int16_t v) {
    auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}
double load_f64(const uint8_t* p);
void store_f64(uint8_t* p, double v);

// Writes the fields of obj into out (which holds at least the layout's size).
void encode_fields(const void* obj, std::span<const FieldDesc> layout, uint8_t* out);
// Reads the fields of obj from in.  A text slot without a terminator gets
// one in its last byte; every other byte is taken as stored.
void decode_fields(void* obj, std::span<const FieldDesc> layout, const uint8_t* in);
// The end of the last field: the stored size of a contiguous layout.
constexpr std::size_t layout_size(std::span<const FieldDesc> layout) {
    std::size_t end = 0;
    for (const auto& f : layout) end = f.pos + f.size > end ? f.pos + f.size : end;
    return end;
}
// True when the rows follow each other without gap or overlap from byte 0.
constexpr bool layout_is_contiguous(std::span<const FieldDesc> layout) {
    std::size_t next = 0;
    for (const auto& f : layout) {
        if (f.pos != next) return false;
        next = f.pos + f.size;
    }
    return true;
}
