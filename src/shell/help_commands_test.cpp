// The Help pull-down: the help screens and the about box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/keys.h"
#include "shell/about_box.h"
#include "shell/command_test_support.h"

namespace {

using HelpCommandsTest = CommandTest;

// Searches row by row, so a text that wraps onto a second row is not found.
bool screen_has(const std::string& text) {
    for (int row = 1; row <= 25; ++row)
        if (row_text(row).find(text) != std::string::npos) return true;
    return false;
}

// Rows 2-25: everything below the menu bar (whose hot letters change with its state).
std::vector<uint16_t> below_bar() {
    const auto cells = screen_cells();
    return std::vector<uint16_t>(cells.begin() + screen_cols, cells.end());
}

// An item is run twice: once with the keys ending while its screen is up, to read the title, and
// once from a fresh start with a key to close it and Esc to leave the menu. The second run must
// give back the picture taken before.
TEST_F(HelpCommandsTest, EachItemShowsItsScreenAndAKeyClosesIt) {
    struct Case {
        int key;
        const char* title;
    };
    const Case cases[] = {{'f', "FLUID DATA HELP"}, {'s', "SIZING DATA HELP"},
                          {'c', "CALCULATON RESULTS DATA HELP"}, {'a', "FACTOR DATA HELP"}, {'b', "Velkarn"}};
    for (const Case& c : cases) {
        SetUp();
        const auto before = below_bar();
        run({'h', c.key});  // waits in the screen
        EXPECT_TRUE(screen_has(c.title)) << c.title;
        SetUp();
        run({'h', c.key, 'x', key_esc});
        EXPECT_EQ(below_bar(), before) << c.title;
    }
}

TEST_F(HelpCommandsTest, AboutBoxShowsTheAvailableMemory) {
    run({'h', 'b'});
    // Offset 26 in a text that begins at column 11 is column 37, which centres seven letters in
    // the 60 columns read.
    EXPECT_EQ(row_text(7, 11, 70).find("Velkarn"), 26u);
    EXPECT_NE(row_text(10).find("Quorvel Version 1.14"), std::string::npos);
    EXPECT_NE(row_text(11).find("Flow Meter Sizing"), std::string::npos);
    const std::string memory = row_text(18, 12, 70);
    // rfind() from position 0 matches at the very start or not at all. The prefix is 23 characters
    // long, so the number begins at offset 23 below, and the assertion keeps std::stol() from
    // parsing some other text.
    ASSERT_EQ(memory.rfind("DOS Memory available = ", 0), 0u);
    EXPECT_GT(std::stol(memory.substr(23)), 0L);
    EXPECT_EQ(row_text(20, 58, 63), "< OK >");
    EXPECT_EQ(cell_attr(20, 58), settings.attr_menu);
    EXPECT_EQ(cell_attr(18, 12), settings.attr_alert);
}

// The kB figure is multiplied by 1024: 12000000 becomes 12288000000 bytes, more than 32 bits can
// hold. A missing line and an unreadable number both give -1.
TEST(AvailableMemory, ReadsMemAvailableInBytes) {
    EXPECT_EQ(mem_available_from_meminfo("MemTotal:       16318480 kB\nMemFree:  1 kB\nMemAvailable:   "
                                         "12000000 kB\nBuffers: 3 kB\n"),
              12000000L * 1024);
    EXPECT_EQ(mem_available_from_meminfo("MemTotal: 5 kB\n"), -1);
    EXPECT_EQ(mem_available_from_meminfo("MemAvailable: x kB\n"), -1);
    // Reads the machine that runs the test, so no exact value can be expected.
    EXPECT_GT(available_memory(), 0);
}

}  // namespace
