// The files module: path helpers, and the one writer and the whole-file
// reader against what a hostile or careless directory holds (symbolic links,
// FIFOs, directories, a kill in mid-save, a termination signal while a call
// is retried).
#include "platform/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/signals.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(Paths, JoinWithOneSlash) {
    EXPECT_EQ(join_path("", "quorvel.ini"), "quorvel.ini");
    EXPECT_EQ(join_path("/srv/q", "quorvel.ini"), "/srv/q/quorvel.ini");
    EXPECT_EQ(join_path("/srv/q/", "quorvel.net"), "/srv/q/quorvel.net");
    EXPECT_EQ(join_path("/Srv/Q", "quorvel.ini"), "/Srv/Q/quorvel.ini");  // never upper- or lower-cased
}

TEST(DirExists, DirectoriesOnly) {
    EXPECT_TRUE(dir_exists("/tmp"));
    EXPECT_TRUE(dir_exists("/tmp/"));
    EXPECT_FALSE(dir_exists(""));
    EXPECT_FALSE(dir_exists("/no/such/place"));
    EXPECT_FALSE(dir_exists("/proc/self/status"));
}

TEST(OpenRegularForReading, OnlyRegularFilesAndWithoutWaiting) {
    ScratchDir dir;
    put_file("plain", Bytes{1, 2, 3});
    const int fd = open_regular_for_reading("plain");
    ASSERT_GE(fd, 0);
    ::close(fd);
    // A FIFO without a writer would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    EXPECT_EQ(open_regular_for_reading("fifo"), -1);
    EXPECT_EQ(errno, EINVAL);
    std::filesystem::create_directory("dir");
    EXPECT_EQ(open_regular_for_reading("dir"), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(open_regular_for_reading("missing"), -1);
    EXPECT_EQ(errno, ENOENT);
}

const Bytes new_bytes(1946, 0x5A);
const Bytes other_bytes = {'k', 'e', 'e', 'p'};

std::vector<std::string> entries(const fs::path& d) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A test that would hang on a blocking open ends by SIGALRM instead.
struct HangGuard {
    HangGuard() { ::alarm(10); }
    ~HangGuard() { ::alarm(0); }
};

TEST(ReplaceFile, ReplacesTheNameNeverWhatItPointsTo) {
    ScratchDir scratch;
    struct Case {
        const char* what;
        void (*plant)();
    };
    const Case cases[] = {
        {"symbolic link to a file", [] { fs::create_symlink("other/target", "quorvel.ini"); }},
        {"symbolic link to nowhere", [] { fs::create_symlink("other/missing", "quorvel.ini"); }},
        {"FIFO", [] { ASSERT_EQ(::mkfifo("quorvel.ini", 0600), 0); }},
        {"regular file", [] { put_file("quorvel.ini", Bytes(3, 1)); }},
    };
    HangGuard guard;
    for (const Case& c : cases) {
        fs::remove_all("quorvel.ini");
        fs::remove_all("other");
        fs::create_directory("other");
        put_file("other/target", other_bytes);
        c.plant();
        ASSERT_EQ(replace_file("quorvel.ini", new_bytes), 0) << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("quorvel.ini"))) << c.what;
        EXPECT_EQ(get_file("quorvel.ini"), new_bytes) << c.what;
        EXPECT_EQ(get_file("other/target"), other_bytes) << c.what << ": the link's target was written";
        EXPECT_EQ(entries("other"), std::vector<std::string>{"target"}) << c.what;
        EXPECT_EQ(entries("."), (std::vector<std::string>{"other", "quorvel.ini"})) << c.what;
    }
    fs::remove("quorvel.ini");
    fs::create_directory("quorvel.ini");
    EXPECT_EQ(replace_file("quorvel.ini", new_bytes), EISDIR);
}

// A device under the name (a script's "-o /dev/null" run as root) is refused
// and left as it is: renaming over it would take the device away from every
// program on the machine.  The node is made in the scratch directory.
TEST(ReplaceFile, ADeviceIsRefusedAndLeftInPlace) {
    ScratchDir scratch;
    if (::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "no right to make a device node";
    EXPECT_EQ(replace_file("null", new_bytes), EINVAL);
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("null")));
    EXPECT_EQ(entries("."), std::vector<std::string>{"null"}) << "no temporary file left";
}

TEST(ReplaceFile, NewFileTakesTheUmaskAndAnOldOneKeepsItsMode) {
    ScratchDir scratch;
    const mode_t old_mask = ::umask(027);
    ASSERT_EQ(replace_file("fresh", new_bytes), 0);
    ::umask(old_mask);
    EXPECT_EQ(fs::status("fresh").permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    put_file("kept", Bytes(1, 0));
    fs::permissions("kept", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_EQ(replace_file("kept", new_bytes), 0);
    EXPECT_EQ(fs::status("kept").permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST(OpenForReading, NothingBlocksAndOnlyARegularFileHasASize) {
    ScratchDir scratch;
    put_file("plain", Bytes(7, 1));
    fs::create_symlink("plain", "link");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    fs::create_directory("dir");
    struct Case {
        const char* name;
        off_t size;
    };
    const Case cases[] = {{"plain", 7}, {"link", 7}, {"fifo", -1}, {"dir", -1}, {"/dev/null", -1}};
    HangGuard guard;
    for (const Case& c : cases) {
        off_t size = 12345;
        const int fd = open_for_reading(c.name, size);
        ASSERT_GE(fd, 0) << c.name;
        EXPECT_EQ(size, c.size) << c.name;
        ::close(fd);
    }
    off_t size = 0;
    EXPECT_EQ(open_for_reading("missing", size), -1);
    EXPECT_EQ(errno, ENOENT);
}

// A termination signal that interrupts a blocked read ends the program with
// the status of the signal instead of the read being tried again for ever.
TEST(FilesDeathTest, TerminationSignalEndsARetriedCall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto blocked_read = [] {
        signals_install(nullptr);
        int p[2];
        if (::pipe(p) != 0) std::_Exit(2);
        std::thread sender([] {
            sigset_t only_term;
            sigemptyset(&only_term);
            sigaddset(&only_term, SIGTERM);
            pthread_sigmask(SIG_BLOCK, &only_term, nullptr);  // the reading thread takes it
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::kill(::getpid(), SIGTERM);
        });
        sender.detach();
        uint8_t b = 0;
        read_exact(p[0], &b, 1);  // nothing is ever written
        std::_Exit(3);
    };
    EXPECT_EXIT(blocked_read(), ::testing::ExitedWithCode(128 + SIGTERM), "");
}

TEST(TemporaryNames, OnlyTheWritersOwnPattern) {
    struct Case {
        const char* entry;
        bool ours;
    };
    const Case cases[] = {
        {".quorvel.ini.aB3xYz", true},  {".quorvel.ini.ABCDEF", true},   {"quorvel.ini.aB3xYz", false},
        {".quorvel.ini.aB3xY", false},  {".quorvel.ini.aB3xYzz", false}, {".quorvel.ini.aB-xYz", false},
        {".quorvel.net.aB3xYz", false}, {".quorvel.iniXaB3xYz", false},  {"..quorvel.ini.aB3xYz", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_temporary_name_of(c.entry, "quorvel.ini"), c.ours) << c.entry;
}

// SIGKILL at random moments of a save loop: the file is always one whole
// image, and what the kills left behind is cleared by the start-up sweep,
// which leaves a fresh temporary (another copy saving now) and other names.
TEST(ReplaceFile, KilledSavesLeaveAWholeFileAndTheSweepClearsTheirNames) {
    ScratchDir scratch;
    const Bytes first(1946, 0x11), second(1946, 0x22);
    ASSERT_EQ(replace_file("quorvel.ini", first), 0);
    std::mt19937 random(16);
    constexpr int runs = 200;
    for (int run = 0; run < runs; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) replace_file("quorvel.ini", i % 2 ? first : second);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Bytes now = get_file("quorvel.ini");
        ASSERT_TRUE(now == first || now == second) << "run " << run << ": " << now.size() << " bytes";
    }
    int left = 0;
    for (const std::string& name : entries(".")) {
        if (!is_temporary_name_of(name, "quorvel.ini")) continue;
        ++left;
        // Left by a killed save: make it as old as any stale one.
        const timespec old_times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - stale_temporary_age_s - 1, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), old_times, 0), 0);
    }
    std::cout << "temporary names left by " << runs << " killed saves: " << left << "\n";
    put_file(".quorvel.ini.FRESH1", Bytes(1, 0));
    put_file(".quorvel.ini.notours", Bytes(1, 0));
    remove_stale_temporaries("quorvel.ini");
    EXPECT_EQ(entries("."), (std::vector<std::string>{".quorvel.ini.FRESH1", ".quorvel.ini.notours", "quorvel.ini"}));
}

TEST(ReadWholeFile, EveryByteOrTheErrno) {
    ScratchDir dir;
    const Bytes bytes = {'a', ',', 0, 'b', '\r', '\n', 0xE1};
    put_file("t.csv", bytes);
    std::string text;
    ASSERT_EQ(read_whole_file("t.csv", text), 0);
    EXPECT_EQ(text, std::string("a,\0b\r\n\xE1", 7));
    put_file("empty.csv", {});
    EXPECT_EQ(read_whole_file("empty.csv", text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(read_whole_file("missing.csv", text), ENOENT);
    // A FIFO has no size to read: refused at once, not waited on.
    HangGuard guard;
    ASSERT_EQ(::mkfifo("fifo.csv", 0600), 0);
    EXPECT_EQ(read_whole_file("fifo.csv", text), EINVAL);
}

}  // namespace

namespace {

// What a reader of a pipe end gets, without waiting: everything written so far.
std::string drain(int fd) {
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    return got;
}

std::span<const uint8_t> bytes_of(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

}  // namespace

// A command line's -o is written as a shell redirection writes it: through a
// FIFO, a device or a descriptor name in place; a file is replaced whole.
TEST(WriteCommandOutput, ThroughFifosDevicesAndDescriptorsReplacingOnlyFiles) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo("out.fifo", 0600), 0);
    const int reader = ::open("out.fifo", O_RDONLY | O_NONBLOCK);  // so the writer's open does not wait
    ASSERT_GE(reader, 0);
    EXPECT_EQ(write_command_output("out.fifo", bytes_of("through the fifo\n")), 0);
    EXPECT_EQ(drain(reader), "through the fifo\n");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo("out.fifo"));

    EXPECT_EQ(write_command_output("/dev/null", bytes_of("nothing")), 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
    EXPECT_EQ(write_command_output("/dev/fd/" + std::to_string(ends[1]), bytes_of("down the pipe")), 0);
    ::close(ends[1]);
    EXPECT_EQ(drain(ends[0]), "down the pipe");
    ::close(ends[0]);

    put_file("out.csv", Bytes{'o', 'l', 'd'});
    fs::create_symlink("out.csv", "link.csv");
    EXPECT_EQ(write_command_output("link.csv", bytes_of("new")), 0);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("link.csv")));  // the link replaced, as every save does
    EXPECT_EQ(get_file("out.csv"), (Bytes{'o', 'l', 'd'}));
}

TEST(DescriptorNames, TheProgramsOwnDescriptorsOnly) {
    struct Case {
        const char* name;
        int fd;
    } cases[] = {{"/dev/stdin", 0},        {"/dev/stdout", 1},  {"/dev/stderr", 2},  {"/dev/fd/7", 7},
                 {"/proc/self/fd/12", 12}, {"/dev/fd/", -1},    {"/dev/fd/1x", -1},  {"/dev/stdoutx", -1},
                 {"stdout", -1},           {"/proc/1/fd/1", -1}};
    for (const Case& c : cases) EXPECT_EQ(descriptor_of_name(c.name), c.fd) << c.name;
}

// The CSV of an import may come down a pipe: a FIFO or a descriptor name is
// a stream to read once; a directory is not.
TEST(OpenStreamForReading, FilesFifosAndDescriptors) {
    ScratchDir dir;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "tag\n", 4), 4);
    ::close(ends[1]);
    const int fd = open_stream_for_reading("/dev/fd/" + std::to_string(ends[0]));
    ASSERT_GE(fd, 0);
    EXPECT_EQ(drain(fd), "tag\n");
    ::close(fd);
    ::close(ends[0]);

    ASSERT_EQ(::mkfifo("in.fifo", 0600), 0);
    const int writer_side = ::open("in.fifo", O_RDWR);  // a writer, so the open for reading need not wait
    ASSERT_EQ(::write(writer_side, "x", 1), 1);
    const int fifo = open_stream_for_reading("in.fifo");
    ASSERT_GE(fifo, 0);
    char c = 0;
    EXPECT_EQ(::read(fifo, &c, 1), 1);
    EXPECT_EQ(c, 'x');
    ::close(fifo);
    ::close(writer_side);

    fs::create_directory("sub");
    EXPECT_EQ(open_stream_for_reading("sub"), -1);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(open_stream_for_reading("missing.csv"), -1);
    EXPECT_EQ(errno, ENOENT);
}
