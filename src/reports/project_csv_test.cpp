#include "reports/project_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "config/settings.h"
#include "record/byte_codec.h"
#include "record/fixed_text.h"
#include "testing/sample_tags.h"

namespace {

class ProjectCsvTest : public ::testing::TestWithParam<int> {
protected:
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
    set_text(tags[0].ds_note1, "Line one\nline two");          // a line break inside a text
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

bool close(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b)); }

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
        // Texts and codes byte for byte; the reals within their rounding.
        EXPECT_EQ(std::memcmp(a.data(), e.data(), 218), 0) << i;
        for (std::size_t pos = 218; pos < block_a_size; pos += 8)
            EXPECT_TRUE(close(load_f64(a.data() + pos), load_f64(e.data() + pos)))
                << "tag " << i << " byte " << pos << ": " << load_f64(a.data() + pos) << " vs "
                << load_f64(e.data() + pos);
    }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndSi, ProjectCsvTest, ::testing::Values(0, 1));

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
    calc_record.viscosity = 0.5;
    import_csv("tag\nFT-10\n", [&](const CalcRecord& r) {
        got = r;
        return true;
    });
    EXPECT_STREQ(got.ds_note1, "");
    EXPECT_EQ(got.viscosity, 0.0);
}

}  // namespace
