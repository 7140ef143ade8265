// Path helpers of the files module.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "testing/scratch_dir.h"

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
}

}  // namespace
