#include "reports/project_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

#include "config/settings.h"
#include "record/byte_codec.h"
#include "record/fixed_text.h"
#include "testing/fixtures.h"
#include "testing/sample_tags.h"

namespace {

class ProjectCsvTest : public ::testing::TestWithParam<int> {
protected:
    // The parameter is the unit_system value, set after the reset so that the defaults cannot
    // replace it.
    void SetUp() override {
        settings_defaults();
        settings.unit_system = static_cast<int16_t>(GetParam());
    }
};

// Three tags that use the row-dependent units differently: a gas by
// compressibility, a liquid by density in a critical drop (Pv), a wet
// vapour with a quadrant-edged plate.
std::vector<CalcRecord> sample_tags() {
    std::vector<CalcRecord> tags(3);
    for (auto& r : tags) apply_new_defaults(r);
    load_natural_gas_orifice(tags[0]);
    set_text(tags[0].tag, "FT-101");
    set_text(tags[0].service, "Fuel gas, \"north\" header");  // a comma and quotes
    set_text(tags[0].ds_note1, "Line one, line two");          // a comma inside a text
    tags[0].calculated = 1;
    tags[0].bore = 2.661;

    CalcRecord& liq = tags[1];
    set_text(liq.tag, "FT-102");
    set_text(liq.fluid_name, "PROPANE");
    set_text(liq.ds_manufacturer, "M\x81ller");  // u with diaeresis in CP437
    liq.flow_equation = eq_liq_vol_dens_flow;
    liq.calc_type = calc_crit_bore;
    liq.meter_type = meter_crit_orifice_9;
    liq.flow_max = 120.0;
    liq.flow_prop = 31.6;      // lb/ft3
    liq.mw_or_vapor = 107.4;   // Pv, psia
    liq.flow_pressure = 214.7;
    liq.flow_temp = 519.67;
    liq.viscosity = 0.1;
    liq.k_or_fp = 1.0;
    liq.pipe_id = 2.067;

    CalcRecord& wet = tags[2];
    set_text(wet.tag, "FT-103");
    wet.flow_equation = eq_vapor_mass_pvt;
    wet.use_quality = 1;
    wet.base_prop = 55.2;      // liquid density, lb/ft3
    wet.quality_pct = 95.0;
    wet.meter_style = 6;       // quadrant edge
    wet.k0_or_quad_r = 0.21;   // radius, in.
    wet.flow_max = 15000.0;
    wet.seal_temp = 0.0;       // never entered
    wet.gravity_local = 32.1;
    return tags;
}

std::string export_text(const std::vector<CalcRecord>& tags) {
    std::string text = csv_header();
    for (const auto& r : tags) text += csv_row(r);
    return text;
}

TEST_P(ProjectCsvTest, ExportThenImportGivesBackTheSameTags) {
    const auto tags = sample_tags();
    std::vector<CalcRecord> back;
    const CsvImport result = import_csv(export_text(tags), [&](const CalcRecord& r) {
        back.push_back(r);
        return true;
    });
    ASSERT_EQ(result.status, CsvStatus::ok) << result.bad_column;
    EXPECT_TRUE(result.skipped.empty());
    ASSERT_EQ(back.size(), tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        CalcRecord expected = tags[i];
        expected.calculated = 0;  // an imported tag is always calculated again
        EXPECT_EQ(encode_block_b(back[i]), encode_block_b(expected)) << i;
        const auto a = encode_block_a(back[i]);
        const auto e = encode_block_a(expected);
        // Every byte, the reals too: each is written as a text that the
        // import turns back into exactly the stored double.
        EXPECT_EQ(std::memcmp(a.data(), e.data(), 218), 0) << i;
        for (std::size_t pos = 218; pos < block_a_size; pos += 8)
            EXPECT_EQ(load_f64(a.data() + pos), load_f64(e.data() + pos))
                << "tag " << i << " byte " << pos << ": " << load_f64(a.data() + pos) << " vs "
                << load_f64(e.data() + pos);
    }
}

// Stored values that no short decimal in the shown unit hits: noise of
// earlier conversions, results of the calculation, tiny and huge numbers.
TEST_P(ProjectCsvTest, EveryStoredValueReadsBackExactly) {
    CalcRecord r{};
    apply_new_defaults(r);
    set_text(r.tag, "FT-1");
    uint64_t seed = 0x9E3779B97F4A7C15u;
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    std::string text = csv_header();
    std::vector<CalcRecord> rows;
    for (int i = 0; i < 300; ++i) {
        set_text(r.tag, "FT-" + std::to_string(i));
        // A value between 1e-6 and 1e7 with every bit of its mantissa used.
        const double v = std::ldexp(static_cast<double>(next() >> 11) / 9007199254740992.0 + 1.0,
                                    static_cast<int>(next() % 44) - 20);
        r.dp_max = v;
        r.flow_max = v * 3.0;
        r.flow_pressure = 14.0 + v;
        r.flow_temp = 400.0 + v / 1e4;
        r.pipe_id = v / 7.0;
        r.seal_density = v;
        r.gravity_local = 32.174 + v / 1e6;
        rows.push_back(r);
        text += csv_row(r);
    }
    std::size_t i = 0;
    import_csv(text, [&](const CalcRecord& back) {
        const CalcRecord& e = rows[i++];
        for (const auto& [name, got, want] :
             {std::tuple{"dp_max", back.dp_max, e.dp_max}, std::tuple{"flow_max", back.flow_max, e.flow_max},
              std::tuple{"flow_pressure", back.flow_pressure, e.flow_pressure},
              std::tuple{"flow_temp", back.flow_temp, e.flow_temp}, std::tuple{"pipe_id", back.pipe_id, e.pipe_id},
              std::tuple{"seal_density", back.seal_density, e.seal_density},
              std::tuple{"gravity_local", back.gravity_local, e.gravity_local}})
            EXPECT_EQ(got, want) << name << " of row " << i;
        return true;
    });
    EXPECT_EQ(i, rows.size());
}

INSTANTIATE_TEST_SUITE_P(EveryUnitSystem, ProjectCsvTest, ::testing::Values(0, 1, 2, 3));

class ProjectCsvEnglish : public ::testing::Test {
protected:
    void SetUp() override { settings_defaults(); }
};

TEST_F(ProjectCsvEnglish, HeaderNamesFieldsWithTheirUnits) {
    const std::string header = csv_header();
    for (const char* expected : {"calculated,tag,service,", ",dp_max [in. WC],", ",flow_max,flow_max unit,",
                                 ",flow_pressure [psig],", ",flow_temp [deg F],", ",pipe_id [in.],",
                                 ",ds_max_temp [deg F]\r\n"})
        EXPECT_NE(header.find(expected), std::string::npos) << expected;
    const std::string row = csv_row(sample_tags()[0]);
    EXPECT_NE(row.find(",500000,scfh,"), std::string::npos);
    // 519.67 deg R, 60 deg F: the shortest text that reads back to it, not
    // the binary noise of the subtraction (59.9999999999999).
    EXPECT_NE(row.find(",60,"), std::string::npos) << row;
    EXPECT_EQ(row.find("59.99999"), std::string::npos) << row;
    EXPECT_NE(row.find("\"Fuel gas, \"\"north\"\" header\""), std::string::npos);
}

TEST_F(ProjectCsvEnglish, BadRowsAreSkippedAndTheOthersImported) {
    const auto tags = sample_tags();
    const std::string header = csv_header();
    // The wet-vapour row with its tag and one more text replaced.
    auto bad = [&](const std::string& tag, const std::string& from, const std::string& to) {
        std::string row = csv_row(tags[2]);
        row.replace(row.find("FT-103,"), 6, tag);
        const auto at = row.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return row.replace(at, from.size(), to);
    };
    const std::string text = header + csv_row(tags[0]) +
                             bad("BAD-NUM", ",15000,", ",15x00,") +
                             bad("BAD-COUNT", "\r\n", ",1\r\n") +   // one column too many
                             bad("BAD-EQ", ",4,0,", ",14,0,") +     // flow equation 14
                             bad("BAD-UNIT", "lb/h", "stone/h") +   // a flow unit no system has
                             bad("TOO-LONG-TAG-TEXT", "", "") +     // 17 characters in a 13-byte slot
                             csv_row(tags[1]);
    std::vector<std::string> imported;
    const CsvImport result = import_csv(text, [&](const CalcRecord& r) {
        imported.emplace_back(text_of(r.tag));
        return true;
    });
    ASSERT_EQ(result.status, CsvStatus::ok);
    EXPECT_EQ(imported, (std::vector<std::string>{"FT-101", "FT-102"}));
    std::vector<std::string> skipped;
    for (const CsvSkip& k : result.skipped) skipped.push_back(k.tag);
    EXPECT_EQ(skipped, (std::vector<std::string>{"BAD-NUM", "BAD-COUNT", "BAD-EQ", "BAD-UNIT", "TOO-LONG-TAG-TEXT"}));
}

TEST_F(ProjectCsvEnglish, AHeaderThatDoesNotFitIsRefusedWhole) {
    struct Case {
        std::string text;
        CsvStatus status;
    };
    const Case cases[] = {
        {"", CsvStatus::empty},
        {"tag,colour\r\nFT-1,red\r\n", CsvStatus::unknown_field},
        {"tag,dp_max [furlong WC]\r\nFT-1,2540\r\n", CsvStatus::wrong_units},  // a unit no system has
        {"service\r\nFuel gas\r\n", CsvStatus::missing_tag},
    };
    for (const auto& c : cases) {
        int accepted = 0;
        const CsvImport result = import_csv(c.text, [&](const CalcRecord&) { return ++accepted, true; });
        EXPECT_EQ(result.status, c.status) << c.text;
        EXPECT_EQ(accepted, 0) << c.text;
    }
}

// A spreadsheet saving "CSV UTF-8" puts a byte-order mark before the header.
TEST_F(ProjectCsvEnglish, AByteOrderMarkBeforeTheHeaderIsNoPartOfIt) {
    std::vector<std::string> tags;
    // Left in place, the three bytes would belong to the first name, and the header would fail as
    // unknown_field.
    const CsvImport result = import_csv("\xEF\xBB\xBFtag,dp_max [in. WC]\r\nFT-9,150\r\n", [&](const CalcRecord& r) {
        tags.emplace_back(text_of(r.tag));
        return true;
    });
    EXPECT_EQ(result.status, CsvStatus::ok) << result.bad_column;
    EXPECT_EQ(tags, std::vector<std::string>{"FT-9"});
}

TEST_F(ProjectCsvEnglish, MissingColumnsTakeTheNewRecordDefaults) {
    CalcRecord got{};
    const CsvImport result = import_csv("tag,dp_max [in. WC]\nFT-9,150\n", [&](const CalcRecord& r) {
        got = r;
        return true;
    });
    ASSERT_EQ(result.imported, 1);
    EXPECT_EQ(text_of(got.tag), "FT-9");
    EXPECT_EQ(got.dp_max, 150.0);
    EXPECT_EQ(got.base_pressure, 14.69595);
    EXPECT_EQ(text_of(got.schedule), "STD");
    EXPECT_EQ(got.calculated, 0);
    // Nothing of the tag on the screen comes along.
    set_text(calc_record.ds_note1, "CURRENT TAG'S NOTE");
    // Both marks go into the global calc_record; the import builds on default_record, so neither
    // may reach got.
    calc_record.viscosity = 0.5;
    import_csv("tag\nFT-10\n", [&](const CalcRecord& r) {
        got = r;
        return true;
    });
    EXPECT_STREQ(got.ds_note1, "");
    EXPECT_EQ(got.viscosity, 0.0);
}

// ---- files from outside (tests/fixtures/csv) ----

struct Imported {
    CsvImport result;
    std::vector<CalcRecord> accepted;  // every row given to accept, in order
};

Imported import_fixture(const char* name) {
    Imported out;
    out.result = import_csv(fixture_text(std::string("csv/") + name), [&](const CalcRecord& r) {
        out.accepted.push_back(r);
        return true;
    });
    return out;
}

std::vector<std::string> tags_of(const std::vector<CalcRecord>& rows) {
    std::vector<std::string> tags;
    for (const CalcRecord& r : rows) tags.emplace_back(text_of(r.tag));
    return tags;
}

// What a strict reader refuses and what it takes, file by file: the header
// refused whole, or each bad row skipped with the column at fault.
TEST_F(ProjectCsvEnglish, FilesFromOutsideAreReadStrictly) {
    struct Case {
        const char* file;
        CsvStatus status;
        std::string bad_column;
        std::vector<std::string> accepted;                          // tags, in order
        std::vector<std::pair<std::string, std::string>> skipped;   // tag, reason
        int imported;
        int repeated;
    };
    const std::string not_a_number = "\" is not a number.";
    const std::string control = "a control character (a line break, a tab).";
    const Case cases[] = {
        // The last row of a tag wins, and the repeat is counted, not the tag twice.
        {"repeated_tag.csv", CsvStatus::ok, "", {"FT-1", "FT-2", "FT-1"}, {}, 2, 1},
        {"repeated_column.csv", CsvStatus::repeated_column, "dp_max [in. WC]", {}, {}, 0, 0},
        {"blank_tags.csv", CsvStatus::ok, "", {"FT-3"},
         {{"", "Column tag: the tag is empty."}, {"   ", "Column tag: the tag is empty."}}, 1, 0},
        {"strict_numbers.csv", CsvStatus::ok, "", {"GOOD"},
         {{"HEX", "Column dp_max [in. WC]: \"0x10" + not_a_number},
          {"LEADING", "Column dp_max [in. WC]: \" 100" + not_a_number},
          {"TRAILING", "Column dp_max [in. WC]: \"100 " + not_a_number},
          {"PLUS", "Column dp_max [in. WC]: \"+100" + not_a_number},
          {"INF", "Column dp_max [in. WC]: \"inf" + not_a_number},
          {"NAN", "Column dp_max [in. WC]: \"nan" + not_a_number},
          {"CODE-EXP", "Column flow_equation: \"1e0\" is not a whole number."},
          {"CODE-DOT", "Column flow_equation: \"1.0\" is not a whole number."},
          {"CODE-PAD", "Column flow_equation: \" 1\" is not a whole number."}},
         1, 0},
        {"quotes.csv", CsvStatus::ok, "", {"GOOD"},
         {{"PLAIN-Q", "Column service: a quote in a field that is not quoted."},
          {"AFTER-Qx", "Column tag: text after the closing quote."},
          {"BROKEN", "Column service: a quote that is never closed."}},
         1, 0},
        {"unknown_unit.csv", CsvStatus::wrong_units, "dp_max [furlong WC]", {}, {}, 0, 0},
        {"unknown_row_unit.csv", CsvStatus::ok, "", {"GOOD"},
         {{"STONE", "Column flow_max unit: \"stone/h\" is no unit of this field."}}, 1, 0},
        {"mixed_units.csv", CsvStatus::ok, "", {"FT-MIX"},
         {{"FT-KG", "Column flow_max unit: \"kg/h\" is no unit of this field."}}, 1, 0},
        // Every text is one line on the screens and the sheets.
        {"control_characters.csv", CsvStatus::ok, "", {"GOOD"},
         {{"LF", "Column service: " + control}, {"CR", "Column service: " + control},
          {"TAB", "Column service: " + control}, {"DEL", "Column service: " + control},
          {"NOTE-LF", "Column ds_note1: " + control}},
         1, 0},
    };
    for (const Case& c : cases) {
        const Imported got = import_fixture(c.file);
        EXPECT_EQ(got.result.status, c.status) << c.file;
        EXPECT_EQ(got.result.bad_column, c.bad_column) << c.file;
        EXPECT_EQ(tags_of(got.accepted), c.accepted) << c.file;
        std::vector<std::pair<std::string, std::string>> skipped;
        for (const CsvSkip& k : got.result.skipped) skipped.emplace_back(k.tag, k.reason);
        EXPECT_EQ(skipped, c.skipped) << c.file;
        EXPECT_EQ(got.result.skipped_count, static_cast<long>(c.skipped.size())) << c.file;
        EXPECT_EQ(got.result.imported, c.imported) << c.file;
        EXPECT_EQ(got.result.repeated, c.repeated) << c.file;
    }
    // The row kept for a repeated tag is its last.
    const Imported repeated = import_fixture("repeated_tag.csv");
    ASSERT_EQ(repeated.accepted.size(), 3u);
    EXPECT_EQ(text_of(repeated.accepted[2].service), "second");
    EXPECT_EQ(repeated.accepted[2].dp_max, 200.0);
    // A quoted field keeps its commas and its doubled quotes as one.
    EXPECT_EQ(text_of(import_fixture("quotes.csv").accepted[0].service), "say \"hi\", twice");
    // A skipped row is told with the line it starts on.
    EXPECT_EQ(import_fixture("strict_numbers.csv").result.skipped[0].line, 2);
}

// A file written in other units than the current ones is converted, unit by
// unit, whichever system each one belongs to.
TEST_F(ProjectCsvEnglish, UnitsOfAnyUnitSystemAreConverted) {
    const auto near = [](double got, double want) { return std::fabs(got - want) <= 1e-9 * std::fabs(want); };
    const Imported si = import_fixture("si_units.csv");
    ASSERT_EQ(si.result.status, CsvStatus::ok) << si.result.bad_column;
    ASSERT_EQ(si.accepted.size(), 1u);
    const CalcRecord& r = si.accepted[0];
    EXPECT_TRUE(near(r.dp_max, 100.0)) << r.dp_max;                 // 2540 mm WC
    EXPECT_TRUE(near(r.atm_pressure, 101.325 / 6.894757)) << r.atm_pressure;  // 101.325 kPa-a
    // 3447.3785 kPa-g over the row's own atmosphere: 500 psig.
    EXPECT_TRUE(near(r.flow_pressure, 500.0 + r.atm_pressure)) << r.flow_pressure;
    EXPECT_TRUE(near(r.flow_temp, 519.57)) << r.flow_temp;           // 15.5 deg C
    EXPECT_TRUE(near(r.flow_max, 1.0e6)) << r.flow_max;              // 28316.846 N m3/h
    EXPECT_TRUE(near(r.pipe_id, 4.026)) << r.pipe_id;                // 102.2604 mm
    const Imported mixed = import_fixture("mixed_units.csv");
    ASSERT_EQ(mixed.accepted.size(), 1u);
    EXPECT_TRUE(near(mixed.accepted[0].dp_max, 100.0)) << mixed.accepted[0].dp_max;  // 248.64107 mBar-d
    EXPECT_TRUE(near(mixed.accepted[0].flow_temp, 540.0)) << mixed.accepted[0].flow_temp;  // 300 deg K
    EXPECT_EQ(mixed.accepted[0].flow_max, 1.0e6);
}

// A file exported in one unit system and read in another gives back the
// same tags, exactly where the conversion can be undone exactly.
TEST(ProjectCsvUnits, AnExportInOneSystemImportsInAnother) {
    settings_defaults();
    settings.unit_system = 1;  // S.I.
    CalcRecord r{};
    apply_new_defaults(r);
    load_natural_gas_orifice(r);
    set_text(r.tag, "FT-1");
    const std::string text = csv_header() + csv_row(r);
    settings.unit_system = 0;  // read in ENGLISH
    CalcRecord back{};
    const CsvImport result = import_csv(text, [&](const CalcRecord& b) {
        back = b;
        return true;
    });
    ASSERT_EQ(result.status, CsvStatus::ok) << result.bad_column;
    ASSERT_EQ(result.imported, 1);
    for (const auto& [name, got, want] :
         {std::tuple{"dp_max", back.dp_max, r.dp_max}, std::tuple{"flow_max", back.flow_max, r.flow_max},
          std::tuple{"flow_pressure", back.flow_pressure, r.flow_pressure},
          std::tuple{"flow_temp", back.flow_temp, r.flow_temp}, std::tuple{"pipe_id", back.pipe_id, r.pipe_id},
          std::tuple{"base_temp", back.base_temp, r.base_temp}})
        EXPECT_EQ(got, want) << name;
}

}  // namespace
