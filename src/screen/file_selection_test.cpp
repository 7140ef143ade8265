/*
 * Tests the file list by feeding it queued keys on a headless screen and reading back cells,
 * colours, tones and the chosen name. The fixture fills a scratch directory with numbered files
 * and offers two ways to drive select_file: run expects the keys to finish the list, while show
 * lets them run out so that the drawn screen can be examined. The last two tests call the line and
 * free-space formatters directly, without a screen.
 */
#include "screen/file_selection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/keys.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

const FileListColours colours{0x03, 0x4F, 0x01};
// Frequency and duration as beep() passes them to tone(), so beeps() counts the error beep and no
// other tone.
const std::pair<int, int> error_beep{10, 100};

std::time_t local_time(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A value of -1 lets mktime decide whether summer time applies; since file_list_line converts
    // back with local time, the expected texts do not depend on the machine's zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The n-th file of the 31-file directory: FILE01.CAL ... file31.cal (the
// case changes half-way; the pattern takes both, the list sorts by bytes).
std::string file_name(int n) {
    char name[16];
    std::snprintf(name, sizeof name, n <= 15 ? "FILE%02d.CAL" : "FILE%02d.cal", n);
    return name;
}

class FileSelectionTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The remembered row is a global that outlives a test, so a list abandoned by an earlier
        // one could otherwise move the starting highlight.
        list_row_memory = 0;
        bkg_screen("QUORVEL flow ", 1, 2);  // something to give back
    }
    void make_files(int count) {
        for (int n = 1; n <= count; ++n) put_file(dir() / file_name(n), Bytes(static_cast<std::size_t>(n), 'x'));
        // Does not match *.cal, so the file counts and the order of names also prove the filter.
        put_file(dir() / "other.mix", Bytes(202, 0));
    }
    const fs::path& dir() const { return scratch_.path(); }
    // Runs the list with the keys; the keys must end it.
    std::string run(std::initializer_list<int> k) {
        keys.push_keys(k);
        // A starting text that is neither a file name nor empty shows that select_file really
        // wrote dest, also after Esc.
        std::string chosen = "unchanged";
        EXPECT_EQ(select_file(chosen, dir().string(), "*.cal", colours), 0);
        // A key left over would mean that the list ended earlier than the case intended.
        EXPECT_EQ(keys.keys_left(), 0u);
        return chosen;
    }
    // Runs the list until the keys are used up, leaving its screen showing.
    void show(std::initializer_list<int> k) {
        keys.push_keys(k);
        std::string chosen;
        // The exception leaves select_file before it reaches window_up, which is why the list
        // stays on the screen, with the highlight on because select_row applies it before asking
        // for a key.
        EXPECT_THROW(select_file(chosen, dir().string(), "*.cal", colours), HeadlessKeysExhausted);
    }
    int beeps() const {
        int n = 0;
        for (const auto& t : keys.tones()) n += t == error_beep;
        return n;
    }

    ScratchDir scratch_;
};

TEST_F(FileSelectionTest, ThirtyOneFilesPageByThirty) {
    make_files(31);
    show({});
    EXPECT_EQ(row_text(2, 22, 23), " 1");
    EXPECT_EQ(row_text(2, 62, 63), " 2");
    EXPECT_EQ(row_text(4, 3, 12), "FILE01.CAL");
    EXPECT_EQ(row_text(18, 3, 12), "FILE15.CAL");
    EXPECT_EQ(row_text(4, 43, 52), "FILE16.cal");
    EXPECT_EQ(row_text(18, 43, 52), "FILE30.cal");
    EXPECT_EQ(row_text(19, 8, 18), " 31 FILE(S)");

    show({key_pgdn});
    EXPECT_EQ(row_text(2, 22, 23), " 3");
    EXPECT_EQ(row_text(2, 62, 63), " 4");
    EXPECT_EQ(row_text(4, 3, 12), "FILE31.cal");
    EXPECT_EQ(row_text(5, 3, 38), std::string(36, ' ')) << "the 31st file alone in the left window";
    EXPECT_EQ(row_text(4, 43, 78), std::string(36, ' '));

    keys.clear_tones();
    list_row_memory = 0;
    // On the second page Right fails, since 30 + 15 is not below 31, and gives the one beep; PgUp
    // then returns to the first page with the highlight still on the top row.
    EXPECT_EQ(run({key_pgdn, key_right, key_pgup, key_enter}), "FILE01.CAL");
    EXPECT_EQ(beeps(), 1) << "Right towards an empty right window";
}

TEST_F(FileSelectionTest, KeysChooseTheHighlightedFile) {
    make_files(31);
    // chosen is the number given to file_name, not a row: 16 is the top row of the right window
    // and 31 the only entry of the second page.
    struct Case { std::initializer_list<int> keys; int chosen; int beeps; };
    const Case cases[] = {
        {{key_enter}, 1, 0},
        {{key_down, key_down, key_enter}, 3, 0},
        {{key_up, key_enter}, 15, 0},                      // Up from the top row wraps to the bottom
        {{key_right, key_enter}, 16, 0},
        {{key_down, key_right, key_enter}, 17, 0},         // the highlight keeps its row across windows
        {{key_right, key_pgdn, key_enter}, 31, 0},         // a short page makes the left window current
        {{key_pgdn, key_down, key_enter}, 31, 0},          // one row: Down wraps onto it
        {{key_pgdn, key_pgup, key_right, key_up, key_enter}, 30, 0},
        {{key_backspace}, 8, 0},                           // a key coded 1 to 15 chooses that row
        {{key_left, key_pgup, key_enter}, 1, 2},           // nothing to the left, no page before
        {{key_pgdn, key_pgdn, key_right, key_left, key_enter}, 31, 3},
        {{key_right, key_right, key_left, key_enter}, 1, 1},
        {{'x', key_f1, key_enter}, 1, 0},                  // other keys change nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(file_name(c.chosen));
        // All cases share one fixture, so tones from the previous case would be counted again.
        keys.clear_tones();
        EXPECT_EQ(run(c.keys), file_name(c.chosen));
        EXPECT_EQ(beeps(), c.beeps);
        EXPECT_EQ(list_row_memory, 0) << "Enter resets the remembered row";
    }
    EXPECT_EQ(run({key_esc}), "");
}

TEST_F(FileSelectionTest, ARowBeyondThePageBeepsAndTheChoiceGoesOn) {
    make_files(31);
    // The remembered row 5 lands on the empty fifth row of the short page.
    // Enter there resets it, so the next Enter takes the entry on the top row.
    EXPECT_EQ(run({key_down, key_down, key_down, key_down, key_pgdn, key_enter, key_enter}), "FILE31.cal");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(FileSelectionTest, TheScreenGivenBackThenFrameTextsAndHighlight) {
    make_files(3);
    const auto before = screen_cells();
    // With three files both Right and PgDn are refused, so this leaves through Esc from the first
    // page.
    EXPECT_EQ(run({key_down, key_right, key_pgdn, key_esc}), "");
    EXPECT_EQ(screen_cells(), before);

    show({key_down});
    std::string path_line = " Path = " + (dir() / "*.cal").string();
    // Row 1 is filled to its full width, so the expected text needs blanks up to column 80.
    path_line.resize(80, ' ');
    EXPECT_EQ(row_text(1), path_line);
    EXPECT_EQ(cell_attr(1, 80), colours.dialogue);
    EXPECT_EQ(get_char(2, 1), 0xDB);
    EXPECT_EQ(get_char(19, 80), 0xDB);
    EXPECT_EQ(get_char(10, 40), 0xDB);
    EXPECT_EQ(get_char(10, 41), 0xDB);
    EXPECT_EQ(row_text(2, 17, 20), "LIST");
    EXPECT_EQ(row_text(2, 57, 60), "LIST");
    EXPECT_EQ(cell_attr(2, 57), 0x70);
    EXPECT_EQ(row_text(3, 2, 39), " FILE         BYTES   DATE      TIME  ");
    EXPECT_EQ(cell_attr(3, 42), colours.alert);
    EXPECT_EQ(row_text(19, 8, 18), "  3 FILE(S)");
    // The figure and its unit depend on the disk; "bytes free" is common to kilobytes, megabytes
    // and gigabytes.
    EXPECT_NE(row_text(19, 51, 73).find("bytes free"), std::string::npos);
    // The help lines are 69 characters long, so centring them on 80 columns starts them at column
    // 6.
    EXPECT_EQ(row_text(20, 6, 74), " PageDown -> NEXT PAGE    PageUp   -> PREV PAGE      Enter -> SELECT ");
    EXPECT_EQ(row_text(22, 6, 74), " CsrDown  -> NEXT FILE    CsrUp    -> PREVIOUS FILE                  ");
    EXPECT_EQ(cell_attr(21, 40), colours.alert);
    EXPECT_EQ(get_char(23, 1), 0xB0);
    EXPECT_EQ(cell_attr(23, 1), 0x10);
    // The highlight on the second file: 36 cells swapped, the line's own colour around it.
    EXPECT_EQ(cell_attr(5, 3), 0x70);
    EXPECT_EQ(cell_attr(5, 38), 0x70);
    EXPECT_EQ(cell_attr(5, 39), 0x07);
    EXPECT_EQ(cell_attr(4, 3), 0x07);
}

TEST_F(FileSelectionTest, AnEmptyDirectoryShowsNoFilesAndEnterBeeps) {
    const auto before = screen_cells();
    // Enter, Right and PgDn beep because there is nothing to take or to move to; Down and Up are
    // ignored silently when a window has no rows.
    EXPECT_EQ(run({key_enter, key_down, key_up, key_right, key_pgdn, key_esc}), "");
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(screen_cells(), before);
    show({});
    EXPECT_EQ(row_text(19, 8, 18), "  0 FILE(S)");
}

TEST_F(FileSelectionTest, ADirectoryThatCannotBeReadLeavesScreenAndNameAlone) {
    const auto before = screen_cells();
    std::string chosen = "CALC.cal";
    // The subdirectory is never created, so listing fails before anything is drawn.
    EXPECT_EQ(select_file(chosen, (dir() / "gone").string(), "*.cal", colours), ENOENT);
    EXPECT_EQ(chosen, "CALC.cal");
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(FileSelectionTest, LongNamesAreListedCutAndChosenWhole) {
    put_file(dir() / "a rather long name.cal", Bytes(10, 'x'));
    put_file(dir() / "café.cal", Bytes(10, 'x'));
    show({});
    // Eleven characters and the tilde fill the 12 name columns, and the thirteenth is the gap
    // before the size.
    EXPECT_EQ(row_text(4, 3, 15), "a rather lo~ ");
    // The accented letter is two bytes in UTF-8 but the single byte 0x82 in code page 437, so the
    // padding still ends at column 12.
    EXPECT_EQ(row_text(5, 3, 15), "caf\x82.cal     ");
    keys.clear_keys();
    list_row_memory = 0;
    EXPECT_EQ(run({key_enter}), "a rather long name.cal");
    // Down starts from the top row because the Enter of the run before reset the remembered row.
    EXPECT_EQ(run({key_down, key_enter}), "café.cal");
}

TEST(FileListLine, NameSizeDateAndTime) {
    struct Case { DirectoryEntry entry; const char* line; };
    // The names of 12 and 13 characters and the sizes 9999999 and 10000000 stand on either side of
    // the limits for cutting a name and for changing to K.
    const Case cases[] = {
        {{"CASE1.CAL", 1890, local_time(1993, 3, 15, 14, 5)}, "CASE1.CAL    1890    03/15/93  14:05"},
        {{"y2k.cal", 202, local_time(2001, 12, 1, 9, 30)}, "y2k.cal      202     12/01/01  09:30"},
        {{"exactly12.ca", 0, local_time(2000, 1, 2, 0, 0)}, "exactly12.ca 0       01/02/00  00:00"},
        {{"thirteen.cal1", 9999999, local_time(1999, 7, 4, 23, 59)}, "thirteen.ca~ 9999999 07/04/99  23:59"},
        {{"big.ptr", 10000000, local_time(2024, 2, 29, 12, 0)}, "big.ptr      10000K  02/29/24  12:00"},
        {{"huge.ptr", 12345678901, local_time(2024, 2, 29, 12, 0)}, "huge.ptr     12345M  02/29/24  12:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        EXPECT_EQ(file_list_line(c.entry), c.line);
    }
}

TEST(FreeSpaceText, ThousandsOfBytesThenMegabytesAndGigabytes) {
    struct Case { uint64_t bytes; const char* text; };
    // 9,999,999,999 bytes is the last amount shown in kilobytes; one byte more makes 10,000,000
    // thousands, eight digits, and moves to megabytes.
    const Case cases[] = {
        {0, "      0 kilobytes free"},
        {2047, "      2 kilobytes free"},  // thousands, not units of 1024
        {9'999'999'999, "9999999 kilobytes free"},
        {10'000'000'000, "  10000 megabytes free"},
        {512'000'000'000, " 512000 megabytes free"},
        {100'000'000'000'000, " 100000 gigabytes free"},
    };
    for (const Case& c : cases) EXPECT_EQ(free_space_text(c.bytes), c.text) << c.bytes;
    // Seven columns for the figure plus the 15 characters of " megabytes free" make 22; a wider
    // figure would lengthen the text.
    EXPECT_EQ(free_space_text(9'999'999'999'999).size(), 22u) << "9.99 TB still fits seven columns in megabytes";
}

}  // namespace
