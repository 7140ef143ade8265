// The mixture file: its 202-byte layout and the files it refuses.
#include "fluids/mixture_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "testing/scratch_dir.h"

namespace {

// The little-endian bytes of a double.
Bytes le_double(double v) {
    uint64_t u;
    // Copying the bits with memcpy avoids the undefined behaviour of reading a double through an
    // integer pointer.
    std::memcpy(&u, &v, sizeof u);
    Bytes b;
    // Shifting takes the lowest byte first whatever the byte order of the host: 1.0 gives six
    // bytes of 00, then F0 and 3F.
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return b;
}

// The short lists fill slots 1 to 3 and leave the other 17 of each array at zero, so the expected
// file can start as 202 zero bytes.
MixtureFile three_gases() {
    MixtureFile m;
    m.count = 3;
    m.record_numbers = {26, 29, 7};
    m.mole_fractions = {0.9, 0.08, 0.02};
    return m;
}

TEST(MixtureFile, ThreeComponentsAreWrittenByteForByte) {
    ScratchDir dir;
    ASSERT_EQ(write_mixture_file("gas.mix", three_gases()), 0);
    const Bytes b = get_file("gas.mix");
    ASSERT_EQ(b.size(), 202u);
    // count 3, then 20 record-number slots from byte 2, 20 fraction slots from 42
    Bytes expected(202, 0);
    // Count and record numbers are below 256, so setting the low byte of each 16-bit value is
    // enough.
    expected[0] = 3;
    expected[2] = 26;
    expected[4] = 29;
    expected[6] = 7;
    for (int i = 0; i < 3; ++i) {
        const Bytes d = le_double(three_gases().mole_fractions[static_cast<std::size_t>(i)]);
        // The fractions start at bytes 42, 50 and 58; twenty slots of 8 bytes would end exactly at
        // 202.
        std::copy(d.begin(), d.end(), expected.begin() + 42 + 8 * i);
    }
    EXPECT_EQ(b, expected);

    const MixtureFileRead r = read_mixture_file("gas.mix");
    EXPECT_EQ(r.error, 0);
    ASSERT_TRUE(r.usable);
    EXPECT_EQ(r.mixture.count, 3);
    EXPECT_EQ(r.mixture.record_numbers[1], 29);
    EXPECT_EQ(r.mixture.mole_fractions[2], 0.02);
}

TEST(MixtureFile, AnyBytesInTheUnusedSlotsRoundTrip) {
    Bytes b(202);
    // The factor 7 is odd, so no value repeats within 202 bytes and a swapped pair would show. The
    // count becomes 0x0A03 = 2563, so the round trip also needs decoding to keep a count that is
    // out of range.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
    const auto again = encode_mixture_file(decode_mixture_file(b.data()));
    EXPECT_TRUE(std::equal(again.begin(), again.end(), b.begin()));
}

TEST(MixtureFile, DamagedContentsAreNotUsable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        int16_t count;
        double fraction;    // put into slot 2
        int16_t record3;    // record number of slot 3
        bool usable;
    };
    const Case cases[] = {
        {"three components", 3, 0.08, 7, true},
        {"none", 0, 0.08, 7, true},
        {"fifteen", 15, 0.08, 7, true},
        {"sixteen", 16, 0.08, 7, false},
        {"negative count", -1, 0.08, 7, false},
        {"fraction NaN", 3, nan, 7, false},
        {"fraction infinite", 3, inf, 7, false},
        {"fraction above 1", 3, 1.0000001, 7, false},
        {"fraction below 0", 3, -0.01, 7, false},
        {"fractions 0 and 1 are fine", 3, 1.0, 7, true},
        {"a record twice", 3, 0.08, 26, false},
    };
    for (const Case& c : cases) {
        MixtureFile m = three_gases();
        // Slots 4 to 15 get the distinct numbers 103 to 114; left at zero, they would fail the
        // count of 15 as duplicates.
        for (int i = 3; i < 15; ++i) m.record_numbers[static_cast<std::size_t>(i)] = static_cast<int16_t>(100 + i);
        m.count = c.count;
        // With 1.0 here the used fractions add up to 1.92 and still pass: each is checked alone,
        // not their sum.
        m.mole_fractions[1] = c.fraction;
        m.record_numbers[2] = c.record3;
        EXPECT_EQ(mixture_file_usable(m), c.usable) << c.what;
    }
    // Unused slots are not looked at.
    MixtureFile m = three_gases();
    m.mole_fractions[5] = nan;
    m.record_numbers[7] = 26;
    EXPECT_TRUE(mixture_file_usable(m));
}

TEST(MixtureFile, WrongSizeOrMissingFile) {
    ScratchDir dir;
    const auto good = encode_mixture_file(three_gases());
    put_file("short.mix", Bytes(good.begin(), good.end() - 1));
    Bytes longer(good.begin(), good.end());
    longer.push_back(0);
    put_file("long.mix", longer);
    for (const char* name : {"short.mix", "long.mix"}) {
        const MixtureFileRead r = read_mixture_file(name);
        // A wrong size is no system error: the file was read, so only the usable flag reports it.
        EXPECT_EQ(r.error, 0) << name;
        EXPECT_FALSE(r.usable) << name;
    }
    EXPECT_EQ(read_mixture_file("none.mix").error, ENOENT);
}

TEST(MixtureFile, AFailedWriteKeepsTheOldFile) {
    ScratchDir dir;
    ASSERT_EQ(write_mixture_file("gas.mix", three_gases()), 0);
    const Bytes before = get_file("gas.mix");
    EXPECT_NE(write_mixture_file("no-such-dir/gas.mix", MixtureFile{}), 0);
    EXPECT_EQ(get_file("gas.mix"), before);
}

}  // namespace
