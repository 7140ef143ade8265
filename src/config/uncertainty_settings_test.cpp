/*
 * Checks that the uncertainty percentages come from the options file, with a default for each
 * figure that can't be used. Each test starts from default settings and a reload, writes
 * quorvel.opt if it needs one, then queries. The last test writes after reload_options and still
 * expects the new figures, so the file is read at the first query and not by the reload itself.
 */
#include "config/uncertainty_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "config/options_file.h"
#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/scratch_dir.h"

namespace {

class UncertaintySettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_defaults();
        record_new_defaults();
        set_text(calc_record.net_dir, "");
        reload_options();
    }
    // Drops this test's options from memory so that the next test can't see them.
    void TearDown() override { reload_options(); }
    void write(const std::string& text) { put_file("quorvel.opt", Bytes(text.begin(), text.end())); }
    ScratchDir scratch_;
};

// Compares exactly: 0.075 must come back from its text as the same double.
void expect_settings(const UncertaintySettings& s, double d, double pipe, double dp, double rho) {
    EXPECT_EQ(s.bore_pct, d);
    EXPECT_EQ(s.pipe_pct, pipe);
    EXPECT_EQ(s.dp_span_pct, dp);
    EXPECT_EQ(s.density_pct, rho);
}

TEST_F(UncertaintySettingsTest, NoFileGivesTheDefaults) {
    expect_settings(uncertainty_settings(), 0.05, 0.2, 0.25, 0.1);
}

TEST_F(UncertaintySettingsTest, SavedFiguresReadBackBesideOtherKeys) {
    write("page = a4\n");
    // The 0.0 is a valid figure and must be kept, not taken for a missing one.
    ASSERT_EQ(save_uncertainty_settings({0.1, 0.3, 0.075, 0.0}), 0);
    reload_options();
    expect_settings(uncertainty_settings(), 0.1, 0.3, 0.075, 0.0);
    EXPECT_EQ(option_value("page", ""), "a4");
    EXPECT_EQ(option_value("uncertainty_dp_pct_of_span", ""), "0.075");
}

// A value that is no number, a negative one, one past the range or one with
// text after it falls back to its own default; the others stand.
TEST_F(UncertaintySettingsTest, AValueThatIsNoFigureGivesItsDefault) {
    // The density of 0.5 is accepted in the second write, so here it is the trailing % that
    // rejects it.
    write("uncertainty_bore_pct = abc\nuncertainty_pipe_id_pct = -1\n"
          "uncertainty_dp_pct_of_span = 1e3\nuncertainty_density_pct = 0.5 %\n");
    expect_settings(uncertainty_settings(), 0.05, 0.2, 0.25, 0.1);
    reload_options();
    write("uncertainty_bore_pct = nan\nuncertainty_density_pct = 0.5\n");
    expect_settings(uncertainty_settings(), 0.05, 0.2, 0.25, 0.5);
}

}  // namespace
