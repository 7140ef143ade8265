// The mixture file codec: one table of 41 rows (count, 20 record numbers,
// 20 mole fractions), little-endian.
#include "fluids/mixture_file.h"

#include <cerrno>
#include <cmath>
#include <cstddef>

#include "platform/files.h"
#include "record/byte_codec.h"

namespace {

constexpr std::size_t row_count = 1 + 2 * mixture_file_slots;

// Pairs each field's byte position in the file (pos) with its offset in MixtureFile. The two are
// tracked separately because the file is packed while the struct may hold padding before the
// doubles.
constexpr std::array<FieldDesc, row_count> build_layout() {
    std::array<FieldDesc, row_count> rows{};
    std::size_t n = 0;
    uint16_t pos = 0;
    rows[n++] = FieldDesc{pos, FieldKind::i16, 2, offsetof(MixtureFile, count)};
    pos += 2;
    for (std::size_t i = 0; i < mixture_file_slots; ++i, pos += 2) {
        rows[n++] = FieldDesc{pos, FieldKind::i16, 2, offsetof(MixtureFile, record_numbers) + i * sizeof(int16_t)};
    }
    for (std::size_t i = 0; i < mixture_file_slots; ++i, pos += 8) {
        rows[n++] = FieldDesc{pos, FieldKind::f64, 8, offsetof(MixtureFile, mole_fractions) + i * sizeof(double)};
    }
    return rows;
}

constexpr std::array<FieldDesc, row_count> mixture_layout = build_layout();
static_assert(layout_is_contiguous(mixture_layout));
static_assert(layout_size(mixture_layout) == mixture_file_size);
// Row 21 is the first mole fraction, at 2 + 20 * 2 = 42; row 40 is the last, at 42 + 19 * 8 = 194,
// so the table ends at byte 202.
static_assert(mixture_layout[1].pos == 2 && mixture_layout[21].pos == 42 && mixture_layout[40].pos == 194);

}  // namespace

std::array<uint8_t, mixture_file_size> encode_mixture_file(const MixtureFile& m) {
    std::array<uint8_t, mixture_file_size> bytes{};
    encode_fields(&m, mixture_layout, bytes.data());
    return bytes;
}

MixtureFile decode_mixture_file(const uint8_t* bytes) {
    MixtureFile m;
    decode_fields(&m, mixture_layout, bytes);
    return m;
}

// Looks only at the first count slots; what lies beyond them is ignored, and a count of 0 passes.
bool mixture_file_usable(const MixtureFile& m) {
    // Must come first, since count bounds the indexing below.
    if (m.count < 0 || m.count > max_mixture_components) return false;
    for (int i = 0; i < m.count; ++i) {
        const double x = m.mole_fractions[static_cast<std::size_t>(i)];
        // The isfinite test is needed for NaN, which would pass both range comparisons.
        if (!std::isfinite(x) || x < 0.0 || x > 1.0) return false;
        // Comparing with earlier slots only covers each pair once; a repeated record number
        // rejects the mixture.
        for (int j = 0; j < i; ++j) {
            if (m.record_numbers[static_cast<std::size_t>(j)] == m.record_numbers[static_cast<std::size_t>(i)]) {
                return false;
            }
        }
    }
    return true;
}

MixtureFileRead read_mixture_file(const std::string& path) {
    MixtureFileRead r;
    off_t size = 0;
    const int raw = open_for_reading(path, size);
    if (raw < 0) {
        r.error = errno;
        return r;
    }
    FileDescriptor fd(raw);
    // A file of any other length is turned away before reading, without setting r.error.
    if (size != static_cast<off_t>(mixture_file_size)) return r;
    std::array<uint8_t, mixture_file_size> bytes{};
    if (const int err = read_exact(fd.fd, bytes.data(), bytes.size()); err != 0) {
        r.error = err;
        return r;
    }
    r.mixture = decode_mixture_file(bytes.data());
    // The decoded mixture is returned even when this is false, so callers need to test usable as
    // well as error.
    r.usable = mixture_file_usable(r.mixture);
    return r;
}

int write_mixture_file(const std::string& path, const MixtureFile& m) {
    const std::array<uint8_t, mixture_file_size> bytes = encode_mixture_file(m);
    return replace_file(path, bytes);
}
