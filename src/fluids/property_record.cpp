/*
 * Converts a fluid's constants between PropertyRecord and the 638-byte stored form. A single
 * table, built at compile time, ties each stored position to a struct member; encoding and
 * decoding both use it, so a layout change is made in one place. Decoding then goes over the table
 * once more to replace doubles that are not finite.
 */
#include "fluids/property_record.h"

#include <cmath>
#include <cstring>

#include "record/byte_codec.h"

namespace {

using R = PropertyRecord;

constexpr std::size_t kij_values = kij_sets_stored * 8;
// 34 rows written out one by one plus 4 x 8 = 32 interaction values make 66. A row added below
// without raising the 34 writes past the array, which stops the compilation.
constexpr std::size_t layout_rows = 34 + kij_values;

// The stored layout in stored order: every byte of the 638 belongs to exactly
// one row; the rows of kind `bytes` are the fields that nothing reads.
constexpr std::array<FieldDesc, layout_rows> make_layout() {
    std::array<FieldDesc, layout_rows> t{};
    std::size_t n = 0;
    // Rows must be added in stored order, each position being the previous position plus its size:
    // name takes 0 to 40, so formula starts at 41.
    auto add = [&](std::size_t pos, FieldKind kind, std::size_t size, std::size_t member) {
        t[n++] = {static_cast<uint16_t>(pos), kind, static_cast<uint16_t>(size), member};
    };
    add(0, FieldKind::text, 41, offsetof(R, name));
    add(41, FieldKind::text, 13, offsetof(R, formula));
    add(54, FieldKind::i16, 2, offsetof(R, record_number));
    add(56, FieldKind::i16, 2, offsetof(R, vp_equation));
    add(58, FieldKind::i16, 2, offsetof(R, visc_equation));
    add(60, FieldKind::i16, 2, offsetof(R, hbt_class));
    add(62, FieldKind::f64, 8, offsetof(R, mol_weight));
    add(70, FieldKind::bytes, 16, offsetof(R, unread_70));
    add(86, FieldKind::f64, 8, offsetof(R, crit_temp));
    add(94, FieldKind::f64, 8, offsetof(R, crit_press));
    add(102, FieldKind::f64, 8, offsetof(R, crit_vol));
    add(110, FieldKind::bytes, 8, offsetof(R, unread_110));
    add(118, FieldKind::f64, 8, offsetof(R, acentric));
    add(126, FieldKind::f64, 8, offsetof(R, dipole));
    add(134, FieldKind::f64, 8, offsetof(R, cp_a));
    add(142, FieldKind::f64, 8, offsetof(R, cp_b));
    add(150, FieldKind::f64, 8, offsetof(R, cp_c));
    add(158, FieldKind::f64, 8, offsetof(R, cp_d));
    add(166, FieldKind::bytes, 16, offsetof(R, unread_166));
    add(182, FieldKind::f64, 8, offsetof(R, vp_a));
    add(190, FieldKind::f64, 8, offsetof(R, vp_b));
    add(198, FieldKind::f64, 8, offsetof(R, vp_c));
    add(206, FieldKind::f64, 8, offsetof(R, vp_d));
    add(214, FieldKind::f64, 8, offsetof(R, vp_tmin));
    add(222, FieldKind::bytes, 24, offsetof(R, unread_222));
    add(246, FieldKind::f64, 8, offsetof(R, visc_a));
    add(254, FieldKind::f64, 8, offsetof(R, visc_b));
    add(262, FieldKind::f64, 8, offsetof(R, visc_c));
    add(270, FieldKind::f64, 8, offsetof(R, visc_d));
    add(278, FieldKind::bytes, 32, offsetof(R, unread_278));
    // Interaction set m, slot u at 310 + 64 m + 8 u.
    for (std::size_t k = 0; k < kij_values; ++k)
        add(310 + 8 * k, FieldKind::f64, 8, offsetof(R, kij) + sizeof(double) * k);
    // The four kept sets end at 310 + 4 x 64 = 566, exactly where this field begins.
    add(566, FieldKind::f64, 8, offsetof(R, hbt_crit_temp));
    add(574, FieldKind::f64, 8, offsetof(R, hbt_omega));
    add(582, FieldKind::f64, 8, offsetof(R, hbt_vstar));
    add(590, FieldKind::bytes, 48, offsetof(R, unread_590));
    return t;
}

constexpr auto layout = make_layout();

// The loop above addresses kij as one flat run of 32 doubles, which needs nested arrays without
// padding.
static_assert(sizeof(PropertyRecord::kij) == kij_values * sizeof(double));
static_assert(layout_is_contiguous(layout));
static_assert(layout_size(layout) == property_record_size);

}  // namespace

// This also sets record_number to 0, so the next find_record has to read the file.
void clear_record(PropertyRecord& record) { record = PropertyRecord{}; }

// The buffer at out needs room for all 638 bytes.
void encode_property_record(const PropertyRecord& record, uint8_t* out) { encode_fields(&record, layout, out); }

void decode_property_record(PropertyRecord& record, const uint8_t* in) {
    decode_fields(&record, layout, in);
    // A constant that is no number (a damaged file) is as good as none: it
    // reads as 0, "not available", so no calculation takes it and no NaN
    // reaches the calculation record.
    auto* base = reinterpret_cast<unsigned char*>(&record);
    // Going by the table covers the interaction values too, and any f64 row added later.
    for (const FieldDesc& f : layout) {
        if (f.kind != FieldKind::f64) continue;
        double v;
        // The member offset counts within the struct, not the file: mol_weight is stored at byte
        // 62, but alignment usually moves it to 64 in memory.
        std::memcpy(&v, base + f.member, sizeof v);
        if (!std::isfinite(v)) {
            v = 0.0;
            std::memcpy(base + f.member, &v, sizeof v);
        }
    }
}

const KijSet* kij_set(const PropertyRecord& record, int eos_method) {
    // The negative test must come before the cast, which would turn -1 into a huge index. Code 3
    // gives the last set, code 4 gives nullptr.
    if (eos_method < 0 || eos_method >= kij_sets_stored) return nullptr;
    // The result points into the caller's record: it lives no longer than that record and shows
    // new values after another decode into it.
    return &record.kij[static_cast<std::size_t>(eos_method)];
}
