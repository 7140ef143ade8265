/*
 * Drives the print destinations without a terminal: a test queues the keys the dialogs will read,
 * opens a destination, prints a small report into the stream and then compares the file, the
 * spooled job or the logged messages. Keys go in before the call that reads them, and output is
 * checked after print_end, which is when a stream delivers. The fixture points the data directory
 * and the front of PATH into a scratch directory, where a shell script plays the spooler.
 * Settings, calc_record, out_file_name and the message log are globals, so tests set what they
 * depend on and clear the log between two checks.
 */
#include "reports/print_destination.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>

#include "config/settings.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/pdf_library.h"
#include "reports/print_primitives.h"
#include "reports/printer_command.h"
#include "screen/file_prompts.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentVariable {
public:
    // Without a value the variable is removed, which a program can tell from one set to an empty
    // string.
    EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a value set in between.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Kept as a pointer, so the name must outlive the object; the uses here pass string literals.
    const char* name_;
    // Empty when the variable did not exist, so the destructor removes it again.
    std::optional<std::string> old_;
};

std::string text_of_file(const fs::path& p) {
    const Bytes b = get_file(p);
    return std::string(b.begin(), b.end());
}

// Fixture that gives each test its own data directory, spooler directory and environment. The
// files job() and args() exist only once a recording lp has run.
class PrintDestinationTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        set_text(calc_record.data_dir, data().string());
        out_file_name.clear();
        // The printer command is read once and then kept, so a reload is needed to drop what was
        // read before this test.
        reload_printer_command();
        fs::create_directory(bin());
    }
    void TearDown() override {
        // Drops a command the test set with set_printer_command, so the next test does not print
        // with it.
        reload_printer_command();
        HeadlessTest::TearDown();
    }
    fs::path data() const { return scratch_.path(); }
    fs::path bin() const { return scratch_.path() / "bin"; }
    fs::path job() const { return scratch_.path() / "job.bin"; }
    fs::path args() const { return scratch_.path() / "args.txt"; }
    // A spooler called lp on the PATH: a shell script with the given body.
    void fake_lp(const std::string& body) {
        const fs::path lp = bin() / "lp";
        const std::string script = "#!/bin/sh\n" + body + "\n";
        put_file(lp, Bytes(script.begin(), script.end()));
        // The spooler is started as a program, so the script needs its execute permission.
        fs::permissions(lp, fs::perms::owner_all);
    }
    // lp that keeps its arguments and its standard input.
    void recording_lp() { fake_lp("printf '%s\\n' \"$@\" > '" + args().string() + "'\ncat > '" + job().string() + "'"); }

    // A small report: a boxed form of one field line.
    static void print_small_report(PrintStream& out) {
        send_printer_init(out, true);
        print_rule(out, 0xDA, 0xC4, 0xBF);
        // The literal is split after \xF8 because F is a hex digit too: unsplit, the escape would
        // run on and take it in.
        print_field_line(out, "Tag:  %-10s%.1f \xF8" "F", "FT-101", 60.0);
        print_rule(out, 0xC0, 0xC4, 0xD9);
        print_end(out);
    }
    // The logged numbers are the program's own codes, not the numbers on the screen: 100 shows as
    // DOS ERROR #7, 13 as #4 and 2 as #1. The whole log is read, so a test with two parts clears
    // it in between.
    std::vector<int> dos_errors() const {
        std::vector<int> codes;
        for (const RaisedMessage& m : message_log())
            if (m.family == MessageFamily::dos_error) codes.push_back(m.number);
        return codes;
    }

    // Must stay declared before path_, whose initializer calls bin() and so reads this member.
    ScratchDir scratch_;
    // bin comes first so that a fake lp is found before an installed one; the system directories
    // stay because the scripts call cat.
    EnvironmentVariable path_{"PATH", bin().string() + ":/usr/bin:/bin"};
    // Unset, as a value in the environment of whoever runs the tests would replace the command
    // under test.
    EnvironmentVariable override_{"QUORVEL_PRINTER", std::nullopt};
};

// The small report as its text file holds it (N 5, W 72).
const std::string small_report_text = "\n     ┌" + [] {
    // A box-drawing character takes three bytes in UTF-8, so the rule is built by appending, not
    // with a character count. Its 73 columns match the field line: 1 blank, 6 for the label, 10
    // for the padded tag and 7 for the temperature make 24, and 49 blanks fill the rest.
    std::string s;
    for (int i = 0; i < 73; ++i) s += "─";
    return s;
}() + "┐\n     │ Tag:  FT-101    60.0 °F" + std::string(49, ' ') + "│\n     └" + [] {
    std::string s;
    for (int i = 0; i < 73; ++i) s += "─";
    return s;
}() + "┘\n";

TEST_F(PrintDestinationTest, AFileIsUtf8TextWithoutControlStrings) {
    out_file_name = "CALC";
    // Enter accepts the name offered. No answer to a caution prompt is queued, since CALC.ptr does
    // not exist yet.
    keys.push_key(key_enter);
    auto out = open_print_destination(PrintDestination::file);
    ASSERT_TRUE(out);
    print_small_report(*out);
    EXPECT_EQ(text_of_file(data() / "CALC.ptr"), small_report_text);
    EXPECT_EQ(out_file_name, "CALC");
}

TEST_F(PrintDestinationTest, ThePrinterGetsTheExactBytesAndTheDefaultCommand) {
    recording_lp();
    keys.push_key('p');  // "Printer" from the pick list
    auto out = open_print_destination(PrintDestination::ask);
    ASSERT_TRUE(out);
    EXPECT_EQ(out_file_name, "lpt1");
    print_small_report(*out);
    // The job keeps the CP437 bytes and the control strings, and ends with the ESC E that
    // print_end adds where a text file has its line feed. ESC and E are separate literals because
    // E is a hex digit.
    const std::string expected = "\r\x1B" "E\x1B&l2A\x1B&l0O\x1B(12U" "\x1B(s0p10h0s0b4099T" "\x1B&l66F" "\x1B&l1E"
                                 "\x1B&l6D" "\x1B&k0S"
                                 "\n     \xDA" + std::string(73, '\xC4') + "\xBF"
                                 "\n     \xB3 Tag:  FT-101    60.0 \xF8" "F" + std::string(49, ' ') + "\xB3"
                                 "\n     \xC0" + std::string(73, '\xC4') + "\xD9"
                                 "\x1B" "E";
    EXPECT_EQ(text_of_file(job()), expected);
    EXPECT_EQ(text_of_file(args()), "-o\nraw\n");
    EXPECT_TRUE(dos_errors().empty());
}

TEST_F(PrintDestinationTest, PickListFilePromptAndOverwriteQuestion) {
    // With no key queued the pick list is drawn and the first read throws, which leaves the list
    // on the screen to be looked at.
    EXPECT_THROW(open_print_destination(PrintDestination::ask), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(13, 34, 45), "\xDA\xC4\xC4 PRINT \xC4\xBF");
    EXPECT_EQ(row_text(14, 36, 42), "Printer");
    EXPECT_EQ(row_text(15, 36, 39), "File");
    EXPECT_EQ(cell_attr(15, 36), settings.attr_menu_hot);
    // The exception skipped the restoring of the screen, so it is cleared before the cases compare
    // it.
    video = VideoMemory{};

    const fs::path file = data() / "report.ptr";
    struct Case {
        const char* name;
        bool old_file;
        // The keys for all dialogs of the case in one run: pick list, file name, caution prompt.
        std::initializer_list<int> keys;
        bool opened;
        std::string content;  // the file after the print
    };
    const std::string old = "old report\n";
    // Typing replaces the offered name "x", so these cases end at report.ptr. In the last one Del
    // empties the name, Enter is refused, and the prompt returns for a new one.
    const Case cases[] = {
        {"pick list Esc", false, {key_esc}, false, ""},
        {"prompt Esc", false, {'f', 'r', key_esc}, false, ""},
        {"new file", false, {'F', 'r', 'e', 'p', 'o', 'r', 't', key_enter}, true, small_report_text},
        {"cancel", true, {'f', 'r', 'e', 'p', 'o', 'r', 't', key_enter, 'c'}, false, old},
        {"append", true, {'f', 'r', 'e', 'p', 'o', 'r', 't', key_enter, 'a'}, true, old + small_report_text},
        {"overwrite", true, {'f', 'r', 'e', 'p', 'o', 'r', 't', key_enter, 'o'}, true, small_report_text},
        {"empty name", false, {'f', key_del, key_enter, 'r', 'e', 'p', 'o', 'r', 't', key_enter}, true,
         small_report_text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        if (c.old_file) put_file(file, Bytes(old.begin(), old.end()));
        out_file_name = "x";
        const auto before = screen_cells();
        keys.push_keys(c.keys);
        auto out = open_print_destination(PrintDestination::ask);
        // A key left over would mean that a dialog expected by the case did not appear.
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(screen_cells(), before);
        ASSERT_EQ(static_cast<bool>(out), c.opened);
        if (out) print_small_report(*out);
        EXPECT_EQ(fs::exists(file) ? text_of_file(file) : "", c.content);
    }
    EXPECT_TRUE(dos_errors().empty());
}

// "PDF file" in the pick list (D chooses it: P and F are the rows above): the file-name prompt, NAME.pdf in the data
// directory, and for an existing file the caution prompt without Append.
TEST_F(PrintDestinationTest, APdfFileFromThePickList) {
    // Fails instead of skipping, so a machine without the libraries cannot pass as if PDF output
    // had been tested.
    if (pdf_support() != PdfSupport::ready) GTEST_FAIL() << "PDF output needs libcairo2 and fonts-dejavu-core";
    EXPECT_THROW(open_print_destination(PrintDestination::ask), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(16, 36, 43), "PDF file");
    // Column 36 holds the P, so the hot letter D is at 37.
    EXPECT_EQ(cell_attr(16, 37), settings.attr_menu_hot);
    video = VideoMemory{};

    const fs::path file = data() / "report.pdf";
    out_file_name = "report.ptr";  // cut before its extension for the prompt
    keys.push_keys({'d', key_enter});
    auto out = open_print_destination(PrintDestination::ask);
    ASSERT_TRUE(out);
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the print ends";
    print_small_report(*out);
    EXPECT_EQ(text_of_file(file).substr(0, 5), "%PDF-");
    EXPECT_FALSE(fs::exists(data() / "report.ptr"));

    const std::string first = text_of_file(file);
    // No answer follows the name, so the run stops with the caution prompt still on the screen.
    keys.push_keys({'d', key_enter});
    EXPECT_THROW(open_print_destination(PrintDestination::ask), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(14, 30, 51), "(O)verwrite, (C)ancel?");
    video = VideoMemory{};
    keys.clear_keys();
    keys.push_keys({'d', key_enter, 'a', 'c'});  // no Append for a PDF: A is not an answer
    EXPECT_FALSE(open_print_destination(PrintDestination::ask));
    EXPECT_EQ(keys.keys_left(), 0u);
    EXPECT_EQ(text_of_file(file), first);
    EXPECT_TRUE(dos_errors().empty());
}

TEST_F(PrintDestinationTest, OverwriteLeavesTheOldFileUntilTheNewOneIsComplete) {
    const fs::path file = data() / "CALC.ptr";
    put_file(file, Bytes{'o', 'l', 'd'});
    out_file_name = "CALC.cal";  // cut before its extension for the prompt
    keys.push_keys({key_enter, 'O'});
    auto out = open_print_destination(PrintDestination::file);
    ASSERT_TRUE(out);
    print_rule(*out, 0xDA, 0xC4, 0xBF);
    EXPECT_EQ(get_file(file), (Bytes{'o', 'l', 'd'})) << "nothing is deleted or written before the print ends";
    print_end(*out);
    // Nine bytes: the line feed, five blanks of margin and the three bytes of the corner.
    EXPECT_EQ(text_of_file(file).substr(0, 9), "\n     ┌");
}

TEST_F(PrintDestinationTest, AFileThatCannotBeWrittenShowsItsDosErrorAndCountsNothing) {
    fs::create_directory(data() / "CALC.ptr");  // a directory where the file would be
    // Both flags are set, so a print counted by mistake would raise print_count to 4 and clear
    // them.
    fluid_since_print = calc_since_print = 1;
    calc_record.print_count = 3;
    out_file_name = "CALC";
    // The caution prompt comes for a directory too, as the path exists; the test for writing
    // follows the answer.
    keys.push_keys({key_enter, 'o'});
    EXPECT_FALSE(open_print_destination(PrintDestination::file));
    // writable returns EISDIR here, which is reported under the same code as a denied permission.
    EXPECT_EQ(dos_errors(), std::vector<int>{13}) << "DOS ERROR #4 \"File access permission denied!\"";
    EXPECT_EQ(calc_record.print_count, 3);
    EXPECT_EQ(fluid_since_print, 1);

    message_log_clear();
    set_text(calc_record.data_dir, (data() / "gone").string());
    // Nothing exists at this path, so no caution prompt appears and Enter is the one key needed;
    // the error comes from the access test on the missing directory.
    keys.push_key(key_enter);
    EXPECT_FALSE(open_print_destination(PrintDestination::file));
    EXPECT_EQ(dos_errors(), std::vector<int>{2}) << "DOS ERROR #1 \"No such file or directory!\"";
}

// A FIFO under the print file's name: appending cannot read it (DOS ERROR #4,
// no wait, no crash); overwriting replaces it with the report.
TEST_F(PrintDestinationTest, AFifoUnderThePrintFileName) {
    ::alarm(10);  // a blocking open would end the test here
    const fs::path file = data() / "CALC.ptr";
    // Mode 0600 lets the FIFO pass the writable test, so the append fails at reading the old
    // content.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    out_file_name = "CALC";
    keys.push_keys({key_enter, 'a'});
    EXPECT_FALSE(open_print_destination(PrintDestination::file));
    EXPECT_EQ(dos_errors(), std::vector<int>{13});
    message_log_clear();
    keys.push_keys({key_enter, 'o'});
    auto out = open_print_destination(PrintDestination::file);
    ASSERT_TRUE(out);
    print_small_report(*out);
    out.reset();
    // symlink_status looks at the name itself: the FIFO must have been replaced by a regular file,
    // not written into.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(text_of_file(file), small_report_text);
    ::alarm(0);
}

TEST_F(PrintDestinationTest, PrintCountRisesOnlyWhenFluidAndCalculationBothChanged) {
    // Needed for printer_status to find a program; the recorded job is not looked at.
    recording_lp();
    struct Case { int16_t fluid, calc; int16_t count; };
    const Case cases[] = {{1, 1, 5}, {1, 0, 4}, {0, 1, 4}, {0, 0, 4}};
    for (const Case& c : cases) {
        calc_record.print_count = 4;
        fluid_since_print = c.fluid;
        calc_since_print = c.calc;
        auto out = open_print_destination(PrintDestination::printer);
        ASSERT_TRUE(out);
        // Nothing has been printed at this point: the count changes when the destination opens,
        // not at print_end.
        EXPECT_EQ(calc_record.print_count, c.count);
        EXPECT_EQ(fluid_since_print, 0);
        EXPECT_EQ(calc_since_print, 0);
    }
}

TEST_F(PrintDestinationTest, NoSpoolerIsDosErrorSevenAndNothingIsPrinted) {
    fluid_since_print = calc_since_print = 1;
    // fake_lp is not called, so bin is empty; the result also relies on /usr/bin and /bin holding
    // no lp.
    EXPECT_EQ(printer_status(), 1) << "no lp on the PATH";
    EXPECT_FALSE(open_print_destination(PrintDestination::printer));
    EXPECT_EQ(dos_errors(), std::vector<int>{100});
    EXPECT_EQ(fluid_since_print, 1) << "nothing printed, nothing counted";

    // In a network installation the shared printer is not asked: the print
    // goes ahead, and the spooler that cannot be started is reported at the end.
    message_log_clear();
    settings.network_install = 1;
    EXPECT_EQ(printer_status(), 0);
    auto out = open_print_destination(PrintDestination::printer);
    ASSERT_TRUE(out);
    print_small_report(*out);
    EXPECT_EQ(dos_errors(), std::vector<int>{100});
}

TEST_F(PrintDestinationTest, ARefusedJobIsDosErrorSeven) {
    // The script reads the whole job before it exits with 1, so the result is a refusal and not a
    // broken pipe, which would open the retry dialog.
    fake_lp("cat > /dev/null; echo 'lp: Error - no default destination available.' >&2; exit 1");
    auto out = open_print_destination(PrintDestination::printer);
    ASSERT_TRUE(out);
    print_small_report(*out);
    EXPECT_EQ(dos_errors(), std::vector<int>{100});
}

TEST_F(PrintDestinationTest, ABrokenPipeAsksAbortOrRetryAndRetrySendsTheWholeJob) {
    // The first run leaves without reading; the second takes the job.
    const fs::path marker = scratch_.path() / "first-run";
    // The marker file tells the runs apart. The first exits with 0, so its failure shows in the
    // broken pipe alone.
    fake_lp("if [ -e '" + marker.string() + "' ]; then cat > '" + job().string() + "'; else : > '" +
            marker.string() + "'; exit 0; fi");
    auto out = open_print_destination(PrintDestination::printer);
    ASSERT_TRUE(out);
    // A short body would fit in the pipe's buffer and the write would succeed although nobody read
    // it.
    const std::string body(200000, 'x');  // more than a pipe holds
    print_text(*out, body);
    // Queued after the open, since the dialog appears during print_end.
    keys.push_keys({'x', 'r'});  // the dialog takes only A or R
    print_end(*out);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::system_error);
    EXPECT_EQ(message_log()[0].number, 4) << "\"Printer not ready!\"";
    // The body once and from its start: the retry does not resume where the first run broke off.
    EXPECT_EQ(text_of_file(job()), body + "\x1B" "E");
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(PrintDestinationTest, ThePrinterCommandSettingAndItsOverride) {
    EXPECT_EQ(printer_command(), "lp -o raw");
    EXPECT_EQ(printer_command_path(), "./quorvel.printer");

    // The command is the first line without its CR LF; the x on the second line is ignored. The
    // tab stays in the setting and separates words in printer_argv.
    put_file(printer_command_path(), Bytes{'l', 'p', 'r', ' ', '-', 'P', '\t', 'o', 'f', 'f', 'i', 'c', 'e', '\r',
                                           '\n', 'x', '\n'});
    EXPECT_EQ(printer_command(), "lp -o raw") << "read once, until reloaded";
    reload_printer_command();
    EXPECT_EQ(printer_command(), "lpr -P\toffice");
    EXPECT_EQ(printer_argv(), (std::vector<std::string>{"lpr", "-P", "office"}));

    set_printer_command("  lp   -d  plotter -o raw ");
    EXPECT_EQ(save_printer_command(), 0);
    // Saved as typed, blanks included, plus a line feed; the blanks disappear when the words are
    // split.
    EXPECT_EQ(text_of_file(printer_command_path()), "  lp   -d  plotter -o raw \n");
    reload_printer_command();
    EXPECT_EQ(printer_argv(), (std::vector<std::string>{"lp", "-d", "plotter", "-o", "raw"}));

    {
        // Takes effect without a reload, as the variable is looked at whenever the arguments are
        // built. The end of the block removes it again.
        EnvironmentVariable set("QUORVEL_PRINTER", "/usr/bin/lpr -l");
        EXPECT_EQ(printer_argv(), (std::vector<std::string>{"/usr/bin/lpr", "-l"}));
        EXPECT_EQ(printer_command(), "  lp   -d  plotter -o raw ") << "the override is not the setting";
    }
    {
        // An override of blanks counts as none, so the saved setting is used.
        EnvironmentVariable blank("QUORVEL_PRINTER", " \t");
        EXPECT_EQ(printer_argv().front(), "lp");
    }
    set_printer_command("   ");
    EXPECT_EQ(printer_argv(), (std::vector<std::string>{"lp", "-o", "raw"})) << "a blank setting prints with the default";

    // A command is words, never a shell line.
    EXPECT_EQ(split_on_blanks("lp -t 'a; rm -rf x' $HOME"),
              (std::vector<std::string>{"lp", "-t", "'a;", "rm", "-rf", "x'", "$HOME"}));
}

// A print to a file that is killed part-way leaves the old file or the new
// one, whole: a child process prints the two versions in turn and is killed
// with SIGKILL at random points, many times.
TEST_F(PrintDestinationTest, AFilePrintKilledPartWayLeavesTheOldOrTheNewFileWhole) {
    const std::string path = (data() / "KILL.ptr").string();
    const std::string line_a(120, 'a'), line_b(90, 'b');
    // Prints one whole version through open_print_file, which asks nothing; false when the file
    // cannot be opened.
    auto print_version = [&](bool b, int lines) {
        auto out = open_print_file(path, false);
        if (!out) return false;
        for (int i = 0; i < lines; ++i) print_field_line(*out, "%s", (b ? line_b : line_a).c_str());
        print_end(*out);
        return true;
    };
    // Set before the first print, so that the two reference files and the child's prints share one
    // line width.
    settings.left_margin = settings.right_margin = 0.25;
    settings.chars_per_inch = 17.0;
    // About 270 and 200 kB: a write cut short could not pass for the other.
    auto lines_of = [](bool b) { return b ? 1500 : 2000; };
    ASSERT_TRUE(print_version(false, lines_of(false)));
    // The references are read back from finished prints, so a file found after a kill can be
    // compared byte for byte.
    const std::string version_a = text_of_file(path);
    ASSERT_TRUE(print_version(true, lines_of(true)));
    const std::string version_b = text_of_file(path);
    ASSERT_NE(version_a.size(), version_b.size());

    // A fixed seed repeats the same choices in each run, though the moment a kill lands still
    // depends on the machine.
    std::mt19937 random(20240229);
    int seen_a = 0, seen_b = 0;
    for (int round = 0; round < 50; ++round) {
        // The child sends one byte through this pipe after each finished print, which lets the
        // parent count them.
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            // Version b comes first, then a, in turn. The bound is far above the two prints a
            // round waits for, so the child is still at work when the signal arrives.
            for (int i = 0; i < 100000; ++i) {
                // _exit ends the child without running the exit handlers it inherited from the
                // test process.
                if (!print_version(i % 2 == 0, lines_of(i % 2 == 0))) _exit(2);
                const char one = 1;
                if (write(done[1], &one, 1) != 1) _exit(3);
            }
            _exit(0);
        }
        // With the parent's copy of the write end closed, a read returns 0 if the child dies
        // early, where it would otherwise wait forever.
        close(done[1]);
        // Let it finish 0 to 2 prints, then kill it somewhere in the next.
        const int finished = static_cast<int>(random() % 3);
        for (int i = 0; i < finished; ++i) {
            char one;
            ASSERT_EQ(read(done[0], &one, 1), 1);
        }
        // Up to 3999 microseconds, to spread the kills over the stages of a print.
        usleep(static_cast<useconds_t>(random() % 4000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing can change the file while it is read.
        waitpid(child, &status, 0);
        close(done[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child must not have ended by itself";
        const std::string now = text_of_file(path);
        ASSERT_TRUE(now == version_a || now == version_b) << "round " << round << ": " << now.size() << " bytes";
        (now == version_a ? seen_a : seen_b)++;
    }
    // Both versions must turn up over the 50 rounds; otherwise the child's prints would not have
    // been replacing the file.
    EXPECT_GT(seen_a, 0);
    EXPECT_GT(seen_b, 0);
}

}  // namespace
