// One attempt at each configuration file, as the dialogs above it see it:
// what was found, and nothing shown.
#include "config/config_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

class ConfigFileAttempts : public ::testing::Test {
protected:
    void SetUp() override {
        settings_defaults();
        record_new_defaults();
        // With net_dir empty the configuration files lie in the current directory, so the bare
        // names used below reach the same files as the program.
        set_text(calc_record.net_dir, "");
    }
    ScratchDir scratch_;
};

TEST_F(ConfigFileAttempts, OutcomesOfAReadAndAWrite) {
    FileReadResult r = load_configuration_file();
    EXPECT_EQ(r.outcome, FileReadResult::failed);
    EXPECT_EQ(r.err, ENOENT);

    // One byte short of the image is already refused, and the load deletes the file, so the save
    // below starts with none present.
    put_file("quorvel.ini", Bytes(settings_image_size - 1, 0));
    r = load_configuration_file();
    EXPECT_EQ(r.outcome, FileReadResult::wrong_size);
    EXPECT_TRUE(r.deleted);
    EXPECT_FALSE(fs::exists("quorvel.ini"));

    set_text(settings.company_name, "WRITTEN");
    ASSERT_EQ(save_configuration_file(), 0);
    // Back to the defaults first, so WRITTEN can only come from the file just saved.
    settings_defaults();
    EXPECT_EQ(load_configuration_file().outcome, FileReadResult::read);
    EXPECT_EQ(text_of(settings.company_name), "WRITTEN");

    put_file("quorvel.net", Bytes(65, 0));
    EXPECT_EQ(load_network_file().outcome, FileReadResult::wrong_size);
    EXPECT_FALSE(fs::exists("quorvel.net"));
}

}  // namespace
