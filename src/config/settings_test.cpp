/*
 * Checks the settings image against positions written out by hand, so that a change in the layout
 * table shows up even when encoding and decoding still agree with each other. Some tests encode
 * known settings and look at single texts, words and doubles; others start from raw bytes and
 * decode them. The global settings are shared between tests, so those that use them call
 * settings_defaults first.
 */
#include "config/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

#include "record/byte_codec.h"
#include "record/fixed_text.h"

namespace {

using Image = std::array<uint8_t, settings_image_size>;

Image encoded_defaults() {
    settings_defaults();
    Image out{};
    encode_settings(settings, out.data());
    return out;
}

// Reads up to the first NUL, so it suits only slots that hold one; otherwise it would run on into
// the next field.
std::string text_at(const Image& img, std::size_t pos) {
    return std::string(reinterpret_cast<const char*>(img.data() + pos));
}

TEST(SettingsImage, DefaultTextsAtTheirOffsets) {
    const Image img = encoded_defaults();
    struct Case {
        std::size_t pos;
        const char* text;
    };
    // A sum is the start of a row plus the slots before the text: 105 + 21 skips three 7-byte
    // labels to reach the CGS column. The printer strings are split after \x1b because a hex
    // escape takes in every hex digit that follows, and E is one.
    const Case cases[] = {
        {0, "scfh"}, {7, "N m3/h"}, {35, "ft3/h"}, {70, "lb/h"}, {105, "USBL/D"}, {105 + 21, "L3/h"},
        {140, "USgpm"}, {175 + 7, "kg/h"}, {210, "psig"}, {210 + 27, "kg/cm2-g"}, {255, "psia"},
        {255 + 27, "kg/cm2-a"}, {300, "in. WC"}, {300 + 14, "mBar-d"}, {335 + 21, "g/cm3"}, {370, "cPoise"},
        {370 + 30, "Poise"}, {420, "ENGLISH UNITS"}, {420 + 56, "CUSTOM UNITS"}, {490, "in."}, {490 + 4, "mm"},
        {510 + 12, "mm"}, {530, "ft/s"}, {530 + 7, "m/s"}, {565, "deg F"}, {565 + 21, "deg K"}, {593, "GAGE"},
        {602, "ABSOLUTE"}, {611, "NORMAL"}, {620, "ABSOLUTE"}, {629, "ENTER YOUR COMPANY NAME"},
        {660, "ADDRESS, CITY, STATE ZIP"}, {711, "PHONE (A/C) 333-3333  FAX (A/C) 444-4444"}, {762, ""},
        {929, ""}, {993, ""},
        {1057, "\x1b" "E" "\x1b" "&l2A" "\x1b" "&l0O" "\x1b" "(12U"}, {1057 + 31, "\x1b" "E"},
        {1057 + 62, "\x1b" "(s0p10h0s0b4099T"}, {1057 + 93, "\x1b" "&l1E"}, {1057 + 124, "\x1b" "&l66F"},
        {1057 + 155, "\x1b" "&l6D"}, {1057 + 186, "\x1b" "&k0S"}, {1057 + 217, "\x1b" "&d0D"},
        {1057 + 248, "\x1b" "&d@"},
        {1336, "\xda\xc2\xbf\xc3\xc5\xb4\xc0\xc1\xd9\xc4\xb3"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_at(img, c.pos), c.text) << "offset " << c.pos;
    // The CUSTOM column is empty.
    EXPECT_EQ(text_at(img, 28), "");
    // The absolute pressure labels have 9-byte slots, so the CUSTOM one lies 4 * 9 = 36 bytes in.
    EXPECT_EQ(text_at(img, 255 + 36), "");
    // The last of the 12 form character bytes, 1336 + 11, is the terminating zero.
    EXPECT_EQ(img[1347], 0);
}

TEST(SettingsImage, DefaultWordsAndRealsAtTheirOffsets) {
    const Image img = encoded_defaults();
    // 1388 to 1396 are the five temp_metric words: 0 for ENGLISH, 1 for the three metric systems
    // and 0 for CUSTOM.
    const std::pair<std::size_t, int> words[] = {
        {1348, 0x30}, {1350, 0x34}, {1352, 0x01}, {1354, 0x03}, {1356, 0x4E}, {1358, 0x1F}, {1360, 0x5F},
        {1362, 0x4F}, {1364, 0xCF}, {1366, 0}, {1368, 0}, {1378, 0}, {1388, 0}, {1390, 1}, {1392, 1},
        {1394, 1}, {1396, 0}, {1398, 0}, {1400, 0},
    };
    for (auto [pos, v] : words) EXPECT_EQ(load_i16(img.data() + pos), v) << "offset " << pos;
    // For q_dp and system 2 the position is 1402 + (7 * 5 + 2) * 8 = 1698.
    auto factor = [&](int q, int sys) { return load_f64(img.data() + 1402 + (q * 5 + sys) * 8); };
    EXPECT_EQ(factor(q_gas_vol_base, 0), 1.0);
    EXPECT_EQ(factor(q_liq_vol_base, 3), 0.006624469);
    EXPECT_EQ(factor(q_pressure, 3), 0.070306958);
    EXPECT_EQ(factor(q_dp, 2), 2.4864107);
    EXPECT_EQ(factor(q_viscosity, 3), 0.01);
    EXPECT_EQ(factor(q_velocity, 1), 3.2808399);  // factors: velocity before bore
    EXPECT_EQ(factor(q_bore, 1), 25.4);
    EXPECT_EQ(factor(q_pipe, 4), 1.0);
    EXPECT_EQ(load_f64(img.data() + 1922), 0.75);
    EXPECT_EQ(load_f64(img.data() + 1930), 0.25);
    EXPECT_EQ(load_f64(img.data() + 1938), 10.0);
}

TEST(SettingsImage, FieldsLandAtTheirOffsets) {
    settings_defaults();
    settings.unit_system = 3;
    settings.dp_unit_kind = 2;
    settings.network_install = 1;
    // The last element of its array, at 1378 + 4 * 2; writing at the end shows that the whole row
    // is stored in order.
    settings.temp_absolute[4] = 7;
    // A negative value shows that the word keeps its sign.
    settings.pressure_absolute[2] = -5;
    settings.unit_factor[q_pipe][4] = 2.5;
    settings.chars_per_inch = 12.0;
    // The lengths count the terminating NUL: 7 characters and 1 here.
    std::memcpy(settings.calc_number, "CALC-77", 8);
    std::memcpy(settings.net_file_dir, "/srv/share", 11);
    std::memcpy(settings.data_path, "/home/data", 11);
    std::memcpy(settings.unit_label[q_velocity][4], "fps", 4);
    Image img{};
    encode_settings(settings, img.data());
    EXPECT_EQ(load_i16(img.data() + 1398), 3);
    EXPECT_EQ(load_i16(img.data() + 1400), 2);
    EXPECT_EQ(load_i16(img.data() + 1366), 1);
    EXPECT_EQ(load_i16(img.data() + 1378 + 8), 7);
    EXPECT_EQ(load_i16(img.data() + 1368 + 4), -5);
    // The last factor, at 1914; its 8 bytes end at 1922, where the left margin begins.
    EXPECT_EQ(load_f64(img.data() + 1402 + (12 * 5 + 4) * 8), 2.5);
    EXPECT_EQ(load_f64(img.data() + 1938), 12.0);
    EXPECT_EQ(text_at(img, 913), "CALC-77");
    EXPECT_EQ(text_at(img, 993), "/srv/share");
    EXPECT_EQ(text_at(img, 929), "/home/data");
    // Velocity labels start at 530, after the pipe row, and the CUSTOM one follows four 7-byte
    // slots.
    EXPECT_EQ(text_at(img, 530 + 28), "fps");
}

TEST(SettingsImage, AnyImageSurvivesDecodeAndEncodeByteForByte) {
    // The fixed seed gives the same images on each run, so a failing round can be repeated.
    std::mt19937 rng(1946);
    for (int round = 0; round < 20; ++round) {
        Image in{};
        // Every third byte 0: each text slot holds a terminator, with bytes
        // after it as a foreign program may leave them.
        for (std::size_t i = 0; i < in.size(); ++i) in[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(rng());
        // The first label becomes "a" with its NUL at byte 1, leaving the bytes behind it to be
        // kept as they are.
        in[0] = 'a';
        in[1] = 0;
        Settings s;
        decode_settings(s, in.data());
        Image out{};
        // Filled with a value other than 0, so that a byte the encoder skipped does not pass for a
        // stored zero.
        out.fill(0xEE);
        encode_settings(s, out.data());
        // Compares bytes rather than decoded values, since random doubles may be NaN, which is
        // unequal even to itself.
        ASSERT_EQ(in, out) << "round " << round;
    }
}

TEST(SettingsImage, DecodeClearsTheTailsOfWiderMemorySlots) {
    Settings s;
    // Fills all 10 bytes in memory, 3 more than the image holds for this label.
    std::memset(s.unit_label[q_gas_vol_base][0], 'x', sizeof s.unit_label[0][0]);
    Image in{};
    in.fill('y');  // a 7-byte label slot without a NUL: cut to 6 characters
    decode_settings(s, in.data());
    EXPECT_EQ(text_of(s.unit_label[q_gas_vol_base][0]), "yyyyyy");
    // The same cut in a slot of equal size in memory and file: 31 bytes leave 30 characters.
    EXPECT_EQ(text_of(s.company_name), std::string(30, 'y'));
}

TEST(SettingsImage, LabelLengths) {
    // One less than each stored slot, in quantity order, so velocity (6) stands before bore and
    // pipe (3 each).
    const int expected[unit_quantities] = {6, 6, 6, 6, 6, 6, 8, 6, 6, 9, 6, 3, 3};
    for (int q = 0; q < unit_quantities; ++q) EXPECT_EQ(unit_label_max(q), expected[q]) << q;
}

}  // namespace
