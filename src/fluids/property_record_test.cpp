#include "fluids/property_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

#include "record/fixed_text.h"
#include "testing/scratch_dir.h"

namespace {

// The eight little-endian bytes of a double, built without the codec.
std::array<uint8_t, 8> le_bytes(double v) {
    std::array<uint8_t, 8> b{};
    auto u = std::bit_cast<uint64_t>(v);
    for (auto& byte : b) {
        byte = static_cast<uint8_t>(u & 0xFF);
        u >>= 8;
    }
    return b;
}

::testing::AssertionResult double_at(const uint8_t* rec, std::size_t pos, double expected) {
    if (std::memcmp(rec + pos, le_bytes(expected).data(), 8) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "byte " << pos << " does not hold " << expected;
}

// The generated database against the methane row of data/components.csv,
// byte by byte at the offsets of the stored layout.
TEST(PropertyFile, GeneratedFileHoldsMethaneAtItsOffsets) {
    const Bytes file = get_file(std::string(QUORVEL_BUILD_DATA_DIR) + "/property.dat");
    ASSERT_EQ(file.size(), 150 * property_record_size);
    const uint8_t* r = file.data() + 25 * property_record_size;  // record 26

    EXPECT_EQ(std::memcmp(r + 0, "METHANE", 8), 0);
    EXPECT_EQ(std::memcmp(r + 41, "CH4", 4), 0);
    const uint8_t words[] = {26, 0, 1, 0, 3, 0, 1, 0};  // number, vp eq., visc eq., class
    EXPECT_EQ(std::memcmp(r + 54, words, sizeof words), 0);
    struct At { std::size_t pos; double v; };
    constexpr At fields[] = {
        {62, 16.043},      {86, 190.4},        {94, 46},         {102, 99.2},       {118, 0.011},
        {126, 0},          {134, 19.25},       {142, 0.05213},   {150, 1.197e-05},  {158, -1.132e-08},
        {182, -6.00435},   {190, 1.1885},      {198, -0.83408},  {206, -1.22833},   {214, 91},
        {246, -8.7802392}, {254, 416.17124},   {262, 0.041283086}, {270, -0.00013676152},
        {566, 190.4},      {574, 0.0074},      {582, 0.09939},
    };
    for (const At& f : fields) EXPECT_TRUE(double_at(r, f.pos, f.v));
    // Interaction sets: 1 (Soave-Redlich-Kwong) at 374 and 3 (Redlich-Kwong)
    // at 502 hold the same values; methane is the reference member of group 5.
    constexpr double kij[] = {0.0973, 0.085, 0.0319, 0.01, 0.45, 1, 0.00295295, 0.00747722};
    for (std::size_t u = 0; u < 8; ++u) {
        EXPECT_TRUE(double_at(r, 374 + 8 * u, kij[u]));
        EXPECT_TRUE(double_at(r, 502 + 8 * u, kij[u]));
        EXPECT_TRUE(double_at(r, 310 + 8 * u, 0.0));
        EXPECT_TRUE(double_at(r, 438 + 8 * u, 0.0));
    }
    // Not-read fields are zero in a generated record.
    for (auto [pos, size] : {std::pair{70, 16}, {110, 8}, {166, 16}, {222, 24}, {278, 32}, {590, 48}})
        for (int i = 0; i < size; ++i) EXPECT_EQ(r[pos + i], 0) << pos + i;

    PropertyRecord rec;
    decode_property_record(rec, r);
    EXPECT_STREQ(rec.name, "METHANE");
    EXPECT_EQ(rec.record_number, 26);
    EXPECT_EQ(rec.hbt_vstar, 0.09939);
    EXPECT_EQ(rec.kij[1][5], 1.0);
}

TEST(PropertyRecordCodec, RoundTripKeepsEveryByte) {
    uint8_t in[property_record_size];
    // Every third byte 0, so both text slots hold a terminator and the bytes
    // after it (and every not-read byte) must survive.
    for (std::size_t i = 0; i < sizeof in; ++i) in[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(i * 11 + 5);
    PropertyRecord rec;
    decode_property_record(rec, in);
    uint8_t out[property_record_size] = {};
    encode_property_record(rec, out);
    EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

TEST(PropertyRecordCodec, UnterminatedTextsAreCutToTheirSlots) {
    uint8_t in[property_record_size] = {};
    std::memset(in, 'N', 54);  // name and formula slots full, no terminator
    PropertyRecord rec;
    decode_property_record(rec, in);
    EXPECT_EQ(text_of(rec.name).size(), 40u);
    EXPECT_EQ(text_of(rec.formula).size(), 12u);
}

TEST(PropertyRecordCodec, ClearAndInteractionSets) {
    PropertyRecord rec;
    rec.record_number = 7;
    rec.kij[3][2] = 0.5;
    rec.unread_590[0] = 9;
    EXPECT_EQ(kij_set(rec, 3), &rec.kij[3]);
    EXPECT_EQ(kij_set(rec, 0), &rec.kij[0]);
    EXPECT_EQ(kij_set(rec, 4), nullptr);   // the generalized BWR form reads none
    EXPECT_EQ(kij_set(rec, -1), nullptr);
    clear_record(rec);
    uint8_t out[property_record_size];
    std::memset(out, 0xAA, sizeof out);
    encode_property_record(rec, out);
    for (uint8_t b : out) ASSERT_EQ(b, 0);
}

}  // namespace
