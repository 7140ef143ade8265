/*
 * Checks the options held in memory against real files: fallbacks, the round trip through a save,
 * and a file refused for its size. The lines live in a global list, so each test resets it before
 * and after, and files are put in place before the first lookup.
 */
#include "config/options_file.h"

#include <gtest/gtest.h>

#include <string>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/scratch_dir.h"

namespace {

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        settings_defaults();
        record_new_defaults();
        set_text(calc_record.net_dir, "");
        reload_options();
    }
    void TearDown() override { reload_options(); }
    ScratchDir scratch_;
};

std::string text_of_file(const char* name) {
    const Bytes b = get_file(name);
    return std::string(b.begin(), b.end());
}

TEST_F(OptionsFile, MissingFileGivesTheFallbacks) {
    EXPECT_EQ(option_value("steam_formulation", "ifc67"), "ifc67");
    EXPECT_EQ(options_path(), "./quorvel.opt");
}

TEST_F(OptionsFile, KeysReadBackAndUnknownLinesSurviveASave) {
    // The carriage return is trimmed from the value, so the save writes that line without it.
    const std::string before = "# written by hand\nfuture_key = kept as is\r\n  page =  a4  \nno equals sign\n";
    put_file("quorvel.opt", Bytes(before.begin(), before.end()));
    EXPECT_EQ(option_value("page", "letter"), "a4");
    EXPECT_EQ(option_value("future_key", ""), "kept as is");
    set_option("page", "letter");
    set_option("new_key", "1");
    ASSERT_EQ(save_options(), 0);
    EXPECT_EQ(text_of_file("quorvel.opt"),
              "# written by hand\nfuture_key = kept as is\npage = letter\nno equals sign\nnew_key = 1\n");
    // Forces the next lookup to read the saved file instead of memory.
    reload_options();
    EXPECT_EQ(option_value("new_key", ""), "1");
}

TEST_F(OptionsFile, AFileThatCannotBeAnOptionsFileReadsAsEmpty) {
    // 70000 bytes is over the limit of 65536, so nothing is parsed.
    put_file("quorvel.opt", Bytes(70000, 'x'));
    EXPECT_EQ(option_value("page", "letter"), "letter");
}

}  // namespace
