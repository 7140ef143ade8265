// One record of the properties database "property.dat": the pure-component
// constants of one fluid, and its 638-byte stored form.
//
// Units are those of the correlations: K, bar, cm3/mol, debye, J/(mol K),
// litre/mol.  A numeric field that is exactly 0 means "not available".
// Bytes of the stored form that no field reads are kept as read, so a record
// is written back byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t property_record_size = 638;

// Interaction values of one component for one equation of state: a value of
// exactly 1.0 in slot u makes the component the reference member of group u;
// any other value in slot u is its interaction parameter with that member.
using KijSet = std::array<double, 8>;

// The stored form holds five interaction sets, one per equation-of-state code
// 0 to 4 (set m at byte 310 + 64 m).  Set 4 would lie over the liquid-density
// fields; the generalized Benedict-Webb-Rubin equation (code 4) never reads
// it, so only sets 0 to 3 are kept here.
inline constexpr int kij_sets_stored = 4;

struct PropertyRecord {
    char name[41] = {};
    char formula[13] = {};
    int16_t record_number = 0;
    int16_t vp_equation = 0;    // 0 none, 1 Wagner, 2 Frost-Kalkwarf-Thodos, 3 Antoine
    int16_t visc_equation = 0;  // 1 A T^B, 2 exp(A + B/T), 3 exp(A + B/T + C T + D T^2); 0 no data
    int16_t hbt_class = 0;      // compound class of the liquid-density correlation; 0 no data
    double mol_weight = 0;      // g/mol
    uint8_t unread_70[16] = {};
    double crit_temp = 0;       // K
    double crit_press = 0;      // bar
    double crit_vol = 0;        // cm3/mol
    uint8_t unread_110[8] = {};
    double acentric = 0;
    double dipole = 0;          // debye
    double cp_a = 0, cp_b = 0, cp_c = 0, cp_d = 0;  // Cp = A + B T + C T^2 + D T^3, J/(mol K)
    uint8_t unread_166[16] = {};
    double vp_a = 0, vp_b = 0, vp_c = 0, vp_d = 0;  // P in bar, T in K
    double vp_tmin = 0;         // K
    uint8_t unread_222[24] = {};
    double visc_a = 0, visc_b = 0, visc_c = 0, visc_d = 0;  // cP, T in K
    uint8_t unread_278[32] = {};
    std::array<KijSet, kij_sets_stored> kij = {};
    double hbt_crit_temp = 0;   // K
    double hbt_omega = 0;
    double hbt_vstar = 0;       // litre/mol
    uint8_t unread_590[48] = {};
};

// Sets every field (and every kept byte) to 0.
void clear_record(PropertyRecord& record);

// The stored form, little-endian.
void encode_property_record(const PropertyRecord& record, uint8_t* out);
// Reads a record from its stored form.  A text slot without a terminator gets
// one in its last byte; a number that is not finite reads as 0 (not
// available).
void decode_property_record(PropertyRecord& record, const uint8_t* in);

// The interaction set of an equation-of-state code (0 to 3), or nullptr for a
// code that has none here (4, the generalized Benedict-Webb-Rubin form, reads
// none; anything else is no code).
const KijSet* kij_set(const PropertyRecord& record, int eos_method);
