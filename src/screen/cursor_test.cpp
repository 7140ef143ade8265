/*
 * Checks the cursor and cell primitives of the screen through the headless fixture, which supplies
 * the recorded video state, the scripted keys, the tone log and a clock that the tests read for
 * elapsed time. Out-of-range arguments must produce a two-line report, one tone and a pause that a
 * key can cut short. Valid calls are checked by the cursor, text and attributes they leave,
 * including wrapping and scrolling at the right and bottom edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {

using CursorTest = HeadlessTest;

struct WrongCall {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*call)();
    const char* first;
    const char* second;
};

const WrongCall wrong_calls[] = {
    {"put_csr row 26", [] { put_csr(26, 1); }, "ERROR - illegal function call in put_csr()", "row = 26, col = 1"},
    {"put_csr col 0", [] { put_csr(5, 0); }, "ERROR - illegal function call in put_csr()", "row = 5, col = 0"},
    {"set_csr_size", [] { set_csr_size(16, 3); }, "ERROR - illegal function call in set_csr_size()",
     "beg = 16, end = 3"},
    {"bkg_screen row", [] { bkg_screen("x ", 1, 0); }, "ERROR - illegal function call in bkg_screen()",
     "start row = 0, bkg color = 1"},
    {"bkg_screen colour", [] { bkg_screen("x ", 129, 2); }, "ERROR - illegal function call in bkg_screen()",
     "start row = 2, bkg color = 129"},
};

TEST_F(CursorTest, WrongCallsAreReportedAndIgnored) {
    for (const WrongCall& w : wrong_calls) {
        SCOPED_TRACE(w.name);
        // Each pass starts from a blank screen, a known cursor and an empty tone log, so the
        // report of the previous case cannot satisfy the checks of this one.
        clear_screen();
        put_csr(3, 4);
        set_csr_size(11, 12);
        keys.clear_tones();
        uint64_t start = keys.now_ms();
        w.call();
        EXPECT_EQ(row_text(12), std::string(w.first) + std::string(80 - std::string(w.first).size(), ' '));
        EXPECT_EQ(row_text(13).substr(0, std::string(w.second).size()), w.second);
        EXPECT_EQ(cell_attr(12, 1), 0x07);
        EXPECT_EQ(row_text(1), std::string(80, ' '));  // the ignored call drew nothing
        // The report leaves the cursor at the start of its first line, not at the (3, 4) set
        // above.
        int r = 0, c = 0;
        get_csr(r, c);
        EXPECT_EQ(r, 12);
        EXPECT_EQ(c, 1);
        // Still the shape set before the call; the rejected set_csr_size(16, 3) would have made it
        // 16.
        EXPECT_EQ(video.cursor_begin, 11);
        ASSERT_EQ(keys.tones().size(), 1u);
        EXPECT_EQ(keys.tones()[0], std::make_pair(10, 250));
        // No key is queued, so the pause runs its full 5000 ms after the 250 ms tone.
        EXPECT_EQ(keys.now_ms() - start, 250u + 5000u);
    }
}

TEST_F(CursorTest, WrongCallPauseEndsOnAKeyAndSwallowsIt) {
    keys.push_keys({'a', 'b', HeadlessBackend::pause, 'c'});
    uint64_t start = keys.now_ms();
    put_csr(1, 81);
    EXPECT_EQ(keys.now_ms() - start, 250u);  // only the tone took time
    EXPECT_EQ(keys.keys_left(), 2u);         // a and b discarded, the pause marker stops it
    EXPECT_EQ(get_key(), 'c');  // the pause marker is consumed by the read
}

TEST_F(CursorTest, CursorShapeAndPosition) {
    put_csr(25, 80);
    int r = 0, c = 0;
    get_csr(r, c);
    EXPECT_EQ(r, 25);
    EXPECT_EQ(c, 80);
    // A begin above the end is accepted here, although the table above expects 16, 3 to be
    // refused.
    set_csr_size(63, 0);
    EXPECT_EQ(video.cursor_begin, 63);
    set_csr_size(2, 12);
    EXPECT_EQ(video.cursor_begin, 2);
    EXPECT_EQ(video.cursor_end, 12);
    EXPECT_TRUE(keys.tones().empty());
}

TEST_F(CursorTest, PutCharAdvanceWrapsAndScrolls) {
    clear_screen();
    print_at(1, 1, 0x07, "top line");
    print_at(2, 1, 0x07, "second");
    put_csr(24, 80);
    put_char_adv('A', 0x1F);
    EXPECT_EQ(video.cursor_row, 25);
    EXPECT_EQ(video.cursor_col, 1);
    // Two characters from column 79 fill the row; the second one scrolls, moving "A" from row 24
    // to 23 and "BC" from row 25 to 24.
    put_csr(25, 79);
    put_char_adv('B', 0x1F);
    put_char_adv('C', 0x1F);  // the last cell: the screen scrolls
    EXPECT_EQ(video.cursor_row, 25);
    EXPECT_EQ(video.cursor_col, 1);
    EXPECT_EQ(row_text(1, 1, 6), "second");
    EXPECT_EQ(row_text(23, 80, 80), "A");
    EXPECT_EQ(row_text(24, 79, 80), "BC");
    EXPECT_EQ(row_text(25), std::string(80, ' '));
    // The row scrolled in takes attribute 0x07, not the 0x1F of the character that caused the
    // scroll.
    EXPECT_EQ(cell_attr(25, 1), 0x07);
    // A count above the 25 rows must blank the whole screen: 0x0720 is a space (0x20) under
    // attribute 0x07.
    scroll_up(30);
    for (uint16_t cell : screen_cells()) ASSERT_EQ(cell, 0x0720);
}

TEST_F(CursorTest, ClearScreenHomesTheCursor) {
    print_at(10, 10, 0x4F, "x");
    put_csr(10, 10);
    clear_screen();
    EXPECT_EQ(row_text(10), std::string(80, ' '));
    EXPECT_EQ(cell_attr(10, 10), 0x07);
    EXPECT_EQ(video.cursor_row, 1);
    EXPECT_EQ(video.cursor_col, 1);
}

}  // namespace
