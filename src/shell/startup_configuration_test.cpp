#include "shell/startup_configuration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/configuration_files.h"
#include "messages/messages.h"
#include "record/calc_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

Bytes image_of_settings() {
    Bytes b(settings_image_size);
    encode_settings(settings, b.data());
    return b;
}

class StartupConfigurationTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        set_text(calc_record.net_dir, "");
        set_text(calc_record.data_dir, "");
    }
    // Writes a configuration file of the defaults with the given changes.
    template <typename Change>
    void put_configuration(const fs::path& p, Change change) {
        settings_defaults();
        change();
        put_file(p, image_of_settings());
        settings_defaults();
    }
    void network_setup(const fs::path& shared) {
        fs::create_directory(dir_ / "netfile");
        put_configuration("quorvel.ini", [&] {
            settings.network_install = 1;
            set_text(settings.net_file_dir, (dir_ / "netfile").string());
            set_text(settings.company_name, "LOCAL CO");
        });
        Bytes net(64, 0);
        const std::string name = shared.string();
        std::memcpy(net.data(), name.data(), name.size());
        put_file(dir_ / "netfile" / "quorvel.net", net);
    }
    std::vector<std::pair<MessageFamily, int>> messages() const {
        std::vector<std::pair<MessageFamily, int>> m;
        for (const auto& r : message_log()) m.emplace_back(r.family, r.number);
        return m;
    }

    ScratchDir scratch_;
    const fs::path& dir_ = scratch_.path();
};

TEST_F(StartupConfigurationTest, FirstStartWritesTheDefaults) {
    video.at(5, 5) = 0x1F41;
    load_startup_configuration();
    EXPECT_TRUE(message_log().empty());
    EXPECT_EQ(text_of(settings.data_path), dir_.string());
    EXPECT_EQ(text_of(calc_record.data_dir), dir_.string());
    EXPECT_EQ(get_file("quorvel.ini"), image_of_settings());
    EXPECT_EQ(text_of(settings.company_name), "ENTER YOUR COMPANY NAME");
    EXPECT_EQ(video.at(5, 5), 0x0720) << "screen cleared";
}

TEST_F(StartupConfigurationTest, DataPathOfTheFileIsKeptWhenItExists) {
    fs::create_directory(dir_ / "data");
    put_configuration("quorvel.ini", [&] { set_text(settings.data_path, (dir_ / "data").string()); });
    const Bytes before = get_file("quorvel.ini");
    load_startup_configuration();
    EXPECT_EQ(text_of(calc_record.data_dir), (dir_ / "data").string());
    EXPECT_EQ(get_file("quorvel.ini"), before) << "a valid file is not rewritten";
}

TEST_F(StartupConfigurationTest, VanishedDataPathFallsBackToTheCurrentDirectory) {
    put_configuration("quorvel.ini", [&] { set_text(settings.data_path, "/no/such/place"); });
    load_startup_configuration();
    EXPECT_EQ(text_of(calc_record.data_dir), dir_.string());
    EXPECT_EQ(text_of(settings.data_path), dir_.string());
    EXPECT_TRUE(message_log().empty());
}

TEST_F(StartupConfigurationTest, NetworkModeReadsTheSharedConfiguration) {
    const fs::path shared = dir_ / "shared";
    fs::create_directory(shared);
    put_configuration(shared / "quorvel.ini", [&] {
        settings.network_install = 1;
        set_text(settings.company_name, "SHARED CO");
        set_text(settings.data_path, shared.string());
    });
    network_setup(shared);
    load_startup_configuration();
    EXPECT_TRUE(message_log().empty());
    EXPECT_EQ(text_of(calc_record.net_dir), shared.string());
    EXPECT_EQ(text_of(settings.company_name), "SHARED CO");
    EXPECT_EQ(text_of(calc_record.data_dir), shared.string());
}

TEST_F(StartupConfigurationTest, MissingSharedDirectoryIsCreatedWithDefaults) {
    const fs::path shared = dir_ / "shared";
    network_setup(shared);
    load_startup_configuration();
    EXPECT_TRUE(message_log().empty());
    ASSERT_TRUE(fs::exists(shared / "quorvel.ini"));
    const Bytes written = get_file(shared / "quorvel.ini");
    EXPECT_EQ(written[929], 0) << "the shared default file has an empty data path";
    EXPECT_EQ(text_of(settings.company_name), "LOCAL CO") << "the local settings stay";
    EXPECT_EQ(text_of(calc_record.data_dir), dir_.string());
}

TEST_F(StartupConfigurationTest, SharedDirectoryThatCannotBeMadeGivesError103) {
    put_file("plain", Bytes(1, 0));
    network_setup(dir_ / "plain" / "shared");  // its parent is a file
    load_startup_configuration();
    const std::vector<std::pair<MessageFamily, int>> expected = {
        {MessageFamily::error, 103},
        {MessageFamily::dos_error, 2},  // the default file cannot be written there either
    };
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(text_of(calc_record.data_dir), dir_.string());
}

TEST_F(StartupConfigurationTest, MissingNetworkFileGivesError105AndUsesTheLocalFile) {
    put_configuration("quorvel.ini", [&] {
        settings.network_install = 1;
        set_text(settings.net_file_dir, (dir_ / "nowhere").string());
        set_text(settings.company_name, "LOCAL CO");
    });
    load_startup_configuration();
    const std::vector<std::pair<MessageFamily, int>> expected = {{MessageFamily::error, 105}};
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(text_of(settings.company_name), "LOCAL CO");
}

TEST_F(StartupConfigurationTest, CurrentDirectoryTooLongForTheDataPathLeavesItEmpty) {
    fs::path deep = dir_ / std::string(40, 'a') / std::string(40, 'b');
    fs::create_directories(deep);
    fs::current_path(deep);
    load_startup_configuration();
    EXPECT_EQ(text_of(settings.data_path), "");
    EXPECT_EQ(text_of(calc_record.data_dir), "");
    EXPECT_TRUE(fs::exists(deep / "quorvel.ini"));
}

}  // namespace
