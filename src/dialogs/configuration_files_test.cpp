/*
 * Checks the user-level reads and writes against real files in a scratch directory, judging them
 * by return value, logged messages and what is left on disk. The settings and the calculation
 * record are globals, which the fixture resets before each test; tests that expect a second
 * message clear the log first. Expected images come from encoding the current settings or from
 * patching bytes at fixed offsets. The network tests add a step: the network file fills net_dir,
 * and the configuration is then read and written in that directory.
 */
#include "dialogs/configuration_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/byte_codec.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Encodes the global settings as they stand at the call, so an expected image must be taken after
// the last change to them and before the next.
Bytes image_of_settings() {
    Bytes b(settings_image_size);
    encode_settings(settings, b.data());
    return b;
}

// Random bytes with every third one 0, so each text slot is terminated, and
// the colour words (at 1348, nine words; the background colour is the third)
// in their ranges.
Bytes random_image(unsigned seed) {
    std::mt19937 rng(seed);
    Bytes img(settings_image_size);
    for (std::size_t i = 0; i < img.size(); ++i) img[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(rng());
    // Runs after the random fill, which would otherwise overwrite these words. Word 2, at 1352,
    // gets 0 to 128 and the others 0 to 255, so loading leaves them as they are.
    for (int w = 0; w < 9; ++w) store_i16(img.data() + 1348 + 2 * w, static_cast<int16_t>(rng() % (w == 2 ? 129 : 256)));
    return img;
}

// Runs each test in a fresh temporary directory as the current directory.
class ConfigFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_defaults();
        record_new_defaults();
        set_text(calc_record.net_dir, "");
        message_log_enable(true);
    }
    void TearDown() override {
        message_log_enable(false);
    }
    // Numbers of other families come out negative, so comparing with {101} fails on an extra
    // message and also on a DOS error that happens to share the number.
    static std::vector<int> errors() {
        std::vector<int> n;
        for (const auto& m : message_log()) n.push_back(m.family == MessageFamily::error ? m.number : -m.number);
        return n;
    }
    // Directory order is unspecified and subdirectories are not entered; the tests compare only
    // lists of one name, which need no sorting.
    std::vector<std::string> entries(const fs::path& d) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
        return names;
    }

    ScratchDir scratch_;
    // Refers into scratch_, which must stay declared above it because members are initialised in
    // declaration order.
    const fs::path& dir_ = scratch_.path();
};

TEST_F(ConfigFilesTest, MissingFileIsSilent) {
    EXPECT_EQ(read_configuration(), 0);
    EXPECT_TRUE(message_log().empty());
}

TEST_F(ConfigFilesTest, WrongSizeIsDeletedWithError101) {
    // One byte short, one byte long, and empty: an empty file counts as the wrong size, not as
    // missing.
    for (std::size_t size : {settings_image_size - 1, settings_image_size + 1, std::size_t{0}}) {
        message_log_clear();
        put_file("quorvel.ini", Bytes(size, 0x11));
        EXPECT_EQ(read_configuration(), 0) << size;
        EXPECT_FALSE(fs::exists("quorvel.ini")) << size;
        EXPECT_EQ(errors(), std::vector<int>{101}) << size;
        EXPECT_EQ(settings.attr_menu, 0x30) << "settings unchanged";
    }
}

TEST_F(ConfigFilesTest, WrongSizeThatCannotBeDeletedGivesError100) {
    // A directory under the name cannot be unlinked, whoever runs the test.
    fs::create_directory("quorvel.ini");
    // The entry inside matters: an empty directory could still be removed by a call such as
    // remove(), a filled one cannot.
    put_file("quorvel.ini/keep", Bytes(3, 1));
    EXPECT_EQ(read_configuration(), 0);
    EXPECT_EQ(errors(), std::vector<int>{100});
    EXPECT_TRUE(fs::exists("quorvel.ini/keep"));
}

TEST_F(ConfigFilesTest, WrongSizeInReadOnlyDirectoryGivesError100) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the directory case above covers #100";
    put_file("quorvel.ini", Bytes(10, 0));
    // Deleting a file needs write permission on its directory, not on the file, so taking it from
    // the directory is what blocks the delete.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(read_configuration(), 0);
    EXPECT_EQ(errors(), std::vector<int>{100});
    // Given back before the fixture is torn down, since no entry can be removed while the
    // directory is read-only.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists("quorvel.ini"));
}

TEST_F(ConfigFilesTest, AnyImageOfTheRightSizeIsAccepted) {
    Bytes img = random_image(7);
    store_i16(img.data() + 1398, 2);  // a valid unit system
    put_file("quorvel.ini", img);
    EXPECT_EQ(read_configuration(), 1);
    EXPECT_TRUE(message_log().empty());
    EXPECT_EQ(settings.attr_menu, load_i16(img.data() + 1348));
    EXPECT_EQ(settings.unit_system, 2);
    // Compares all 31 bytes rather than the text: byte 630 is a multiple of three and so 0, which
    // would end a string comparison after one character.
    EXPECT_EQ(0, std::memcmp(settings.company_name, img.data() + 629, 31));
}

// Bad values do not make the file damaged: the read still returns 1 and each bad value is replaced
// in memory. A factor lies at 1402 + 40 * row + 8 * column, five doubles to a row, so the pressure
// row, 6, starts at 1642 and its column 1 at 1650.
TEST_F(ConfigFilesTest, LoadedValuesThatWouldBreakConversionsAreSettled) {
    settings_defaults();
    Bytes img = image_of_settings();
    store_i16(img.data() + 1398, 12);
    store_f64(img.data() + 1402 + 8, 0.0);                                  // gas base, S.I.
    store_f64(img.data() + 1402 + 16, std::numeric_limits<double>::quiet_NaN());  // gas base, MKS
    // Pressure row: 1e308 (it showed "Pb inf psia"), a factor below the
    // custom range, and the two ends of the range, which stay.
    store_f64(img.data() + 1402 + 6 * 40 + 8, 1e308);
    store_f64(img.data() + 1402 + 6 * 40 + 16, 1e-9);
    store_f64(img.data() + 1402 + 6 * 40 + 24, 0.0000001);
    store_f64(img.data() + 1402 + 6 * 40 + 32, 9999999.99999999);
    // Colours: a negative attribute, a background colour bkg_screen refuses,
    // and the highest valid ones.
    store_i16(img.data() + 1348, -5749);         // attr_menu
    store_i16(img.data() + 1348 + 4, 200);       // bkg_color
    store_i16(img.data() + 1348 + 12, 255);      // attr_verify
    store_i16(img.data() + 1348 + 14, 256);      // attr_alert
    store_i16(img.data() + 1348 + 8, -1);        // reserved: kept and never used
    put_file("quorvel.ini", img);
    EXPECT_EQ(read_configuration(), 1);
    EXPECT_EQ(settings.unit_system, 0);
    EXPECT_EQ(settings.unit_factor[0][1], 1.0);
    EXPECT_EQ(settings.unit_factor[0][2], 1.0);
    // The untouched neighbour keeps its value, so settling works on single factors and not on
    // whole rows.
    EXPECT_EQ(settings.unit_factor[0][3], 0.028316846);
    EXPECT_EQ(settings.unit_factor[6][1], 1.0);
    EXPECT_EQ(settings.unit_factor[6][2], 1.0);
    EXPECT_EQ(settings.unit_factor[6][3], 0.0000001);
    EXPECT_EQ(settings.unit_factor[6][4], 9999999.99999999);
    EXPECT_EQ(settings.attr_menu, 0x30);
    EXPECT_EQ(settings.bkg_color, 0x01);
    EXPECT_EQ(settings.attr_verify, 255);
    EXPECT_EQ(settings.attr_alert, 0x4F);
    EXPECT_EQ(settings.attr_reserved1, -1) << "the reserved words are kept as read";
}

TEST_F(ConfigFilesTest, WriteAndReadBackByteForByte) {
    Bytes img = random_image(11);
    store_i16(img.data() + 1398, 1);
    // Fills all 13 rows of five with 1.0 to 65.0. Random doubles could fall outside the accepted
    // range and be replaced on reading, and the byte comparison would then fail.
    for (int i = 0; i < 65; ++i) store_f64(img.data() + 1402 + i * 8, 1.0 + i);
    decode_settings(settings, img.data());
    ASSERT_EQ(write_configuration(), 1);
    EXPECT_EQ(get_file("quorvel.ini"), img);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"quorvel.ini"}) << "no temporary file left";
    // Clears what decode_settings put in memory, so the comparison below can succeed only with
    // values that came from the file.
    settings_defaults();
    ASSERT_EQ(read_configuration(), 1);
    EXPECT_EQ(image_of_settings(), img);  // reserved colour words and the velocity row included
    EXPECT_TRUE(message_log().empty());
}

TEST_F(ConfigFilesTest, FailedWriteKeepsTheOldFile) {
    settings_defaults();
    ASSERT_EQ(write_configuration(), 1);
    const Bytes old = get_file("quorvel.ini");
    // Makes the new image differ from the old one, so a write that went through would show in the
    // file.
    set_text(settings.company_name, "NEW NAME");
    // A file-size limit below the image makes the write fail for root too.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process; with the signal ignored, the write returns
    // an error instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privilege.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit holds for the whole process,
    // including any test report written to a file.
    const int ok = write_configuration();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(get_file("quorvel.ini"), old);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"quorvel.ini"});
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::dos_error);
    EXPECT_EQ(message_log()[0].number, 28);  // no space left: DOS ERROR #6
}

// A quorvel.ini planted as a link to another file: the save replaces the link
// with the configuration and the other file is never written.
TEST_F(ConfigFilesTest, SaveReplacesALinkNotItsTarget) {
    fs::create_directory("real");
    put_file("real/settings.ini", Bytes(5, 0));
    fs::create_symlink("real/settings.ini", "quorvel.ini");
    ASSERT_EQ(write_configuration(), 1);
    EXPECT_FALSE(fs::is_symlink("quorvel.ini"));
    EXPECT_EQ(get_file("quorvel.ini"), image_of_settings());
    EXPECT_EQ(get_file("real/settings.ini"), Bytes(5, 0));
    // The new file must not be prepared beside the link's target either, so that directory still
    // holds one name.
    EXPECT_EQ(entries(dir_ / "real"), std::vector<std::string>{"settings.ini"});
}

// A FIFO under either name is a damaged file: no wait for a writer, the
// file's own message, and the name removed.
TEST_F(ConfigFilesTest, FifoIsADamagedFile) {
    ::alarm(10);  // a blocking open would end the test here
    ASSERT_EQ(::mkfifo("quorvel.ini", 0600), 0);
    EXPECT_EQ(read_configuration(), 0);
    EXPECT_EQ(errors(), std::vector<int>{101});
    // symlink_status looks at the name itself, without following a link or opening the FIFO.
    EXPECT_FALSE(fs::exists(fs::symlink_status("quorvel.ini")));
    message_log_clear();
    // With default settings the network file is looked for in the current directory. A missing
    // file would also give 105, so the removal checked below is what shows that the FIFO was
    // found.
    ASSERT_EQ(::mkfifo("quorvel.net", 0600), 0);
    read_network_file();
    EXPECT_EQ(errors(), std::vector<int>{105});
    EXPECT_FALSE(fs::exists(fs::symlink_status("quorvel.net")));
    ::alarm(0);
}

TEST_F(ConfigFilesTest, WriteIntoAMissingDirectoryShowsNotFound) {
    settings.network_install = 1;
    put_file("plain", Bytes(1, 0));
    // With network_install set, the save goes to net_dir. The path runs through a regular file,
    // which the system reports as "not a directory"; the message expected is still the one for
    // "not found".
    set_text(calc_record.net_dir, (dir_ / "plain" / "sub").string());  // parent is a file
    EXPECT_EQ(write_configuration(), 0);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::dos_error);
    EXPECT_EQ(message_log()[0].number, 2);  // "not found": DOS ERROR #1
}

TEST_F(ConfigFilesTest, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only file";
    ASSERT_EQ(write_configuration(), 1);
    // Renaming a new file over this one needs write permission only on the directory, which is
    // still there, so the save has to respect the old file's own mode.
    fs::permissions("quorvel.ini", fs::perms::owner_read);
    const Bytes old = get_file("quorvel.ini");
    set_text(settings.company_name, "CHANGED");
    EXPECT_EQ(write_configuration(), 0);
    EXPECT_EQ(get_file("quorvel.ini"), old);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].number, 13);  // access denied: DOS ERROR #4
}

class NetworkFileTest : public ConfigFilesTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it resets the settings and would undo the network fields
        // set below.
        ConfigFilesTest::SetUp();
        fs::create_directory(dir_ / "netfile");
        fs::create_directory(dir_ / "shared");
        settings.network_install = 1;
        set_text(settings.net_file_dir, (dir_ / "netfile").string());
    }
    // The unused tail stays 0 and terminates a short name. A target of size bytes or more fills
    // the file and leaves no terminator.
    void put_network_file(const std::string& target, std::size_t size = 64) {
        Bytes b(size, 0);
        std::memcpy(b.data(), target.data(), std::min(target.size(), size));
        put_file(dir_ / "netfile" / "quorvel.net", b);
    }
};

TEST_F(NetworkFileTest, SharedConfigurationComesFromTheNamedDirectory) {
    // The shared file and a decoy in the current directory.
    set_text(settings.company_name, "SHARED CO");
    const Bytes shared = image_of_settings();
    put_file(dir_ / "shared" / "quorvel.ini", shared);
    set_text(settings.company_name, "LOCAL CO");
    put_file("quorvel.ini", image_of_settings());
    // A decoy of the right size: reading it by mistake would give an empty net_dir and no error.
    put_file("quorvel.net", Bytes(64, 0));
    settings_defaults();
    // settings_defaults has just reset the settings, so the network fields from SetUp are set
    // again.
    settings.network_install = 1;
    set_text(settings.net_file_dir, (dir_ / "netfile").string());

    put_network_file((dir_ / "shared").string());
    // Must precede read_configuration, which takes the directory from net_dir.
    read_network_file();
    EXPECT_EQ(text_of(calc_record.net_dir), (dir_ / "shared").string());
    ASSERT_EQ(read_configuration(), 1);
    EXPECT_EQ(text_of(settings.company_name), "SHARED CO");

    // The read replaced the settings, so the switch is set again and the write's destination does
    // not depend on what the image held.
    settings.network_install = 1;
    set_text(settings.company_name, "WRITTEN");
    ASSERT_EQ(write_configuration(), 1);
    EXPECT_EQ(get_file(dir_ / "shared" / "quorvel.ini"), image_of_settings());
    EXPECT_TRUE(message_log().empty());
}

TEST_F(NetworkFileTest, MissingOrWrongSizeGivesError105) {
    // A marker value: it must survive the missing file and both wrong sizes, one byte either side
    // of 64.
    set_text(calc_record.net_dir, "/before");
    read_network_file();
    EXPECT_EQ(errors(), std::vector<int>{105});
    for (std::size_t size : {std::size_t{63}, std::size_t{65}}) {
        message_log_clear();
        put_network_file("/elsewhere", size);
        read_network_file();
        EXPECT_EQ(errors(), std::vector<int>{105}) << size;
        EXPECT_FALSE(fs::exists(dir_ / "netfile" / "quorvel.net")) << size;
        EXPECT_EQ(text_of(calc_record.net_dir), "/before") << size;
    }
}

TEST_F(NetworkFileTest, NameWithoutTerminatorStopsAt63Characters) {
    // 71 characters, of which the file holds the first 64. net_dir keeps 63, the slash and 62
    // letters, leaving room for its terminator.
    const std::string name = "/" + std::string(70, 'd');
    put_network_file(name);
    read_network_file();
    EXPECT_TRUE(message_log().empty());
    EXPECT_EQ(text_of(calc_record.net_dir), name.substr(0, 63));
}

TEST_F(NetworkFileTest, LongestSharedDirectoryStillFindsItsFile) {
    // 63 characters leave no room in a 64-byte path; the path is built whole.
    std::string deep = (dir_ / "shared").string() + "/";
    // The subtraction is unsigned, so the scratch path must leave deep at no more than 63
    // characters here.
    deep += std::string(63 - deep.size(), 'x');
    ASSERT_EQ(deep.size(), 63u);
    fs::create_directory(deep);
    put_network_file(deep);
    read_network_file();
    ASSERT_EQ(text_of(calc_record.net_dir), deep);
    // The full path is 63 + 12 = 75 characters, counting the slash and the file name.
    ASSERT_EQ(write_configuration(), 1);
    EXPECT_TRUE(fs::exists(deep + "/quorvel.ini"));
    EXPECT_EQ(read_configuration(), 1);
}

}  // namespace
