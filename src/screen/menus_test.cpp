#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {

constexpr int normal = 0x30, hot = 0x34;
constexpr std::string_view bar_text =
    "  File  Tag  fLuid  Sizing  fActors  Meter/pipe  Calc  Base  Utility  Help     ";

constexpr std::array<std::string_view, 16> materials = {
    "Carb steel",  "Stn stl 300+", "sTn stl 400+",        "(5 pct) cHr-mo",  "hAstelloy b", "hastElloy c",
    "Inconel x, annl'd", "steLlite", "Brass", "berYllium copper 25", "cuproNickel 30%", "K-monel",
    "Nickel", "Pyrex glass", "Titanium", "tAntalum",
};

class MenuTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        bkg_screen("QUORVEL flow ", 1, 2);  // something to restore
    }
    int pick(std::string_view title = "METER MAT'L") {
        return picklist(1, 6, 30, materials, title, normal, hot, true);
    }
};

TEST_F(MenuTest, HotLetterChoosesTheFirstRowHoldingIt) {
    struct Case { int key; int expected; };
    const Case cases[] = {
        {'N', 11}, {'n', 11}, {'T', 3}, {'A', 5}, {'a', 5}, {'Y', 10}, {'C', 1}, {'Q', 0}, {'1', 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<char>(k.key));
        keys.push_key(k.key);
        EXPECT_EQ(pick(), k.expected);
    }
}

TEST_F(MenuTest, ArrowsReachEveryItemAndWrap) {
    struct Case { std::initializer_list<int> keys; int expected; };
    const Case cases[] = {
        {{key_enter}, 1},
        {{key_up, key_enter}, 16},                         // tAntalum, before the first
        {{key_left, key_left, key_enter}, 15},             // Titanium
        {{key_up, key_up, key_up, key_up, key_enter}, 13}, // Nickel
        {{key_down, key_right, key_enter}, 3},
        {{key_up, key_down, key_enter}, 1},                // after the last comes the first
    };
    for (const Case& k : cases) {
        keys.push_keys(k.keys);
        EXPECT_EQ(pick(), k.expected);
    }
}

TEST_F(MenuTest, PickListDrawsFrameTitleHotLettersAndSelection) {
    keys.push_key(key_down);
    EXPECT_THROW(pick(), HeadlessKeysExhausted);
    // Width 19 ("berYllium copper 25"): frame from column 30 to 52, rows 6 to 23.
    EXPECT_EQ(get_char(6, 30), 0xDA);
    EXPECT_EQ(get_char(23, 52), 0xD9);
    EXPECT_EQ(cell_attr(24, 54), 0x08);  // shadow
    // k = (19 - 11 + 3) / 2 + 1 = 6: the title from column 36, a blank each side.
    EXPECT_EQ(row_text(6, 35, 47), " METER MAT'L ");
    EXPECT_EQ(row_text(8, 32, 43), "Stn stl 300+");
    // Hot letters in the hot colour; the current (second) line marked by swapped colours
    // over the whole inside of the frame, columns 31 to 51.
    EXPECT_EQ(cell_attr(7, 32), hot);
    EXPECT_EQ(cell_attr(7, 33), normal);
    EXPECT_EQ(cell_attr(8, 32), 0x43);
    EXPECT_EQ(cell_attr(8, 33), 0x03);
    EXPECT_EQ(cell_attr(8, 31), 0x03);
    EXPECT_EQ(cell_attr(8, 51), 0x03);
    EXPECT_EQ(cell_attr(8, 52), normal);
}

TEST_F(MenuTest, EscRestoresTheScreen) {
    auto before = screen_cells();
    keys.push_keys({key_down, key_down, key_esc});
    EXPECT_EQ(pick(), 0);
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(MenuTest, TitleTooLongIsNotDrawn) {
    keys.push_key(key_down);
    EXPECT_THROW(pick("A TITLE OF 22 LETTERS!"), HeadlessKeysExhausted);  // w + 3 = 22
    std::string top = row_text(6, 31, 51);
    EXPECT_EQ(top, std::string(21, '\xC4'));
}

constexpr std::array<std::string_view, 3> file_items = {"Project menu", "Open calc", "eXit to dos"};
constexpr std::array<std::string_view, 2> help_items = {"Help index", "About this long item"};

class MenuBarTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        menubar_create(bar, bar_text, 1, 1, normal, hot);
    }
    MenuBar bar;
};

TEST_F(MenuBarTest, CreateSplitsTheItems) {
    EXPECT_EQ(row_text(1), std::string(bar_text) + " ");
    EXPECT_EQ(bar.count, 10);
    EXPECT_EQ(bar.length, 79);
    EXPECT_EQ(bar.item_col[0], 3);
    EXPECT_EQ(bar.item_width[0], 4);
    EXPECT_EQ(bar.item_col[5], 38);   // "Meter/pipe" is one item
    EXPECT_EQ(bar.item_width[5], 10);
    EXPECT_EQ(bar.item_col[9], 71);
    EXPECT_EQ(bar.selected, 0);
    EXPECT_EQ(bar.open, 0);
    EXPECT_EQ(bar.active, 0);
    EXPECT_EQ(cell_attr(1, 3), normal);
}

TEST_F(MenuBarTest, KeysOfTheBar) {
    struct Case { int key; int result; int selected; int open; int active; };
    const Case cases[] = {
        {'l', 3, 2, 1, 0},              // hot letter, lower case too
        {key_right, 4, 3, 1, 1},        // moving keeps open as it was
        {alt_key('u'), 9, 8, 1, 0},
        {key_tab, 10, 9, 1, 1},
        {key_right, 1, 0, 1, 1},        // after the last comes the first
        {key_left, 10, 9, 1, 1},
        {key_shift_tab, 9, 8, 1, 1},
        {key_enter, 9, 8, 1, 0},
        {key_esc, key_esc, 8, 0, 0},
        {'q', 9, 8, 0, 1},              // no item has Q: any other key
        {key_pgdn, key_pgdn, 8, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        keys.push_key(k.key);
        EXPECT_EQ(menubar_key(bar), k.result);
        EXPECT_EQ(bar.selected, k.selected);
        EXPECT_EQ(bar.open, k.open);
        EXPECT_EQ(bar.active, k.active);
    }
}

TEST_F(MenuBarTest, SelectionAndHotLettersOnTheBar) {
    keys.push_key(key_right);
    menubar_key(bar);
    // "Tag" (columns 9-11) is current: swapped colours, its hot letter in the hot colour.
    EXPECT_EQ(cell_attr(1, 9), hot);
    EXPECT_EQ(cell_attr(1, 10), reverse_attr(normal));
    EXPECT_EQ(cell_attr(1, 11), reverse_attr(normal));
    EXPECT_EQ(cell_attr(1, 12), normal);
    EXPECT_EQ(cell_attr(1, 4), normal);   // "File" is not current any more
    EXPECT_EQ(cell_attr(1, 3), hot);
    menubar_hot(bar, 0);
    EXPECT_EQ(cell_attr(1, 3), normal);
    menubar_mark(bar);
    EXPECT_EQ(cell_attr(1, 10), normal);
}

TEST_F(MenuBarTest, LeftAndRightOpenTheNeighbouringPullDown) {
    auto before = screen_cells();
    Window w;
    bar.open = 1;
    keys.push_key(key_left);
    EXPECT_EQ(pulldown(w, bar, file_items, normal, hot, true), 0);
    EXPECT_EQ(bar.selected, 9);
    EXPECT_EQ(bar.open, 1);
    EXPECT_TRUE(std::equal(before.begin() + 80, before.end(), video.cells.begin() + 80));  // below the bar

    keys.push_key(key_right);
    EXPECT_EQ(pulldown(w, bar, help_items, normal, hot, true), 0);
    EXPECT_EQ(bar.selected, 0);
    EXPECT_EQ(bar.open, 1);
}

TEST_F(MenuBarTest, PullDownNearTheRightEdgeMovesLeft) {
    bar.selected = 9;  // "Help" at column 71; widest item 20: 20 + 71 + 2 > 80
    Window w;
    keys.push_key(key_down);
    EXPECT_THROW(pulldown(w, bar, help_items, normal, hot, true), HeadlessKeysExhausted);
    // e = 77 - 20 = 57: frame from column 55 to 78, rows 2 to 5, shadow to column 80.
    EXPECT_EQ(get_char(2, 55), 0xDA);
    EXPECT_EQ(get_char(2, 78), 0xBF);
    EXPECT_EQ(get_char(5, 78), 0xD9);
    EXPECT_EQ(cell_attr(4, 80), 0x08);
    EXPECT_EQ(cell_attr(6, 80), 0x08);
    EXPECT_EQ(row_text(3, 57, 66), "Help index");
    EXPECT_EQ(row_text(4, 57, 76), "About this long item");
    EXPECT_EQ(cell_attr(3, 57), hot);      // the first line is no longer current
    EXPECT_EQ(cell_attr(4, 56), 0x03);     // the second is, frame inside to frame inside
    EXPECT_EQ(cell_attr(4, 77), 0x03);
    EXPECT_EQ(cell_attr(4, 57), 0x43);
    window_up(w);
}

TEST_F(MenuBarTest, PullDownChoices) {
    auto before = screen_cells();
    Window w;
    bar.open = 1;
    struct Case { std::initializer_list<int> keys; int result; int open; bool still_open; };
    const Case cases[] = {
        {{'x'}, 3, 1, true},                  // hot letter
        {{key_down, key_enter}, 2, 1, true},
        {{key_up, key_enter}, 3, 1, true},    // from the first to the last
        {{key_esc}, 0, 0, false},
        {{key_f1}, 4, 0, false},              // no action: larger than the count
        {{alt_key('x')}, 4, 0, false},
        {{'z'}, 4, 0, false},                 // a letter no item has
    };
    for (const Case& k : cases) {
        bar.open = 1;
        keys.push_keys(k.keys);
        EXPECT_EQ(pulldown(w, bar, file_items, normal, hot, true), k.result);
        EXPECT_EQ(bar.open, k.open);
        EXPECT_EQ(!w.save.empty(), k.still_open);
        window_up(w);  // the caller's close; no effect on a closed window
        EXPECT_TRUE(std::equal(before.begin() + 80, before.end(), video.cells.begin() + 80));
    }
}

TEST_F(MenuTest, ListInPlace) {
    constexpr std::array<std::string_view, 3> items = {"Gas", "Liquid", "Steam"};
    struct Case { int preselected; std::initializer_list<int> keys; int result; };
    const Case cases[] = {
        {2, {key_down, key_enter}, 3}, {0, {key_enter}, 1}, {9, {key_enter}, 1}, {1, {key_up, key_enter}, 3},
        {3, {key_right, key_enter}, 1}, {1, {'s'}, 3}, {1, {key_esc}, 0}, {1, {'x'}, 0},
    };
    for (const Case& k : cases) {
        fill_cells(10, 20, 10, ' ', normal);
        fill_cells(11, 20, 10, ' ', normal);
        fill_cells(12, 20, 10, ' ', normal);
        keys.push_keys(k.keys);
        EXPECT_EQ(list_in_place(k.preselected, 10, 21, items, normal, hot, 6), k.result);
    }
    // Enter takes the mark away; another key leaves it (bar width + 2 cells from column 20).
    EXPECT_EQ(cell_attr(10, 20), 0x03);
    EXPECT_EQ(cell_attr(10, 27), 0x03);
    EXPECT_EQ(cell_attr(10, 28), normal);
    EXPECT_EQ(cell_attr(10, 21), 0x43);
    EXPECT_EQ(row_text(11, 21, 26), "Liquid");
    EXPECT_EQ(cell_attr(11, 21), hot);
}

}  // namespace
