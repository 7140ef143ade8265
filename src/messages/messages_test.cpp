/*
 * Raises messages on a headless screen with a virtual clock and checks what was drawn, how long
 * each stayed up and what was logged. A test first sets the calculation record and the units, then
 * queues keys, then raises the message, because the raising call reads all of these before it
 * returns. By then the window is gone, so the shown helpers look at the snapshots taken while the
 * message waited; their last argument picks the snapshot, counted from 0. A queued pause stands
 * for nobody pressing a key, so the full wait passes on the clock. Text conversion and the
 * collector need neither keys nor screen.
 */
#include "messages/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "config/settings.h"
#include "messages/message_collector.h"
#include "messages/screen_snapshots_test.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

using MessagesTest = DialogTest;

// The second number is the length of the tone in ms; the clock checks below add it once for each
// message raised.
constexpr std::pair<int, int> alert_tone{10, 250};

// The limit and the kind come from the caller, but the calculated number is read from calc_record,
// so the record must be filled before the call. 1234.4 is shown without decimals and with its
// point, as 1234.
TEST_F(MessagesTest, MinimumReynoldsShowsKindLimitAndRecordValue) {
    calc_record.reynolds = 1234.4;
    keys.push_key(HeadlessBackend::pause);
    warn_min_reynolds(2000, "pipe");

    ASSERT_EQ(snap.shots.size(), 1u);
    EXPECT_EQ(shown_as(12, 16, "Minimum pipe Reynolds number for this application is"), "Minimum pipe Reynolds number for this application is");
    EXPECT_EQ(shown_as(13, 16, "  2000.  Calculated Reynolds number is   1234."), "  2000.  Calculated Reynolds number is   1234.");
    EXPECT_EQ(shown_as(14, 16, "Cannot guarantee accuracy of flow coefficient!"), "Cannot guarantee accuracy of flow coefficient!");
    // Frame style 4 from row 11, column 14 to row 15, column 69, title centred
    // in the top border without tees: d = (69 - 14 - 10) / 2 = 22.
    EXPECT_EQ(shown_char(11, 14), 0xD6);
    EXPECT_EQ(shown_char(15, 69), 0xBD);
    EXPECT_EQ(shown_char(13, 14), 0xBA);
    // 45 / 2 drops the half and gives 22, so the blank before the title stands in column 14 + 22 =
    // 36 and the line character in column 35.
    EXPECT_EQ(shown_as(11, 35, "\xC4 WARNING #6 \xC4"), "\xC4 WARNING #6 \xC4");
    // The shadow falls one row below the bottom border in row 15, so the window covers more of the
    // screen than its frame.
    EXPECT_EQ(shown_attr(16, 16), 0x08);  // shadow
    EXPECT_EQ(shown_attr(12, 16), 0x4F);
    EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>{alert_tone}));

    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::warning);
    EXPECT_EQ(message_log()[0].number, 6);
    // Only the limit passed in is logged; the 1234.4 taken from the record is not among the
    // values.
    EXPECT_EQ(message_log()[0].values, std::vector<double>{2000});
    EXPECT_EQ(message_log()[0].text, "pipe");
}

// Sizes are passed in inches and multiplied by the factor of the current unit system: 2.0 * 25.4 =
// 50.8 mm, while a factor of 1.0 leaves 24.0 inches as it is.
TEST_F(MessagesTest, LineSizeIsShownInThePipeDimensionUnit) {
    settings.unit_system = 1;
    settings.unit_factor[q_pipe][1] = 25.4;
    set_text(settings.unit_label[q_pipe][1], "mm");
    keys.push_key(HeadlessBackend::pause);
    warn_min_line_size(2.0);
    EXPECT_EQ(shown_as(13, 17, "orifice  style is 50.8 mm.   Cannot  guarantee"), "orifice  style is 50.8 mm.   Cannot  guarantee");

    settings.unit_system = 0;
    settings.unit_factor[q_pipe][0] = 1.0;
    set_text(settings.unit_label[q_pipe][0], "inches");
    keys.push_key(HeadlessBackend::pause);
    warn_max_line_size(24.0);
    EXPECT_EQ(shown_as(13, 17, "orifice style  is   24.0 inches.   Cannot guarantee", 1), "orifice style  is   24.0 inches.   Cannot guarantee");
}

TEST_F(MessagesTest, VaporPressureErrorComparesAbsolutePressures) {
    settings.unit_system = 1;
    settings.unit_factor[q_pressure][1] = 6.894757;
    // The absolute and gauge labels differ on purpose, so a message that took the gauge label
    // would fail the text check below.
    set_text(settings.pressure_abs_label[1], "kPa(a)");
    set_text(settings.unit_label[q_pressure][1], "kPa(g)");
    calc_record.base_pressure = 14.69595;
    keys.push_key(HeadlessBackend::pause);
    error_base_vapor_low(10.0);

    // Both values are converted from psia: 10 * 6.894757 = 68.9476 and 14.69595 * 6.894757 =
    // 101.3250. The line is centred on 80 columns: (80 - 32) / 2 = 24 blanks come before it.
    const std::string line = "68.9476 kPa(a) < 101.3250 kPa(a)";  // 32 characters: column 25
    EXPECT_EQ(shown_as(10, 25, line), line);
    EXPECT_EQ(shown_char(10, 24), ' ');
    EXPECT_EQ(shown_as(9, 17, "Fluid vapor press @ Base Temp < Base Press, Pb"), "Fluid vapor press @ Base Temp < Base Press, Pb");
    EXPECT_EQ(shown_as(12, 12, "Fluid property  correlation  indicates  that  the selected"), "Fluid property  correlation  indicates  that  the selected");
    EXPECT_EQ(shown_as(16, 12, "metric sizing at flowing conditions."), "metric sizing at flowing conditions.");
    // Single-line frame from row 8, column 10 to row 17, column 71.
    EXPECT_EQ(shown_char(8, 10), 0xDA);
    EXPECT_EQ(shown_char(17, 71), 0xD9);
    // 250 ms of tone and then the whole 5000 ms wait, because the queue held only a pause.
    EXPECT_EQ(keys.now_ms(), 250u + 5000u);

    calc_record.flow_pressure = 20.0;
    keys.push_key(HeadlessBackend::pause);
    error_flow_vapor_high(30.0);
    // Here find counts from 0. The text has 33 characters, one more than the line above, and (80 -
    // 33) / 2 drops the half to 23, which is column 24. The values are 30 and 20 psia times
    // 6.894757.
    EXPECT_EQ(shown(11, 1, 80, 1).find("206.8427 kPa(a) > 137.8951 kPa(a)"), 23u);
}

// The flashing warning shows the vapour pressure and the pressure in the
// meter, both absolute, in the pressure unit of the current system.
TEST_F(MessagesTest, FlashingWarningShowsBothPressuresAbsolute) {
    // The message carries plain psia values. Units are applied when its text is made, so the same
    // object gives psia first and kPa after the unit system is switched: 107.97 * 6.894757 =
    // 744.427.
    const CalcMessage m = calc_warning(29, {107.97, 102.484});
    EXPECT_EQ(message_text(m).title, "WARNING #29");
    EXPECT_EQ(message_text(m).text(),
              "Liquid vapor pressure is above the pressure in the meter:  Pv 107.970 psia > P2 102.484 psia "
              "The liquid may flash or cavitate.  Please check the flowing pressure and the differential!");
    settings.unit_system = 1;
    EXPECT_NE(message_text(m).text().find("Pv 744.427 kPa-a > P2 706.602 kPa-a"), std::string::npos)
        << message_text(m).text();
    // Needed only for the drawn message; message_text above neither waits nor reads a key.
    keys.push_key(HeadlessBackend::pause);
    show_calc_message(m);
    EXPECT_EQ(shown_as(12, 16, "Liquid vapor pressure is above the pressure in the"),
              "Liquid vapor pressure is above the pressure in the");
    EXPECT_EQ(shown_as(13, 16, "meter:  Pv 744.427 kPa-a > P2 706.602 kPa-a"),
              "meter:  Pv 744.427 kPa-a > P2 706.602 kPa-a");
}

// The limits are arguments, the calculated beta comes from the record. Limits show two decimals
// and the beta five; 0.812345 lies on the half between two results and is expected as 0.81234. The
// byte E1 is the beta sign of the DOS character set.
TEST_F(MessagesTest, BetaWarningsShowTheRecordsBeta) {
    calc_record.beta = 0.812345;
    keys.push_keys({HeadlessBackend::pause, HeadlessBackend::pause});
    warn_beta_range(0.2, 0.7);
    warn_max_beta(0.75);
    EXPECT_EQ(shown_as(13, 32, "0.20 <= \xE1 <= 0.70"), "0.20 <= \xE1 <= 0.70");
    EXPECT_EQ(shown_as(14, 20, "Calculated \xE1 is 0.81234"), "Calculated \xE1 is 0.81234");
    EXPECT_EQ(shown_as(13, 33, "\xE1 < 0.75", 1), "\xE1 < 0.75");
    EXPECT_EQ(shown_as(16, 24, "User should proceed with caution!", 1), "User should proceed with caution!");
}

// The pressure-ratio warning of the ISO 5167-3 and -4 choices: the
// standard's least p2/p1 and the calculated one, in its box.
TEST_F(MessagesTest, PressureRatioWarningShowsBothRatios) {
    keys.push_key(HeadlessBackend::pause);
    // The limit is shown with two decimals and the calculated ratio with three, so 0.71975 appears
    // as 0.720. The log keeps the unrounded value.
    show_calc_message(calc_warning(31, {0.75, 0.71975}));
    ASSERT_EQ(snap.shots.size(), 1u);
    EXPECT_EQ(shown_as(12, 16, "The pressure ratio p2/p1 must be at least 0.75 for"),
              "The pressure ratio p2/p1 must be at least 0.75 for");
    EXPECT_EQ(shown_as(13, 16, "the selected standard.  Calculated p2/p1 is 0.720."),
              "the selected standard.  Calculated p2/p1 is 0.720.");
    EXPECT_EQ(shown_char(11, 14), 0xD6);
    EXPECT_EQ(shown_char(15, 69), 0xBD);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].number, 31);
    EXPECT_EQ(message_log()[0].values, (std::vector<double>{0.75, 0.71975}));
    // The text form joins the lines of the box with single blanks, so the line breaks are gone,
    // but double blanks inside a line stay.
    EXPECT_EQ(message_text(calc_warning(31, {0.75, 0.71975})).text(),
              "The pressure ratio p2/p1 must be at least 0.75 for the selected standard.  Calculated p2/p1 is "
              "0.720. Cannot guarantee accuracy of expansion factor!");
}

// How long a message stays up: until a key, else its wait on the virtual
// clock after the 250 ms tone.
TEST_F(MessagesTest, AKeyEndsAMessageAtOnceOtherwiseItsWaitRunsOut) {
    // One row of the table: the call to make and the ms it waits when no key comes, without the
    // tone. std::function lets calls with different arguments share the table.
    struct Case {
        const char* name;
        std::function<void()> raise;
        uint64_t wait;
    };
    const Case cases[] = {
        {"plain warning", [] { show_warning(1); }, 5000},
        {"plain error", [] { show_error(1); }, 8000},
        {"configuration error", [] { show_error(103); }, 8000},
        {"DOS error", [] { show_dos_error(2); }, 5000},
        {"warning with values", [] { warn_max_reynolds(1e7, "bore"); }, 5000},
        {"vapour pressure error", [] { error_flow_vapor_low(1.0); }, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the clock to 1000000 even when an earlier message left it past that (1005250
        // after the first case), so the expected times do not depend on the cases before.
        keys.advance(1000000 - keys.now_ms());
        keys.push_keys({HeadlessBackend::pause});
        c.raise();
        EXPECT_EQ(keys.now_ms(), 1000000 + 250 + c.wait);

        keys.advance(1000000 - keys.now_ms());
        keys.push_keys({'x', 'y'});  // typed ahead: both read and discarded
        c.raise();
        // Only the tone has passed: the wait adds nothing once a key is there.
        EXPECT_EQ(keys.now_ms(), 1000000u + 250u);
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

// WARNING #24 waits twice: first without limit for a key, then for the usual 5000 ms. The x
// answers the first wait and the pause lets the second run out, which is why there are two
// snapshots of the same box.
TEST_F(MessagesTest, PrinterOutOfPaperWaitsForAKeyThenTheUsualWait) {
    keys.push_keys({'x', HeadlessBackend::pause});
    show_warning(24);
    EXPECT_EQ(keys.now_ms(), 250u + 5000u);
    ASSERT_EQ(snap.shots.size(), 2u);  // the key read, then the timed wait
    EXPECT_EQ(shown_as(5, 16, "Printer is out of paper.  Add paper and press any"), "Printer is out of paper.  Add paper and press any");
    EXPECT_EQ(shown_as(5, 16, "Printer is out of paper.  Add paper and press any", 1), "Printer is out of paper.  Add paper and press any");

    keys.push_keys({'x', 'y'});
    show_warning(24);
    // The second call adds only its 250 ms tone, since x answers the first wait and y ends the
    // timed one.
    EXPECT_EQ(keys.now_ms(), 2u * 250u + 5000u);
    EXPECT_EQ(keys.keys_left(), 0u);
}

// No keys are queued, because a number without a message opens no window and so has nothing to
// wait for. The pattern on the screen would betray any drawing. The numbers are logged all the
// same.
TEST_F(MessagesTest, UnknownNumbersSoundTheToneAndShowNothing) {
    fill_pattern();
    const auto before = screen_cells();
    show_dos_error(17);
    show_warning(5);
    show_error(99);
    show_warning(-1);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_TRUE(snap.shots.empty());
    EXPECT_EQ(keys.tones(), (std::vector<std::pair<int, int>>(4, alert_tone)));
    EXPECT_EQ(keys.now_ms(), 4u * 250u);
    ASSERT_EQ(message_log().size(), 4u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::dos_error);
    EXPECT_EQ(message_log()[0].number, 17);
}

TEST_F(MessagesTest, DosErrorsAreChosenByTheErrorCode) {
    const std::pair<int, std::string> cases[] = {
        {2, "No such file or directory!"},       {9, "Bad file number!"},
        {12, "Not enough DOS memory to perform operation!"}, {13, "File access permission denied!"},
        {24, "Too many files open!"},            {28, "No space left on storage device!"},
        {100, "Error opening print device for printing file!"},
    };
    // The number in the title is the place of the code in the table above, not the code itself:
    // code 12 is third and shows as DOS ERROR #3. Reordering the cases would therefore break the
    // test.
    int number = 0;
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        // Without this the snapshots of earlier codes would stay, and the checks below would read
        // the first code's box each time.
        snap.shots.clear();
        keys.push_key(HeadlessBackend::pause);
        show_dos_error(code);
        ASSERT_EQ(snap.shots.size(), 1u);
        EXPECT_NE(shown(12).find(text), std::string::npos);
        EXPECT_NE(shown(11).find(" DOS ERROR #" + std::to_string(++number) + " "), std::string::npos);
    }
}

TEST_F(MessagesTest, TheScreenUnderAMessageIsRestoredByteForByte) {
    // ERROR #100 must stay out of this list: it clears the screen, so the pattern would not come
    // back.
    const std::function<void()> raises[] = {
        [] { show_warning(1); },        [] { show_warning(24); },    [] { warn_import_failed("FT-1", "Column x: y."); },
        [] { show_error(13); },         [] { show_error(102); },     [] { show_dos_error(100); },
        [] { warn_max_reynolds(1e9, "pipe"); }, [] { error_base_vapor_high(100.0); },
        [] { error_check_file("PROJECT"); },
    };
    fill_pattern();
    const auto before = screen_cells();
    for (const auto& raise : raises) {
        // Two keys for each call: WARNING #24 needs both, and the others read and discard the one
        // typed ahead. None may be left over to end a later message.
        keys.push_keys({'k', 'k'});
        raise();
        EXPECT_EQ(screen_cells(), before);
    }
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(MessagesTest, ConfigurationErrorsClearTheScreenAndKeepTheirBoxColour) {
    // Any value other than 0x4F will do; it lets the checks tell the fixed box colour from the
    // configurable one.
    settings.attr_alert = 0x1E;
    fill_pattern();
    keys.push_key(HeadlessBackend::pause);
    show_error(100);
    // The box of ERROR #100 to #103 is always 0x4F; its title and lines take
    // the warning colour.
    EXPECT_EQ(shown_attr(9, 16), 0x4F);
    EXPECT_EQ(shown_attr(10, 17), 0x4F);
    EXPECT_EQ(shown_attr(10, 18), 0x1E);
    EXPECT_EQ(shown_as(10, 18, "Configuration file \"QUORVEL.INI\" corrupted!"), "Configuration file \"QUORVEL.INI\" corrupted!");
    EXPECT_EQ(shown_attr(1, 1), 0x07);  // cleared before the window opened
    // Looks at the live screen after the return: what comes back is the cleared screen, not the
    // pattern that stood there before the call.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row_text(r), std::string(80, ' ')) << r;

    keys.push_key(HeadlessBackend::pause);
    show_error(104);
    EXPECT_EQ(shown_as(14, 26, "---> Aborting operation! <---", 1), "---> Aborting operation! <---");
    EXPECT_EQ(shown_attr(11, 11, 1), 0x1E);  // not a fixed-colour box

    // The screen is blank since ERROR #100, so the pattern has to be drawn again before a restore
    // can be proved.
    fill_pattern();
    const auto before = screen_cells();
    keys.push_key(HeadlessBackend::pause);
    show_error(103);  // a fixed-colour box that does not clear the screen
    EXPECT_EQ(shown_attr(11, 28, 2), 0x4F);
    EXPECT_EQ(screen_cells(), before);
}

// WARNING #26 shows two texts (the tag and why its row was skipped), WARNING
// #8 the Reynolds number it carries; as text (the check file, the commands
// for scripts) the reason is there too.
TEST_F(MessagesTest, CatalogueEntriesWithValues) {
    keys.push_keys({HeadlessBackend::pause, HeadlessBackend::pause});
    warn_import_failed("FT-1001", "Column dp_max: \"abc\" is not a number.");
    show_calc_message(calc_warning(8, {1750.4}));
    EXPECT_EQ(shown_as(13, 34, "FT-1001     "), "FT-1001     ");
    EXPECT_EQ(shown_as(12, 16, "Error encountered importing  data for tag number"), "Error encountered importing  data for tag number");
    EXPECT_EQ(shown_as(14, 16, "Column dp_max: \"abc\" is not a number."), "Column dp_max: \"abc\" is not a number.");
    EXPECT_EQ(shown_as(13, 16, "plates is 2000.  Calculated Reynolds number is 1750.", 1), "plates is 2000.  Calculated Reynolds number is 1750.");
    ASSERT_EQ(message_log().size(), 2u);
    // The reason is not logged: the text value in the log ends with the tag.
    EXPECT_EQ(message_log()[0].text, "FT-1001");
    EXPECT_TRUE(message_log()[0].values.empty());

    MessageText text;
    {
        // The inner block limits how long the collector is active. The message is copied out
        // before the block ends, because the collector owns the list it stands in.
        MessageCollector collector;
        warn_import_failed("FT-7", "Column tag: the tag is empty.");
        ASSERT_EQ(collector.messages().size(), 1u);
        text = collector.messages()[0];
    }
    EXPECT_EQ(text.text(),
              "Error encountered importing  data for tag number FT-7 Column tag: the tag is empty. Cannot guarantee "
              "results of calculation.  Please check all data for this tag prior to calculating the sizing parameter!");
}

// The project-file errors with their values, on the screen and in the test
// log as before: ERROR #40 the holder, #41 what the file is, #42 the two
// lengths.
TEST_F(MessagesTest, ProjectFileErrorsShowTheirValues) {
    keys.push_keys({HeadlessBackend::pause, HeadlessBackend::pause, HeadlessBackend::pause});
    error_project_in_use("process 4711 (quorvel)");
    // The argument completes the sentence "This file ...", and the message adds the full stop, so
    // the caller passes neither a subject nor a closing point.
    error_not_openable_project("is a directory");
    error_project_path_too_long(612, 504);
    EXPECT_EQ(shown_as(13, 18, "process 4711 (quorvel)"), "process 4711 (quorvel)");
    EXPECT_EQ(shown_as(12, 16, "This file is a directory.", 1), "This file is a directory.");
    EXPECT_EQ(shown_as(12, 15, "The path of the project file is 612 characters long.", 2),
              "The path of the project file is 612 characters long.");
    EXPECT_EQ(shown_as(14, 15, "504 characters.  Please use a shorter path!", 2),
              "504 characters.  Please use a shorter path!");
    ASSERT_EQ(message_log().size(), 3u);
    EXPECT_EQ(message_log()[0].text, "process 4711 (quorvel)");
    EXPECT_EQ(message_log()[1].text, "is a directory");
    // The two lengths are passed as int and logged as double, in the order of the arguments: the
    // length first, then the limit.
    EXPECT_EQ(message_log()[2].values, (std::vector<double>{612, 504}));
}

// While a collector exists, messages go to it instead of the screen: no window, tone or wait, so
// no keys are queued and the clock stays at 0.
TEST_F(MessagesTest, CollectorKeepsFullTextsAndShowsNothing) {
    fill_pattern();
    const auto before = screen_cells();
    {
        MessageCollector collector;
        show_warning(23);
        show_error(16);
        ASSERT_EQ(collector.messages().size(), 2u);
        EXPECT_EQ(collector.messages()[0].title, "WARNING #23");
        EXPECT_EQ(collector.messages()[0].text(),
                  "Sizing parameter has not been calculated for this calculation.  Skipping to next record...");
        EXPECT_EQ(collector.messages()[1].title, "ERROR #16");
    }
    // Leaving the block must unregister the collector; if it stayed active, later messages would
    // not reach the screen.
    EXPECT_EQ(active_message_collector(), nullptr);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_TRUE(keys.tones().empty());
    EXPECT_EQ(keys.now_ms(), 0u);
    EXPECT_EQ(message_log().size(), 2u);  // the test hook still sees them
}

}  // namespace
