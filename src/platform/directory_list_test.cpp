/*
 * Tests the listing code at two levels: name_matches as a pure function over a table, then
 * list_directory and disk_free_bytes against real files in a scratch directory. Each file-system
 * test builds its own ScratchDir, so none depends on files made by another.
 */
#include "platform/directory_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(NameMatches, PatternsMatchLettersInAnyCase) {
    struct Case { const char* pattern; const char* name; bool matches; };
    // ".cal" matches "*.cal" because "*" may stand for nothing; hiding names that start with a dot
    // is the rule of list_directory, not of the matcher.
    const Case cases[] = {
        {"*.cal", "CASE1.CAL", true},   {"*.cal", "case2.cal", true},  {"*.cal", "Mixed.Cal", true},
        {"*.cal", "case.cal.bak", false}, {"*.cal", "cal", false},     {"*.cal", ".cal", true},
        {"*.mix", "a.cal", false},      {"*", "anything", true},       {"?.ptr", "A.PTR", true},
        {"?.ptr", "AB.PTR", false},     {"a*b*c", "aXXbYYc", true},    {"a*b*c", "aXXbYY", false},
        {"*.c*l", "x.cool", true},      {"", "", true},                {"", "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(name_matches(c.pattern, c.name), c.matches);
    }
}

TEST(ListDirectory, RegularMatchingFilesSortedByNameInByteOrder) {
    ScratchDir scratch;
    const fs::path& d = scratch.path();
    for (const char* name : {"b.cal", "A.CAL", "a.cal", "notes.txt", ".hidden.cal", "long name with blanks.cal"})
        put_file(d / name, Bytes(3, 'x'));
    put_file(d / "big.CAL", Bytes(1890, 0));
    // Its name fits the pattern, so only the file-type check keeps it out of the list.
    fs::create_directory(d / "dir.cal");
    fs::create_symlink(d / "b.cal", d / "link.cal");
    fs::create_symlink(d / "missing", d / "dangling.cal");

    std::vector<DirectoryEntry> entries;
    ASSERT_EQ(list_directory(d.string(), "*.cal", entries), 0);
    std::vector<std::string> names;
    for (const DirectoryEntry& e : entries) names.push_back(e.name);
    // Byte order puts 'A' (0x41) before 'a' (0x61), and "b.cal" before "big.CAL" since '.' (0x2E)
    // is below 'i' (0x69).
    EXPECT_EQ(names, (std::vector<std::string>{"A.CAL", "a.cal", "b.cal", "big.CAL", "link.cal",
                                               "long name with blanks.cal"}));
    EXPECT_EQ(entries[3].size, 1890u);
    EXPECT_EQ(entries[4].size, 3u) << "a link counts as the file it points to";
}

TEST(ListDirectory, TheCurrentDirectoryAndErrors) {
    ScratchDir scratch;
    put_file(scratch.path() / "here.mix", Bytes(202, 0));
    std::vector<DirectoryEntry> entries;
    // The empty name opens ".", so this finds here.mix only while the scratch directory is the
    // current directory.
    ASSERT_EQ(list_directory("", "*.MIX", entries), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "here.mix");

    // entries still holds here.mix from the call above, so the empty check that follows shows that
    // a failure discards old results.
    EXPECT_EQ(list_directory((scratch.path() / "gone").string(), "*.cal", entries), ENOENT);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(list_directory((scratch.path() / "here.mix").string(), "*.cal", entries), ENOTDIR);
}

TEST(DiskFree, BytesOfTheFileSystemInSixtyFourBits) {
    ScratchDir scratch;
    // The field to compare is available, not free: like f_bavail, it leaves out blocks reserved
    // for privileged users.
    const fs::space_info space = fs::space(scratch.path());
    const uint64_t free = disk_free_bytes(scratch.path().string());
    // The same figure as the file system reports, give or take what other
    // programs write meanwhile.
    EXPECT_NEAR(static_cast<double>(free), static_cast<double>(space.available), 64.0 * 1024 * 1024);
    EXPECT_EQ(disk_free_bytes((scratch.path() / "gone").string()), 0u);
}

}  // namespace
