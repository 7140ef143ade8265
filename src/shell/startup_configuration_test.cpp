/*
 * Runs load_startup_configuration against real files in a scratch directory that is also the
 * current directory, and checks the settings, the record's directories, the files left on disk and
 * the messages raised. Each test lays out a local quorvel.ini, and for network mode a network file
 * naming a shared directory, then makes one call to the loader. The settings and the record are
 * globals, so the fixture clears the two directory texts first, and the file helper puts the
 * defaults back after writing. What a test finds in settings afterwards was therefore put there by
 * the loader.
 */
#include "shell/startup_configuration.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "platform/files.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Encodes the global settings as they are at the moment of the call, so a comparison with a file
// holds only while settings still has the values that were written.
Bytes image_of_settings() {
    Bytes b(settings_image_size);
    encode_settings(settings, b.data());
    return b;
}

// Paths given without a directory, such as "quorvel.ini", land in dir_, because the scratch
// directory is the current directory during a test.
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
        // Starts from the defaults so that the file differs from them just by the given change.
        // The second reset, after the write, wipes the change from memory, so a test cannot pass
        // on values the loader failed to read.
        settings_defaults();
        change();
        put_file(p, image_of_settings());
        settings_defaults();
    }
    // Builds the chain that network mode follows: the local quorvel.ini points to the netfile
    // directory, and quorvel.net there names the shared directory. The shared directory itself is
    // not created, so a test can leave it missing. LOCAL CO tells the local settings from the
    // shared ones.
    void network_setup(const fs::path& shared) {
        fs::create_directory(dir_ / "netfile");
        put_configuration("quorvel.ini", [&] {
            settings.network_install = 1;
            set_text(settings.net_file_dir, (dir_ / "netfile").string());
            set_text(settings.company_name, "LOCAL CO");
        });
        // The network file is a 64-byte slot filled with zeros. The name is copied without its
        // terminator, so it must be shorter than 64 bytes for a zero to end it.
        Bytes net(64, 0);
        const std::string name = shared.string();
        std::memcpy(net.data(), name.data(), name.size());
        put_file(dir_ / "netfile" / "quorvel.net", net);
    }
    // Family and number in the order raised, so a comparison also checks the sequence and that
    // nothing else was reported.
    std::vector<std::pair<MessageFamily, int>> messages() const {
        std::vector<std::pair<MessageFamily, int>> m;
        for (const auto& r : message_log()) m.emplace_back(r.family, r.number);
        return m;
    }

    // Must be declared before dir_, which is a reference into it; members are initialised in
    // declaration order.
    ScratchDir scratch_;
    const fs::path& dir_ = scratch_.path();
};

TEST_F(StartupConfigurationTest, FirstStartWritesTheDefaults) {
    // Plants a cell that differs from the cleared value 0x0720, so the last check can tell that
    // the screen was really cleared.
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
    // The file is valid, so it is read without a rewrite; the missing directory is then replaced
    // in memory by the current one, without a message.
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

// What a killed save left beside the local and the shared configuration is
// removed at start-up; a fresh one (another copy saving now) stays.
TEST_F(StartupConfigurationTest, StaleTemporariesOfKilledSavesAreRemoved) {
    const fs::path shared = dir_ / "shared";
    fs::create_directory(shared);
    network_setup(shared);
    // Sets the modification time one second past the age limit and leaves the access time alone.
    // Without this the files just written would count as fresh and be kept.
    const timespec stale[2] = {{0, UTIME_OMIT}, {::time(nullptr) - stale_temporary_age_s - 1, 0}};
    for (const fs::path& p : {dir_ / ".quorvel.ini.Ab12Cd", shared / ".quorvel.ini.Ef34Gh"}) {
        put_file(p, Bytes(1946, 0));
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), stale, 0), 0);
    }
    put_file(shared / ".quorvel.ini.FRESH1", Bytes(1946, 0));
    load_startup_configuration();
    EXPECT_FALSE(fs::exists(dir_ / ".quorvel.ini.Ab12Cd"));
    EXPECT_FALSE(fs::exists(shared / ".quorvel.ini.Ef34Gh"));
    EXPECT_TRUE(fs::exists(shared / ".quorvel.ini.FRESH1"));
}

// The data directory: what killed saves of the data files left there goes
// too; a fresh one (another copy saving now) and other names stay.
TEST_F(StartupConfigurationTest, StaleTemporariesOfTheDataFilesAreRemoved) {
    const timespec stale[2] = {{0, UTIME_OMIT}, {::time(nullptr) - stale_temporary_age_s - 1, 0}};
    // The first four must go; .PLANT.PRJ shows that the extension matches in either case. The
    // other three are just as old but must stay: txt is not a data file extension, Ab12 is a
    // suffix of four characters instead of six, and the last name has no leading dot.
    const char* old_names[] = {".GAS1.cal.Ab12Cd", ".PLANT.PRJ.x9Y8z7", ".mix1.mix.AAAAAA", ".CALC.ptr.q1w2e3",
                               ".notes.txt.Ab12Cd", ".GAS1.cal.Ab12", "GAS1.cal.Ab12Cd"};
    for (const char* name : old_names) {
        put_file(dir_ / name, Bytes(10, 0));
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir_ / name).c_str(), stale, 0), 0);
    }
    put_file(dir_ / ".GAS2.cal.FRESH1", Bytes(10, 0));
    load_startup_configuration();
    for (const char* gone : {".GAS1.cal.Ab12Cd", ".PLANT.PRJ.x9Y8z7", ".mix1.mix.AAAAAA", ".CALC.ptr.q1w2e3"})
        EXPECT_FALSE(fs::exists(dir_ / gone)) << gone;
    for (const char* kept : {".notes.txt.Ab12Cd", ".GAS1.cal.Ab12", "GAS1.cal.Ab12Cd", ".GAS2.cal.FRESH1"})
        EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
}

// The loader creates the directory, finds no configuration in it and writes one there. The data
// path is emptied before that write, and the fallback to the current directory comes after it, so
// the file and the memory end up different.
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
    // Creating a directory below a plain file fails even for a privileged user, so the test does
    // not depend on permissions.
    network_setup(dir_ / "plain" / "shared");  // its parent is a file
    load_startup_configuration();
    const std::vector<std::pair<MessageFamily, int>> expected = {
        {MessageFamily::error, 103},
        {MessageFamily::dos_error, 2},  // the default file cannot be written there either
    };
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(text_of(calc_record.data_dir), dir_.string());
}

// With no network file net_dir stays empty, which counts as the current directory. So no ERROR
// #103 follows, and the second read finds the local file again.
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
    // The two names alone make 81 characters with their separator, more than the 64-byte path slot
    // holds, while each is short enough to be a valid directory name.
    fs::path deep = dir_ / std::string(40, 'a') / std::string(40, 'b');
    fs::create_directories(deep);
    fs::current_path(deep);
    load_startup_configuration();
    EXPECT_EQ(text_of(settings.data_path), "");
    EXPECT_EQ(text_of(calc_record.data_dir), "");
    EXPECT_TRUE(fs::exists(deep / "quorvel.ini"));
}

}  // namespace
