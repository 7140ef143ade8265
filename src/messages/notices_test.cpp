#include "messages/notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/screen_snapshots_test.h"

namespace {

using NoticesTest = DialogTest;

// The box is centred, its lines share one left column, and a notice of more
// lines than fit below row 11 shows the first 13: the bottom frame on row
// 24, the shadow on row 25, nothing past the screen.
TEST_F(NoticesTest, LinesInOneColumnAndNoMoreThanFit) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 20; ++i) lines.push_back("Line " + std::to_string(i) + (i == 1 ? " is the longest" : ""));
    fill_pattern();
    const auto before = screen_cells();
    keys.push_key('k');
    show_notice("NOTICE", lines);
    EXPECT_EQ(screen_cells(), before);
    ASSERT_FALSE(snap.shots.empty());
    const std::string first = "Line 1 is the longest";
    const int col = (80 - static_cast<int>(first.size())) / 2 + 1;
    EXPECT_EQ(shown_as(11, col, first), first);
    EXPECT_EQ(shown_as(12, col, "Line 2"), "Line 2");
    EXPECT_EQ(shown_as(23, col, "Line 13"), "Line 13");
    EXPECT_EQ(shown_char(24, col - 2), 0xD3) << "the bottom frame below the 13th line";
    EXPECT_EQ(shown_attr(25, col), 0x08) << "the shadow";
    EXPECT_EQ(shown(25).find("Line"), std::string::npos);
}

}  // namespace
