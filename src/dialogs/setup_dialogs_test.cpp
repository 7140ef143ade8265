// The setup dialogs of the Utility pull-down: the focus scheme, the user
// menu, the file path, the printer setup and the screen colours.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "dialogs/configuration_files.h"
#include "config/settings.h"
#include "platform/files.h"
#include "dialogs/file_path_dialog.h"
#include "dialogs/focus_dialog.h"
#include "dialogs/printer_setup.h"
#include "dialogs/screen_colours.h"
#include "dialogs/user_menu.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/printer_command.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

class SetupDialogTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        reload_printer_command();
    }
    void TearDown() override {
        reload_printer_command();
        HeadlessTest::TearDown();
    }
    void queue(std::initializer_list<int> codes) { keys.push_keys(codes); }
    void type(std::string_view text) { keys.push_text(text); }
    static bool configuration_written() { return fs::exists("quorvel.ini"); }
    static std::vector<int> errors() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
    ScratchDir scratch_;
};

TEST(FocusOrder, KeysMoveTheFocusRoundTheStops) {
    struct Case {
        int focus, key, expected;
    };
    const Case cases[] = {
        {0, key_tab, 1},       {0, key_enter, 1},     {1, key_right, 2},    {1, key_down, 2},
        {2, key_tab, 0},       {2, key_down, 0},      // after the last, the first
        {1, key_shift_tab, 0}, {1, key_up, 0},        {2, key_left, 1},
        {0, key_shift_tab, 2}, {0, key_up, 2},        {0, key_left, 2},  // before the first, the last
        {1, key_esc, 1},       {1, 'x', 1},           {1, key_pgdn, 1},  {1, key_f1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(next_focus(c.focus, c.key, 3), c.expected) << c.focus << " " << c.key;
}

// ---- user menu ----

TEST_F(SetupDialogTest, CompanyDataOkStoresEveryFieldAndWritesTheConfiguration) {
    queue({'o'});
    type("ACME");
    queue({key_enter});        // to the address
    type("1 MAIN ST");
    queue({key_down, key_tab});  // over the phone to OK
    queue({key_enter, key_esc});
    user_menu();
    EXPECT_EQ(text_of(settings.company_name), "ACME");
    EXPECT_EQ(text_of(settings.company_address), "1 MAIN ST");
    EXPECT_EQ(text_of(settings.company_phone), "PHONE (A/C) 333-3333  FAX (A/C) 444-4444");
    ASSERT_TRUE(configuration_written());
    const Bytes image = get_file("quorvel.ini");
    EXPECT_EQ(std::memcmp(image.data() + 629, "ACME", 5), 0);
}

TEST_F(SetupDialogTest, CancelAndEscDropTheEdits) {
    const std::initializer_list<int> endings[] = {
        {key_shift_tab, key_enter},        // from the first field back to CANCEL
        {key_tab, key_tab, key_tab, key_right, key_enter},  // OK, then Right to CANCEL
        {key_esc},                         // Esc in the field
        {key_tab, key_tab, key_tab, key_esc},      // Esc on OK
    };
    int n = 0;
    for (const auto& ending : endings) {
        SCOPED_TRACE(n++);
        queue({'o'});
        type("WRONG");
        queue(ending);
        queue({key_esc});
        user_menu();
        EXPECT_EQ(text_of(settings.company_name), "ENTER YOUR COMPANY NAME");
        EXPECT_FALSE(configuration_written());
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

TEST_F(SetupDialogTest, UserNameIsStoredWithoutWritingTheConfiguration) {
    queue({'n'});
    type("J. SMITH");
    queue({key_enter, key_enter, 'e'});
    user_menu();
    EXPECT_EQ(text_of(settings.user_name), "J. SMITH");
    EXPECT_FALSE(configuration_written());
}

TEST_F(SetupDialogTest, CustomerDataFocusFollowsTheArrows) {
    queue({'u', key_down, key_down, key_down, key_down});  // to Calc No.
    type("C-7");
    queue({key_up});  // back to JO/PO No.
    type("PO-1");
    queue({key_down, key_down});  // Calc No., then OK
    queue({key_right, key_left});  // to CANCEL and back to OK
    queue({key_enter, key_esc});
    user_menu();
    EXPECT_EQ(text_of(settings.calc_number), "C-7");
    EXPECT_EQ(text_of(settings.jo_po_number), "PO-1");
    EXPECT_TRUE(configuration_written());
}

TEST_F(SetupDialogTest, DialogsGiveTheScreenBack) {
    const auto before = screen_cells();
    queue({'u', key_esc, 'n', key_esc, 'o', key_esc, key_esc});
    user_menu();
    EXPECT_EQ(screen_cells(), before);
}

// ---- file path ----

TEST_F(SetupDialogTest, FilePathStartsFromTheDataPathOrTheWorkingDirectory) {
    queue({key_esc});
    file_path_dialog();
    EXPECT_EQ(text_of(calc_record.data_dir), working_directory());
    set_text(settings.data_path, "/srv/Data");
    queue({key_tab});
    queue({key_esc});
    file_path_dialog();
    EXPECT_EQ(text_of(calc_record.data_dir), "/srv/Data");  // as written, not upper-cased
}

TEST_F(SetupDialogTest, EscKeepsTheEditedPathForTheRunButNotInTheConfiguration) {
    set_text(settings.data_path, "/old/path");
    type("/tmp/elsewhere");
    queue({key_esc});
    const auto screen_before = screen_cells();
    file_path_dialog();
    EXPECT_EQ(screen_cells(), screen_before);
    EXPECT_EQ(text_of(calc_record.data_dir), "/tmp/elsewhere");
    EXPECT_EQ(text_of(settings.data_path), "/old/path");
    EXPECT_FALSE(configuration_written());
}

TEST_F(SetupDialogTest, AnExistingDirectoryIsStoredAsTyped) {
    fs::create_directory("MixedCase");
    const std::string path = (scratch_.path() / "MixedCase").string();
    type(path);
    queue({key_enter, key_enter});
    file_path_dialog();
    EXPECT_EQ(text_of(settings.data_path), path);
    EXPECT_EQ(text_of(calc_record.data_dir), path);
    ASSERT_TRUE(configuration_written());
    const Bytes image = get_file("quorvel.ini");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 929)), path);
}

TEST_F(SetupDialogTest, CancelRestoresTheWorkingDirectoryFromTheDataPath) {
    set_text(settings.data_path, "/old/path");
    type("/tmp");
    queue({key_tab, key_tab, key_enter});
    file_path_dialog();
    EXPECT_EQ(text_of(calc_record.data_dir), "/old/path");
    EXPECT_FALSE(configuration_written());
}

TEST_F(SetupDialogTest, RelativePathIsRefusedAndTheFocusReturnsToTheField) {
    set_text(settings.data_path, "/old/path");
    type("data");
    queue({key_enter, key_enter});  // OK: refused
    queue({HeadlessBackend::pause, key_esc});  // the message's wait, then the field again
    file_path_dialog();
    EXPECT_EQ(errors(), std::vector<int>{102});
    EXPECT_EQ(text_of(calc_record.data_dir), working_directory());
    EXPECT_EQ(text_of(settings.data_path), "/old/path");
    EXPECT_FALSE(configuration_written());
}

TEST_F(SetupDialogTest, MissingDirectoryIsCreatedWithItsParentsOnYes) {
    const std::string path = (scratch_.path() / "a" / "b" / "c").string();
    type(path);
    queue({key_enter, key_enter, 'x', 'y'});  // keys other than Y and N are ignored
    file_path_dialog();
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(text_of(settings.data_path), path);
    EXPECT_TRUE(configuration_written());
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(SetupDialogTest, NoRestoresTheWorkingDirectoryAndClosesTheDialog) {
    set_text(settings.data_path, "/old/path");
    const std::string path = (scratch_.path() / "missing").string();
    type(path);
    queue({key_enter, key_enter, 'N'});
    file_path_dialog();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(text_of(calc_record.data_dir), "/old/path");
    EXPECT_EQ(text_of(settings.data_path), "/old/path");
    EXPECT_TRUE(configuration_written());
}

TEST_F(SetupDialogTest, DirectoryThatCannotBeMadeGivesError103AndTheFieldAgain) {
    put_file("plain", {1});
    const std::string path = (scratch_.path() / "plain" / "sub").string();
    set_text(settings.data_path, "/old/path");
    type(path);
    queue({key_enter, key_enter, 'y', HeadlessBackend::pause, key_esc});
    file_path_dialog();
    EXPECT_EQ(errors(), std::vector<int>{103});
    EXPECT_EQ(text_of(calc_record.data_dir), working_directory());
    EXPECT_EQ(text_of(settings.data_path), "/old/path");
    EXPECT_EQ(keys.keys_left(), 0u);
}

// ---- printer setup ----

// Stops: 0-8 the strings, 9-12 the form rows, 13-14 the margins, 15 the
// pitch, 16 the printer command, 17 RESET, 18 CANCEL, 19 SAVE/EXIT.
struct PrinterSnapshot {
    Bytes image;
    std::string command;
    bool operator==(const PrinterSnapshot&) const = default;
};
PrinterSnapshot printer_snapshot() {
    Bytes image(settings_image_size);
    encode_settings(settings, image.data());
    return {image, printer_command()};
}

// Changes a string, a form character, the left margin, the pitch and the command.
void edit_every_kind(HeadlessBackend& keys) {
    keys.push_text("ABC");
    keys.push_key(key_enter);                       // stop 1
    for (int i = 0; i < 8; ++i) keys.push_key(key_down);  // stop 9
    keys.push_text("65");
    keys.push_keys({key_enter, key_enter, key_enter});  // past the row: stop 10
    keys.push_keys({key_down, key_down, key_down});      // stop 13
    keys.push_text("0.5");
    keys.push_keys({key_enter, key_enter});              // stop 15
    keys.push_text("12");
    keys.push_key(key_enter);                            // stop 16
    keys.push_text("lpr -P ofc");
    keys.push_key(key_enter);                            // stop 17: RESET
}

TEST_F(SetupDialogTest, PrinterResetRestoresEveryValueHeldOnEntry) {
    settings.right_margin = 0.5;  // not the default: RESET goes back to entry, not defaults
    const PrinterSnapshot entry = printer_snapshot();
    edit_every_kind(keys);
    queue({key_enter});              // RESET, the dialog stays
    queue({key_right, key_right, key_enter});  // SAVE/EXIT
    printer_setup();
    EXPECT_EQ(printer_snapshot(), entry);
    EXPECT_TRUE(configuration_written());
}

TEST_F(SetupDialogTest, PrinterCancelRestoresAndCloses) {
    const PrinterSnapshot entry = printer_snapshot();
    const auto screen_before = screen_cells();
    edit_every_kind(keys);
    queue({key_right, key_enter});  // CANCEL
    printer_setup();
    EXPECT_EQ(printer_snapshot(), entry);
    EXPECT_FALSE(configuration_written());
    EXPECT_EQ(screen_cells(), screen_before);
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(SetupDialogTest, PrinterSaveExitWritesTheConfigurationAndTheCommand) {
    edit_every_kind(keys);
    queue({key_right, key_right, key_enter});  // SAVE/EXIT
    printer_setup();
    EXPECT_EQ(text_of(settings.printer_string[0]), "ABC");
    EXPECT_EQ(static_cast<unsigned char>(settings.form_chars[0]), 65);
    EXPECT_EQ(settings.left_margin, 0.5);
    EXPECT_EQ(settings.chars_per_inch, 12.0);
    EXPECT_EQ(printer_command(), "lpr -P ofc");
    const Bytes image = get_file("quorvel.ini");
    EXPECT_EQ(std::memcmp(image.data() + 1057, "ABC", 4), 0);
    EXPECT_EQ(image[1336], 65);
    reload_printer_command();
    EXPECT_EQ(printer_command(), "lpr -P ofc");  // read back from its file
}

// The command field shows 30 characters; a longer command is kept whole
// unless it is edited.
TEST_F(SetupDialogTest, LongPrinterCommandStaysWholeUnlessEdited) {
    const std::string long_command = "lp -d engineering-plotter-2nd-floor -o raw";
    set_printer_command(long_command);
    for (int i = 0; i < 4; ++i) queue({key_up});  // stop 16, the command
    queue({key_enter, key_right, key_right, key_enter});  // passed over, SAVE/EXIT
    printer_setup();
    EXPECT_EQ(printer_command(), long_command);
}

TEST_F(SetupDialogTest, PrinterStringsTakeEscAndEscMovesNothing) {
    queue({'A', key_esc, 'B', key_enter});  // Esc typed into the string
    queue({key_shift_tab, key_shift_tab});  // stop 0, then SAVE/EXIT
    queue({key_esc, key_enter});            // Esc on the button: no effect
    printer_setup();
    EXPECT_EQ(text_of(settings.printer_string[0]), "A\x1b" "B");
    EXPECT_TRUE(configuration_written());
}

TEST_F(SetupDialogTest, FormCharactersAreEditedAsNumbers) {
    for (int i = 0; i < 8; ++i) queue({key_up});  // from stop 0 back to stop 12 (horizontal, vertical)
    type("45");
    queue({key_enter});
    type("300");  // above 255: refused, the field again
    queue({key_enter});
    type("124");
    queue({key_shift_tab});  // back to the horizontal character
    queue({key_left});       // leaving the row to the left: stop 11
    for (int i = 0; i < 8; ++i) queue({key_down});  // stop 19: SAVE/EXIT
    queue({key_enter});
    printer_setup();
    EXPECT_EQ(static_cast<unsigned char>(settings.form_chars[9]), 45);
    EXPECT_EQ(static_cast<unsigned char>(settings.form_chars[10]), 124);
    EXPECT_EQ(settings.form_chars[11], 0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(SetupDialogTest, PrinterPreviewShowsTheCharactersOfTheCodes) {
    for (int i = 0; i < 8; ++i) queue({key_up});
    type("61");
    queue({key_enter});
    keys.push_key(HeadlessBackend::pause);
    try {
        printer_setup();
    } catch (const HeadlessKeysExhausted&) {
    }
    EXPECT_EQ(row_text(17, 47, 66), " 61 179      ->  = \xB3");
}

TEST_F(SetupDialogTest, MarginsAndPitchKeepTheirRanges) {
    queue({key_up, key_up, key_up, key_up, key_up, key_up, key_up});  // stop 13
    type("1.5");   // above 1.0: refused, the field again
    queue({key_enter});
    type("0.2");   // below 0.25: refused
    queue({key_enter});
    type("1.0");
    queue({key_enter});  // stop 14
    type("0");           // 0 keeps the old value
    queue({key_enter});  // stop 15
    type("9");           // below 10: refused
    queue({key_enter});
    type("17");
    queue({key_enter, key_down, key_down, key_down, key_enter});  // stop 16, then SAVE/EXIT
    printer_setup();
    EXPECT_EQ(settings.left_margin, 1.0);
    EXPECT_EQ(settings.right_margin, 0.25);
    EXPECT_EQ(settings.chars_per_inch, 17.0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

// ---- screen colours ----

TEST_F(SetupDialogTest, ColourChangeTakesEffectAtOnce) {
    queue({'m'});
    type("112");
    queue({key_enter});
    keys.push_key(HeadlessBackend::pause);
    try {
        screen_colours();
    } catch (const HeadlessKeysExhausted&) {
    }
    EXPECT_EQ(settings.attr_menu, 112);
    EXPECT_EQ(cell_attr(13, 23), 112);  // the pick list drawn again in the new colour
    EXPECT_EQ(row_text(5, 7, 23), "INPUT FIELD COLOR");
}

TEST_F(SetupDialogTest, ColourZeroKeepsAndRangesHold) {
    const int16_t field = settings.attr_field;
    queue({'i'});
    type("0");
    queue({key_enter});             // 0 keeps the old colour
    queue({'b'});
    type("9");                      // background above 8: refused
    queue({key_enter});
    type("4");
    queue({key_enter});
    queue({'w'});
    type("128");                    // 128 would blink black on black: refused
    queue({key_enter});
    type("127");
    queue({key_enter, 'e'});
    const auto before = screen_cells();
    screen_colours();
    EXPECT_EQ(settings.attr_field, field);
    EXPECT_EQ(settings.bkg_color, 4);
    EXPECT_EQ(settings.attr_alert, 127);
    EXPECT_FALSE(configuration_written());
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(SetupDialogTest, SaveColourConfigurationWritesTheFile) {
    queue({'h'});
    type("47");
    queue({key_enter, 's', key_esc});
    screen_colours();
    ASSERT_TRUE(configuration_written());
    const Bytes image = get_file("quorvel.ini");
    EXPECT_EQ(image[1350], 47);  // attr_menu_hot, the second colour word
}

}  // namespace
