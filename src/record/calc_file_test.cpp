// The calculation-file codec, reader and writer.
#include "record/calc_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "record/byte_codec.h"
#include "record/fixed_text.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

// A record as a user leaves it: a sized natural-gas tag with texts in both blocks.
CalcRecord sample_record() {
    CalcRecord r{};
    // The defaults go into the global calc_record and are copied out from there, so each call
    // overwrites the global record and clears saved_flag.
    record_new_defaults();
    r = calc_record;
    load_natural_gas_orifice(r);
    // No calculation runs here: the flag and the bore below are set by hand to look like a
    // finished sizing.
    r.calculated = 1;
    set_text(r.tag, "FE-101");
    set_text(r.service, "FUEL GAS TO BOILER");
    r.bore = 2.518;
    // These two fields sit at the far end of block B, at bytes 1250 and 1328, so a block that is
    // cut short or shifted shows up in them.
    set_text(r.ds_note4, "LAST NOTE");
    r.ds_max_temp = 600.0;
    return r;
}

Bytes file_bytes(const CalcRecord& r) {
    const auto image = encode_calc_file(r);
    return Bytes(image.begin(), image.end());
}

// Comparing encoded bytes rather than members counts the bytes after a text's terminator and
// leaves out the working fields, such as data_dir, that no file holds.
bool same_blocks(const CalcRecord& a, const CalcRecord& b) {
    return encode_block_a(a) == encode_block_a(b) && encode_block_b(a) == encode_block_b(b);
}

TEST(CalcFile, ImageIsBlockAThenBlockB) {
    const CalcRecord r = sample_record();
    const auto image = encode_calc_file(r);
    // 554 bytes of block A plus 1336 of block B.
    ASSERT_EQ(image.size(), 1890u);
    const auto a = encode_block_a(r);
    const auto b = encode_block_b(r);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), image.begin()));
    EXPECT_TRUE(std::equal(b.begin(), b.end(), image.begin() + 554));
    // The tag follows the two-byte calculated flag; seven bytes cover the six characters and the
    // terminator.
    EXPECT_EQ(std::memcmp(image.data() + 2, "FE-101", 7), 0);
    // ds_max_temp is the last field of block B: 554 + 1328 = 1882, so it fills file bytes 1882 to
    // 1889.
    EXPECT_EQ(load_f64(image.data() + 554 + 1328), 600.0);
}

TEST(CalcFile, FilesOfAnyOtherSizeAreRefusedAndTheRecordKept) {
    ScratchDir dir;
    const Bytes good = file_bytes(sample_record());
    // An empty file, one byte short, one byte over, and block A alone.
    for (std::size_t size : {std::size_t{0}, std::size_t{1889}, std::size_t{1891}, std::size_t{554}}) {
        // The min keeps the copy inside the 1890 good bytes; for 1891 the resize then adds one
        // zero byte.
        Bytes bytes(good.begin(), good.begin() + static_cast<long>(std::min(size, good.size())));
        bytes.resize(size, 0);
        put_file("T.cal", bytes);
        record_new_defaults();
        CalcRecord rec = calc_record;
        // The stored tag is FE-101, so even a partial load would make the record differ from its
        // copy.
        set_text(rec.tag, "KEEP");
        const CalcRecord before = rec;
        const CalcFileResult res = read_calc_file("T.cal", rec);
        EXPECT_EQ(res.status, CalcFileStatus::wrong_size) << size;
        EXPECT_TRUE(same_blocks(rec, before)) << size;
        // The decoder is tested on the same bytes, so the refusal does not rest on the reader
        // alone.
        EXPECT_EQ(decode_calc_file(bytes, rec), CalcFileStatus::wrong_size) << size;
    }
}

TEST(CalcFile, MissingFileGivesItsErrno) {
    ScratchDir dir;
    CalcRecord rec{};
    const CalcFileResult res = read_calc_file("NONE.cal", rec);
    EXPECT_EQ(res.status, CalcFileStatus::cannot_read);
    EXPECT_EQ(res.err, ENOENT);
}

double nan() { return std::numeric_limits<double>::quiet_NaN(); }
double inf() { return std::numeric_limits<double>::infinity(); }

// Codes outside their ranges and non-finite reals: the program cannot work
// with them, so the file is refused before the record is touched.
TEST(CalcFile, ValuesThatWouldBreakTheProgramAreRefused) {
    struct Case {
        const char* what;
        void (*damage)(CalcRecord&);
    };
    // The cases step just outside each range: 0 to 11 for flow_equation, 0 to 4 for calc_type, 1
    // to 12 for meter_type. The style limit depends on the meter type, so 5 is refused for a
    // nozzle and 4 for a venturi. The data-sheet case shows that block B's reals are checked too.
    const Case cases[] = {
        {"flow_equation 12", [](CalcRecord& r) { r.flow_equation = 12; }},
        {"flow_equation -1", [](CalcRecord& r) { r.flow_equation = -1; }},
        {"calc_type 5", [](CalcRecord& r) { r.calc_type = 5; }},
        {"calc_type -1", [](CalcRecord& r) { r.calc_type = -1; }},
        {"meter_type 0", [](CalcRecord& r) { r.meter_type = 0; }},
        {"meter_type 13", [](CalcRecord& r) { r.meter_type = 13; }},
        {"orifice style 8", [](CalcRecord& r) { r.meter_style = 8; }},
        {"orifice style 0", [](CalcRecord& r) { r.meter_style = 0; }},
        {"nozzle style 5", [](CalcRecord& r) { r.meter_type = meter_nozzle; r.meter_style = 5; }},
        {"venturi style 4", [](CalcRecord& r) { r.meter_type = meter_venturi; r.meter_style = 4; }},
        {"NaN flow", [](CalcRecord& r) { r.flow_max = nan(); }},
        {"infinite bore", [](CalcRecord& r) { r.bore = -inf(); }},
        {"NaN atm pressure", [](CalcRecord& r) { r.atm_pressure = nan(); }},
        {"NaN data-sheet max temp", [](CalcRecord& r) { r.ds_max_temp = nan(); }},
    };
    for (const Case& c : cases) {
        // A fresh sample for each case keeps the damage of one from carrying into the next.
        CalcRecord damaged = sample_record();
        c.damage(damaged);
        const Bytes bytes = file_bytes(damaged);
        CalcRecord rec = sample_record();
        set_text(rec.tag, "KEEP");
        const CalcRecord before = rec;
        EXPECT_EQ(decode_calc_file(bytes, rec), CalcFileStatus::bad_values) << c.what;
        EXPECT_TRUE(same_blocks(rec, before)) << c.what;
    }
}

// Codes the lists do not constrain stay as stored: a UVT's style, the tap
// style, the standard, the materials.
TEST(CalcFile, WellFormedFilesAreAcceptedWhateverTheirOtherBytes) {
    CalcRecord odd = sample_record();
    odd.meter_type = meter_uvt;
    odd.meter_style = 99;
    odd.tap_style = -7;
    odd.standard = 42;
    odd.pipe_mat = 300;
    // calc_type 4 and flow_equation 11 are the upper ends of their ranges, so this also tests that
    // the limits themselves are accepted.
    odd.calc_type = calc_crit_flow;
    odd.flow_equation = eq_liq_mass_density;
    Bytes bytes = file_bytes(odd);
    // The tag slot is file bytes 2 to 14, so 13 characters fill it and stop short of service at
    // 15. Twelve survive decoding, as the last byte becomes the terminator.
    std::memset(bytes.data() + 2, 'X', 13);  // a tag with no terminator
    CalcRecord rec{};
    ASSERT_EQ(decode_calc_file(bytes, rec), CalcFileStatus::ok);
    EXPECT_EQ(rec.meter_style, 99);
    EXPECT_EQ(rec.standard, 42);
    EXPECT_EQ(text_of(rec.tag), "XXXXXXXXXXXX");  // terminated in its last byte
}

TEST(CalcFile, WriteThenReadGivesBothBlocksBackByteForByte) {
    ScratchDir dir;
    const CalcRecord saved = sample_record();
    ASSERT_EQ(write_calc_file("GAS1.cal", saved), 0);
    // The disk bytes are compared with the encoder's output first, so matching mistakes in writer
    // and reader cannot cancel out.
    EXPECT_EQ(get_file("GAS1.cal"), file_bytes(saved));
    CalcRecord rec{};
    ASSERT_EQ(read_calc_file("GAS1.cal", rec).status, CalcFileStatus::ok);
    EXPECT_TRUE(same_blocks(rec, saved));
}

// A save that fails leaves the old file whole: in a read-only directory, and
// (for root too, whom permissions do not stop) under a file-size limit.
TEST(CalcFile, FailedWriteLeavesTheOldFileWhole) {
    ScratchDir dir;
    CalcRecord old_tag = sample_record();
    set_text(old_tag.tag, "OLD");
    ASSERT_EQ(write_calc_file("T.cal", old_tag), 0);
    const Bytes old_bytes = get_file("T.cal");

    CalcRecord new_tag = sample_record();
    set_text(new_tag.tag, "NEW");
    int err;
    {
        // 100 bytes is far below the 1890 of an image, so the new file cannot be written in full.
        FileSizeLimit full_disk(100);
        err = write_calc_file("T.cal", new_tag);
    }
    EXPECT_EQ(err, EFBIG);
    // The two images differ in their tag, so equality proves that the old one is still there.
    EXPECT_EQ(get_file("T.cal"), old_bytes);

    if (::geteuid() != 0) {
        // Mode 0555 takes away the right to create or rename entries in the directory, which a
        // save through a temporary file needs.
        ASSERT_EQ(::chmod(".", 0555), 0);
        EXPECT_EQ(write_calc_file("T.cal", new_tag), EACCES);
        ::chmod(".", 0755);
        EXPECT_EQ(get_file("T.cal"), old_bytes);
    }
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
    // The one entry is T.cal itself, after every failed write above.
    EXPECT_EQ(entries, 1);
}

}  // namespace
