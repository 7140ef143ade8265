/*
 * Moves values between an in-memory struct and its stored little-endian bytes, driven by a table
 * of field rows. Encoding and decoding walk the same rows in opposite directions, so one table
 * serves both. Neither checks buffer sizes: the caller supplies memory that covers each row.
 */
#include "record/byte_codec.h"

#include <bit>
#include <cstring>

double load_f64(const uint8_t* p) {
    uint64_t u = 0;
    // Starts at the highest byte, so the result does not depend on the host's byte order: 1.0 is
    // stored as six zero bytes, then F0 3F.
    for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
    return std::bit_cast<double>(u);
}

void store_f64(uint8_t* p, double v) {
    auto u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<uint8_t>(u & 0xFF);
        u >>= 8;
    }
}

void encode_fields(const void* obj, std::span<const FieldDesc> layout, uint8_t* out) {
    const auto* base = static_cast<const unsigned char*>(obj);
    for (const auto& f : layout) {
        const unsigned char* src = base + f.member;
        uint8_t* dst = out + f.pos;
        switch (f.kind) {
        case FieldKind::i16: {
            int16_t v;
            // Copied through a local because base is only a byte pointer; memcpy needs neither
            // alignment nor a typed access.
            std::memcpy(&v, src, sizeof v);
            store_i16(dst, v);
            break;
        }
        case FieldKind::f64: {
            double v;
            std::memcpy(&v, src, sizeof v);
            store_f64(dst, v);
            break;
        }
        // Here f.size sets the length on both sides, so the struct member must be at least that
        // long; the numeric kinds ignore it.
        case FieldKind::text:
        case FieldKind::bytes:
            std::memcpy(dst, src, f.size);
            break;
        }
    }
}

void decode_fields(void* obj, std::span<const FieldDesc> layout, const uint8_t* in) {
    auto* base = static_cast<unsigned char*>(obj);
    for (const auto& f : layout) {
        unsigned char* dst = base + f.member;
        const uint8_t* src = in + f.pos;
        switch (f.kind) {
        case FieldKind::i16: {
            int16_t v = load_i16(src);
            std::memcpy(dst, &v, sizeof v);
            break;
        }
        case FieldKind::f64: {
            double v = load_f64(src);
            std::memcpy(dst, &v, sizeof v);
            break;
        }
        case FieldKind::text:
            // Bytes after the terminator are kept as read.  A slot that holds
            // no terminator at all is damaged: its last byte becomes the
            // terminator, so no reader runs past the slot.
            std::memcpy(dst, src, f.size);
            if (f.size > 0 && std::memchr(dst, 0, f.size) == nullptr) dst[f.size - 1] = 0;
            break;
        case FieldKind::bytes:
            std::memcpy(dst, src, f.size);
            break;
        }
    }
}
