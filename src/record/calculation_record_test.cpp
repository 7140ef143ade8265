/*
 * Checks that the two stored blocks keep their byte layout and survive a decode and encode
 * unchanged, that the resets clear or keep the right fields, and that fixed texts are cut and
 * terminated. The codec tests build their own record, while the reset tests work on the global
 * calc_record and call record_new_defaults first, so that none depends on what another left there.
 */
#include "record/calculation_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "record/byte_codec.h"
#include "record/fixed_text.h"

namespace {

// The offsets are sums of the slot sizes before a field: schedule follows 2 + 13 + 27 + 19 + 16 +
// 31 + 31 = 139 bytes, with no padding. The last real of each block ends it: 546 + 8 = 554 and
// 1328 + 8 = 1336. A shifted field would make existing calculation files unreadable.
TEST(CalcRecordCodec, FieldOffsetsInStoredBlocks) {
    CalcRecord rec{};
    set_text(rec.schedule, "XXS");
    rec.atm_pressure = 14.7;
    // Two different bytes show the order: the low byte 0x02 is stored first.
    rec.meter_type = 0x0102;
    set_text(rec.ds_note4, "NOTE FOUR");
    rec.ds_max_temp = -1.5;
    auto a = encode_block_a(rec);
    auto b = encode_block_b(rec);
    EXPECT_EQ(std::memcmp(a.data() + 139, "XXS\0", 4), 0);
    EXPECT_EQ(load_f64(a.data() + 546), 14.7);
    EXPECT_EQ(a[204], 0x02);
    EXPECT_EQ(a[205], 0x01);
    EXPECT_EQ(std::memcmp(b.data() + 1250, "NOTE FOUR", 10), 0);
    EXPECT_EQ(load_f64(b.data() + 1328), -1.5);
}

TEST(CalcRecordCodec, RoundTripKeepsEveryByte) {
    std::array<uint8_t, block_a_size> a{};
    std::array<uint8_t, block_b_size> b{};
    // Every third byte 0, so each text slot (3 bytes or more) holds a
    // terminator and the bytes after it must survive.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(i * 7 + 3);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(i * 13 + 1);
    CalcRecord rec{};
    decode_block_a(rec, a.data());
    decode_block_b(rec, b.data());
    // Compared as bytes, because the pattern may decode to reals for which == would not prove the
    // same bits.
    EXPECT_EQ(encode_block_a(rec), a);
    EXPECT_EQ(encode_block_b(rec), b);
}

TEST(CalcRecordCodec, UnterminatedTextIsCutToItsSlot) {
    std::array<uint8_t, block_a_size> a{};
    // The tag starts at byte 2, after the 16-bit calculated field. Decoding gives up the 13th
    // character for the terminator, so 12 remain.
    std::memset(a.data() + 2, 'T', 13);  // tag slot full, no terminator
    CalcRecord rec{};
    decode_block_a(rec, a.data());
    EXPECT_EQ(text_of(rec.tag), "TTTTTTTTTTTT");
    EXPECT_EQ(rec.tag[12], 0);
}

TEST(CalcRecordResets, NewDefaultsAndFluidReset) {
    record_new_defaults();
    CalcRecord& r = calc_record;
    EXPECT_STREQ(r.schedule, "STD");
    EXPECT_EQ(r.meter_mat, 2);
    EXPECT_EQ(r.pipe_mat, 1);
    EXPECT_EQ(r.base_pressure, 14.69595);
    EXPECT_EQ(r.base_temp, 519.67);
    EXPECT_EQ(r.dp_ref_temp, 527.67);
    EXPECT_EQ(r.atm_pressure, 14.696);
    EXPECT_EQ(r.fad, 1.0);
    EXPECT_STREQ(r.ds_element_mat, "300+ SS");
    EXPECT_STREQ(r.ds_pipe_mat, "CARBON STEEL");
    EXPECT_EQ(r.ds_reserved, 1);

    // Fluid inputs, a switch and a factor are moved off their reset values; tag and pipe size
    // stand for the fields a fluid reset must leave alone.
    r.flow_temp = 600;
    r.use_manometer = 1;
    r.f_drain = 1.01;
    r.tag[0] = 'T';
    r.nominal_pipe_dia = 4;
    reset_fluid(calc_record);
    EXPECT_EQ(r.flow_temp, 0.0);
    EXPECT_EQ(r.use_manometer, 0);
    // The four correction factors return to the neutral 1, but fad and fapd go to 0, although a
    // new record starts with fad 1.
    EXPECT_EQ(r.f_drain, 1.0);
    EXPECT_EQ(r.f_water_vapor, 1.0);
    EXPECT_EQ(r.f_sat_quality, 1.0);
    EXPECT_EQ(r.f_manometer, 1.0);
    EXPECT_EQ(r.fad, 0.0);
    EXPECT_EQ(r.fapd, 0.0);
    EXPECT_EQ(r.tag[0], 'T');
    EXPECT_EQ(r.nominal_pipe_dia, 4.0);
}

// What a calculation solves for is a result and is cleared, while the other quantities are its
// inputs and stay: the bore for types 0 and 3, the flows for 1 and 4, the differential pressures
// for 2. Beta goes in each case.
TEST(CalcRecordResets, ResultResetClearsTheSolvedQuantity) {
    struct Case {
        int16_t calc_type;
        bool bore_kept, flows_kept, dps_kept;
    } cases[] = {{0, false, true, true}, {1, true, false, true}, {2, true, true, false},
                 {3, false, true, true}, {4, true, false, true}};
    for (const auto& c : cases) {
        record_new_defaults();
        CalcRecord& r = calc_record;
        r.calc_type = c.calc_type;
        r.bore = 1;
        r.flow_max = r.flow_norm = 2;
        r.dp_max = r.dp_norm = 3;
        r.beta = 0.5;
        reset_results(r);
        EXPECT_EQ(r.bore != 0, c.bore_kept) << c.calc_type;
        EXPECT_EQ(r.flow_max != 0 && r.flow_norm != 0, c.flows_kept) << c.calc_type;
        EXPECT_EQ(r.dp_max != 0 && r.dp_norm != 0, c.dps_kept) << c.calc_type;
        EXPECT_EQ(r.beta, 0.0);
    }
}

TEST(CalcRecordResets, GivenCoefficientSurvivesBothResets) {
    // Types 6 and 10 carry an entered coefficient, 11 and 12 the fixed one of
    // the plate; the computed coefficient of every other meter is cleared.
    struct Case {
        int16_t meter_type;
        bool kept;
    } cases[] = {{1, false}, {2, false}, {5, false}, {6, true}, {7, false},
                 {9, false}, {10, true}, {11, true}, {12, true}};
    for (const auto& c : cases) {
        for (void (*reset)(CalcRecord&) : {reset_results, reset_fluid}) {
            record_new_defaults();
            calc_record.meter_type = c.meter_type;
            calc_record.disch_coef = 0.61;
            reset(calc_record);
            EXPECT_EQ(calc_record.disch_coef, c.kept ? 0.61 : 0.0) << c.meter_type;
        }
    }
}

TEST(FixedText, TruncatesAndTerminates) {
    char buf[13];
    // Filled without a terminator, so the one found later must come from set_text.
    std::memset(buf, 'x', sizeof buf);
    set_text(buf, "ABCDEFGHIJKLMNOP");
    EXPECT_STREQ(buf, "ABCDEFGHIJKL");
    set_text(buf, "AB");
    EXPECT_EQ(text_of(buf), "AB");
    EXPECT_EQ(buf[12], 0);
}

}  // namespace
