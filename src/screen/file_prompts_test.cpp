/*
 * Checks the file dialogs by queued keys and the name helpers by tables of input and result. The
 * dialog tests compare the whole screen before and after a call to prove that the window was taken
 * away again. To see a window while it is open, they call the dialog with no keys queued: the
 * exception leaves before the window is closed. Files are made in a scratch directory, so the
 * overwrite question meets a real file.
 */
#include "screen/file_prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/keys.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr int dialog_attr = 0x1F;
constexpr int alert_attr = 0x4F;

class FilePromptTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        bkg_screen("QUORVEL flow ", 1, 2);  // something to give back
    }
    const fs::path& dir() const { return scratch_.path(); }
    ScratchDir scratch_;
};

TEST(CutExtension, BeforeTheExtensionAndAtMostEightCharacters) {
    struct Case { const char* name; const char* cut; };
    // ".a.b" becomes ".a" because the first point is skipped and the second counts. "ABCDEFGHI.J"
    // has its point at index 9, too late to matter, so it is cut to eight characters.
    const Case cases[] = {
        {"REPORT.PTR", "REPORT"}, {"A.B", "A"},           {"LONGNAME.TXT", "LONGNAME"}, {"NINECHARS", "NINECHAR"},
        {"", ""},                 {".profile", ".profile"}, {".a.b", ".a"},             {"ABCDEFGH.I", "ABCDEFGH"},
        {"ABCDEFGHI.J", "ABCDEFGH"}, {"lpt1", "lpt1"},     {"a rather long name.cal", "a rather"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        cut_extension(name);
        EXPECT_EQ(name, c.cut) << c.name;
    }
}

TEST(BuildDataPath, JoinedWithOneSlash) {
    struct Case { const char* dir; const char* name; const char* ext; const char* path; };
    // The rows with "/data/" and "/" check that no second slash is added, and the row with an
    // empty directory that none is put in front of the name.
    const Case cases[] = {
        {"/data", "NAME", "EXT", "/data/NAME.EXT"},
        {"/data/", "NAME", "EXT", "/data/NAME.EXT"},
        {"/data", "case1.CAL", "", "/data/case1.CAL"},  // a chosen name keeps its own extension
        {"", "CALC", "ptr", "CALC.ptr"},                // no data directory: the current one
        {"/", "x", "mix", "/x.mix"},
    };
    for (const Case& c : cases) EXPECT_EQ(build_data_path(c.dir, c.name, c.ext), c.path);
}

TEST_F(FilePromptTest, ConfirmOverwriteAsksOnlyForAnExistingFileAndDeletesNothing) {
    const std::string path = (dir() / "CALC.ptr").string();
    // No keys are queued, so a question asked here would throw instead of returning.
    EXPECT_EQ(confirm_overwrite(path, "OAC", alert_attr), 'O') << "no file: nothing to ask";

    put_file(path, Bytes{'o', 'l', 'd'});
    // Taken before the loop, as each case must bring back this same screen.
    const auto before = screen_cells();
    struct Case { const char* choices; std::initializer_list<int> keys; char answer; };
    const Case cases[] = {
        {"OC", {'a', 'A', 'x', key_down, 'c'}, 'C'},  // A is no choice here; Down (code 335) is no letter
        {"OC", {'o'}, 'O'},
        {"OAC", {'x', 'a'}, 'A'},
        {"OAC", {'O'}, 'O'},
        {"OAC", {'C'}, 'C'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        keys.push_keys(c.keys);
        EXPECT_EQ(confirm_overwrite(path, c.choices, alert_attr), c.answer);
        // An empty queue shows that the refused keys were read and passed over, and that the
        // dialog stopped at its answer.
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before);
        EXPECT_EQ(get_file(path), (Bytes{'o', 'l', 'd'})) << "the old file stays until a new one replaces it";
    }
}

TEST_F(FilePromptTest, ConfirmOverwriteWindow) {
    const std::string path = (dir() / "CALC.ptr").string();
    put_file(path, Bytes{'x'});
    EXPECT_THROW(confirm_overwrite(path, "OAC", alert_attr), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(12, 23, 58),
              "\xD6" + std::string(13, '\xC4') + " CAUTION " + std::string(12, '\xC4') + "\xB7");
    EXPECT_EQ(row_text(13, 35, 46), "File exists!");
    EXPECT_EQ(row_text(14, 24, 57), " (O)verwrite, (A)ppend, (C)ancel? ");
    EXPECT_EQ(cell_attr(14, 30), alert_attr);
    EXPECT_THROW(confirm_overwrite(path, "OC", alert_attr), HeadlessKeysExhausted);
    // The shorter choice has 22 characters, which leaves 6 blanks on each side of the 34 inner
    // cells. This second window is drawn over the first, so the blanks also show that the longer
    // text is gone.
    EXPECT_EQ(row_text(14, 24, 57), "      (O)verwrite, (C)ancel?      ");
}

TEST_F(FilePromptTest, FileNamePromptTakesFileNameCharactersUpToEight) {
    const auto before = screen_cells();
    struct Case { const char* start; const char* typed; int end; const char* name; int result; };
    // In the first row a, b, c, d, E, F, G and H fill the field; "I" and "J" are then refused. In
    // the last row the blank is refused, as it is no file-name character.
    const Case cases[] = {
        {"", "ab.c*dEFGHIJ", key_enter, "abcdEFGH", 1},  // "." and "*" refused, eight at most
        {"", "calc", key_tab, "calc", 1},               // any key that ends the editor but Esc confirms
        {"CALC", "X", key_esc, "X", 0},                 // Esc keeps what was typed
        {"CALC", "", key_enter, "CALC", 1},
        {"REPORT12345", "", key_enter, "REPORT12", 1},  // a longer name comes in cut
        {"", "a b", key_enter, "ab", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string name = c.start;
        keys.push_text(c.typed);
        keys.push_key(c.end);
        EXPECT_EQ(prompt_file_name(name, dialog_attr), c.result);
        EXPECT_EQ(name, c.name);
        // Compared in each case, so the window must also be gone after Esc.
        EXPECT_EQ(screen_cells(), before);
    }
}

TEST_F(FilePromptTest, FileNamePromptWindow) {
    std::string name = "CALC";
    EXPECT_THROW(prompt_file_name(name, dialog_attr), HeadlessKeysExhausted);
    EXPECT_EQ(get_char(10, 26), 0xDA);
    EXPECT_EQ(get_char(12, 55), 0xD9);
    // The shadow falls one row below the frame and two columns to its right: the frame ends at row
    // 12, column 55.
    EXPECT_EQ(cell_attr(13, 57), 0x08) << "shadow";
    EXPECT_EQ(row_text(11, 28, 44), "ENTER FILE NAME =");
    // The shaded cells mark the four places still free of the eight.
    EXPECT_EQ(row_text(11, 46, 53), "CALC\xB0\xB0\xB0\xB0");
    EXPECT_EQ(cell_attr(11, 46), reverse_attr(dialog_attr));
}

TEST_F(FilePromptTest, YesNoKeyIgnoresEveryOtherKey) {
    // Enter and Esc give no default answer; the wait goes on until the "y".
    keys.push_keys({'x', key_enter, key_esc, key_down, 'y'});
    EXPECT_EQ(yes_no_key(), 1);
    keys.push_keys({'Y'});
    EXPECT_EQ(yes_no_key(), 1);
    keys.push_keys({'q', 'n'});
    EXPECT_EQ(yes_no_key(), 0);
    keys.push_keys({'N'});
    EXPECT_EQ(yes_no_key(), 0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
