// The scrolling list: moving over more lines than the window shows, the
// type-ahead on the start of a line, and the screen given back.
#include "screen/scrolling_list.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/keys.h"
#include "testing/headless_fixture.h"

namespace {

// The fixture gives each test 41 lines and a window of 5 rows. The frame's top line is on row 4,
// so the lines appear on rows 5 to 9.
class ScrollingListTest : public HeadlessTest {
protected:
    // Forty lines "TAG-00" ... "TAG-39", then "ZED".
    void SetUp() override {
        HeadlessTest::SetUp();
        for (int i = 0; i < 40; ++i) {
            // The longest line, "TAG-39  line", takes 12 characters and the terminating null, so
            // 16 bytes hold it.
            char line[16];
            std::snprintf(line, sizeof line, "TAG-%02d  line", i);
            lines.emplace_back(line);
        }
        lines.emplace_back("ZED");
        look.top = 4;
        look.left = 10;
        look.rows = 5;
        look.width = 20;
        look.title = "TAGS";
    }
    // Queues the keys first, because scrolling_list takes them from the queue while it runs. The
    // codes have to end with a key that closes the list, Enter or Esc, or the call cannot return
    // an index.
    int choose(std::initializer_list<int> codes) {
        keys.push_keys(codes);
        return scrolling_list(look, lines);
    }
    std::vector<std::string> lines;
    ScrollingList look;
};

TEST_F(ScrollingListTest, MovesScrollAndWrap) {
    struct Case {
        const char* what;
        std::initializer_list<int> keys;
        int chosen;
    };
    // The expected indexes follow from 5 rows and 41 lines: PgDn, PgDn, PgUp goes 0, 5, 10, 5,
    // while nine PgDn would reach 45 and are held at the last index, 40.
    const Case cases[] = {
        {"Enter on the first line", {key_enter}, 0},
        {"Down past the window", {key_down, key_down, key_down, key_down, key_down, key_down, key_enter}, 6},
        {"Up from the first wraps to the last", {key_up, key_enter}, 40},
        {"Down from the last wraps to the first", {key_end, key_down, key_enter}, 0},
        {"PgDn twice, PgUp once", {key_pgdn, key_pgdn, key_pgup, key_enter}, 5},
        {"PgDn stops at the last line", {key_pgdn, key_pgdn, key_pgdn, key_pgdn, key_pgdn, key_pgdn, key_pgdn,
                                         key_pgdn, key_pgdn, key_enter}, 40},
        {"Esc", {key_down, key_esc}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choose(c.keys), c.chosen);
    }
}

TEST_F(ScrollingListTest, TypeAheadFindsTheLineAndScrollsItIntoView) {
    keys.push_keys({'t', 'a', 'g', '-', '3', '7'});
    // The pause ends the call with an exception while the list is still drawn, so the rows can be
    // looked at before the screen is given back.
    keys.push_key(HeadlessBackend::pause);
    EXPECT_THROW(scrolling_list(look, lines), HeadlessKeysExhausted);
    // The highlighted line is in the window, in the swapped colours.
    int row = 0;
    for (int r = 5; r <= 9; ++r)
        if (row_text(r, 12, 23) == "TAG-37  line") row = r;
    // Row stays 0 when no window row shows the line, which means the list did not scroll to it.
    ASSERT_GT(row, 0);
    // The comparison needs a row without the highlight: row 5 serves, unless the highlight itself
    // is there, and then row 6.
    EXPECT_NE(cell_attr(row, 12), cell_attr(row == 5 ? 6 : 5, 12));

    keys.clear_keys();
    EXPECT_EQ(choose({'z', key_enter}), 40);
    EXPECT_EQ(choose({'t', 'a', 'g', '-', '3', '7', key_enter}), 37);
    // Backspace takes the 7 off: the first line starting "TAG-3".
    EXPECT_EQ(choose({'t', 'a', 'g', '-', '3', '7', key_backspace, key_enter}), 30);
}

TEST_F(ScrollingListTest, TypedTextNoLineStartsWithBeepsAndIsDropped) {
    keys.clear_tones();
    // The x would make "tagx", so it is refused and the text stays "tag"; the next keys then build
    // "tag-12", index 12. Were the x kept, the later keys would match nothing either and beep too.
    EXPECT_EQ(choose({'t', 'a', 'g', 'x', '-', '1', '2', key_enter}), 12);
    EXPECT_EQ(keys.tones().size(), 1u);
}

TEST_F(ScrollingListTest, GivesTheScreenBackAndAnEmptyListEndsOnAnyKey) {
    const auto before = screen_cells();
    EXPECT_EQ(choose({key_down, key_enter}), 1);
    EXPECT_EQ(screen_cells(), before);
    lines.clear();
    EXPECT_EQ(choose({key_enter}), -1);
    EXPECT_EQ(screen_cells(), before);
}

}  // namespace
