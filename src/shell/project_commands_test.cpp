// The PROJECT MENU and the IMPORT/EXPORT MENU through the menu bar: the
// refusals, the project's name on row 25, saving with the overwrite
// question, the tag pick list in tag order with type-ahead, retrieval
// through the verification window, deletion after the confirmation, batch
// calculation, import and export.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "dialogs/pipe_id_dialog.h"
#include "platform/keys.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "reports/project_csv.h"
#include "screen/file_prompts.h"
#include "shell/batch_calculation.h"
#include "shell/command_test_support.h"
#include "shell/main_screen_redraw.h"
#include "shell/open_project.h"
#include "shell/sizing_driver.h"
#include "testing/recording_backend.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Drives the commands the way a user would: run() feeds key codes to the menu bar, and the tests
// then look at the screen, the message log, the files and the globals project_file, project_name,
// calc_record and saved_flag. When the keys run out inside a dialog, that dialog is still on the
// screen to be inspected. Files are named both through scratch_.path() and by bare name, so the
// tests need the scratch directory to be the working directory too.
class ProjectCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // project_file is global: a project still open from an earlier test would make Open, New
        // and Erase refuse with error 33.
        close_open_project();
        // The commands build their paths from calc_record.data_dir, so this is what sends their
        // files into the scratch directory.
        set_text(calc_record.data_dir, scratch_.path().string());
        lookup_pipe_id(calc_record.nominal_pipe_dia, calc_record.schedule);
        redraw_main_screen();
    }
    void TearDown() override {
        // The project has to be closed here, because scratch_ is destroyed only after TearDown,
        // together with the fixture.
        close_open_project();
        CommandTest::TearDown();
    }

    // The gas tag, sized, under the given tag.
    static void size_gas_tag(const char* tag) {
        load_natural_gas_orifice(calc_record);
        set_text(calc_record.tag, tag);
        run_calculation();
        // A failed ASSERT leaves only this helper, not the test that called it; the test runs on
        // with a record that is not calculated.
        ASSERT_EQ(calc_record.calculated, 1);
    }
    // A project PLANT1 holding the given tags, open.
    void open_project_with(const std::vector<std::string>& tags) {
        const std::string path = project_path(scratch_.path().string(), "PLANT1");
        // create() wants a free name, and a test may call this helper several times in one scratch
        // directory, as the table of refusals does.
        fs::remove(path);
        ASSERT_EQ(project_file.create(path), ProjectStatus::ok);
        // Set by hand because the project is created directly and not through the New command,
        // which would set the name. Row 25, the proposed export name and the text of error 36
        // depend on it.
        project_name = "PLANT1";
        // The tags are stored from a copy, so the record being worked on keeps its own tag and
        // stays uncalculated.
        CalcRecord r = calc_record;
        load_natural_gas_orifice(r);
        for (const std::string& t : tags) {
            set_text(r.tag, t);
            // The service is derived from the tag, so a list row such as "FT-100        SERVICE
            // FT-100" shows that both columns come from the same record.
            set_text(r.service, "SERVICE " + t);
            ASSERT_EQ(project_file.store(r), ProjectStatus::ok);
        }
        redraw_main_screen();
    }
    // The idle menu bar over a fresh main screen, after a run that stopped
    // inside a dialog to look at it.
    void restart() {
        // Keys left over from the stopped run would otherwise be read by the next one. The open
        // project, the record and the files stay as they are, so a test can carry on from them,
        // but its next keys must start at the menu bar with 'f' again.
        keys.clear_keys();
        create_menu_bar();
        draw_main_frame();
        redraw_main_screen();
        // raised_numbers() is compared as a whole list, so messages of an earlier run must not
        // remain in the log.
        message_log_clear();
    }
    // Looks at the screen as it stands now; a notice already taken down is not found here and
    // needs run_unseen.
    static bool shows(std::string_view text) {
        for (int row = 1; row <= 25; ++row)
            if (row_text(row).find(text) != std::string::npos) return true;
        return false;
    }
    static int row_of(std::string_view text) {
        for (int row = 1; row <= 25; ++row)
            if (row_text(row).find(text) != std::string::npos) return row;
        // Rows count from 1, so 0 can stand for "not on the screen".
        return 0;
    }
    // Runs the keys keeping every screen presented: the texts of `expected`
    // that none of them showed (a notice is taken down again before the
    // keys run out).
    std::vector<std::string> run_unseen(std::initializer_list<int> codes, const std::vector<std::string>& expected) {
        // The recorder wraps the headless backend, so the scripted keys still reach the program
        // while the frames are kept.
        RecordingBackend recorder(keys);
        set_backend(&recorder);
        run(codes);
        // The recorder is a local object: the headless backend must be back in place before this
        // function returns, or the screen would be left with a dangling backend.
        set_backend(&keys);
        last_frames = recorder.frames;
        std::vector<std::string> unseen;
        for (const std::string& text : expected) {
            bool seen = false;
            // A text has to fit within one row of one frame, but different texts may come from
            // different frames.
            for (int row = 1; row <= 25 && !seen; ++row) seen = frame_row_showing(recorder.frames, row, text) != nullptr;
            if (!seen) unseen.push_back(text);
        }
        return unseen;
    }
    bool run_showing(std::initializer_list<int> codes, const std::string& text) {
        return run_unseen(codes, {text}).empty();
    }
    // Keeps the order in which list() returns the tags, so comparing with a vector checks the
    // order as well as the contents. The project must be open.
    static std::vector<std::string> stored_tags() {
        std::vector<std::string> tags;
        for (const ProjectTagInfo& t : project_file.list()) tags.push_back(t.tag);
        return tags;
    }
    std::vector<VideoMemory> last_frames;  // every screen run_unseen saw
    ScratchDir scratch_;
};

// ---- refusals ----

struct Refusal {
    const char* what;
    // Both the state set up before the keys and the state expected after them, since a refusal
    // must not open or close anything.
    bool project_open;
    // The full path from the idle menu bar: 'f' for the File pull-down, 'p' or 'i' for the
    // submenu, then the letter of the item.
    std::vector<int> keys;
    int error;
};

TEST_F(ProjectCommandTest, RefusalsNameTheirError) {
    // The cases depend on the order of the checks. Saving an uncalculated tag needs a project open
    // to reach error 16, since without one the command stops at 32; New with an empty name needs
    // none open to get past 33 and reach 35.
    const Refusal cases[] = {
        {"Close without a project", false, {'f', 'p', 'c'}, 32},
        {"Utilities without a project", false, {'f', 'p', 'u'}, 32},
        {"Retrieve without a project", false, {'f', 'p', 'r'}, 32},
        {"Save without a project", false, {'f', 'p', 's'}, 32},
        {"Delete without a project", false, {'f', 'p', 'd'}, 32},
        {"Import without a project", false, {'f', 'i', 'i'}, 32},
        {"Export without a project", false, {'f', 'i', 'e'}, 32},
        {"Open with a project open", true, {'f', 'p', 'o'}, 33},
        {"Erase with a project open", true, {'f', 'p', 'e'}, 33},
        {"New with a project open", true, {'f', 'p', 'n'}, 33},
        {"New with an empty name", false, {'f', 'p', 'n', key_enter}, 35},
        {"Save of a tag not calculated", true, {'f', 'p', 's'}, 16},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        close_open_project();
        if (c.project_open) open_project_with({});
        create_menu_bar();  // the idle menu bar again
        message_log_clear();
        keys.clear_keys();
        // The keys of a case are a vector, so they are queued one by one and the empty run() below
        // plays the queue.
        for (int k : c.keys) keys.push_key(k);
        run({});
        EXPECT_EQ(raised_numbers(), std::vector<int>{c.error});
        EXPECT_EQ(project_file.is_open(), c.project_open);  // nothing opened or closed
    }
}

// ---- the status line ----

TEST_F(ProjectCommandTest, NewProjectOpensItWithItsNameOnRow25UntilClosed) {
    run({'f', 'p', 'n', 'P', 'L', 'A', 'N', 'T', '1', key_enter});
    ASSERT_TRUE(project_file.is_open());
    EXPECT_TRUE(fs::exists("PLANT1.prj"));
    // Columns 63 to 79 are 17 cells, exactly the length of " PROJECT: PLANT1 ", so the blanks on
    // both sides are checked too.
    EXPECT_EQ(row_text(25, 63, 79), " PROJECT: PLANT1 ");
    EXPECT_EQ(cell_attr(25, 64), settings.attr_alert);

    run({'p', 'c'});  // the File pull-down is open again
    EXPECT_FALSE(project_file.is_open());
    EXPECT_EQ(row_text(25).find("PROJECT"), std::string::npos);

    run({'p', 'o', key_enter});  // the file list holds PLANT1.prj alone
    EXPECT_TRUE(project_file.is_open());
    EXPECT_EQ(row_text(25, 63, 79), " PROJECT: PLANT1 ");
}

TEST_F(ProjectCommandTest, NewProjectOverAnOldOneAsksAndCancelKeepsIt) {
    open_project_with({"FT-1"});
    close_open_project();
    // No answer is given, so the run ends with the overwrite question still on the screen.
    run({'f', 'p', 'n', 'P', 'L', 'A', 'N', 'T', '1', key_enter});
    EXPECT_TRUE(shows("(O)verwrite, (C)ancel?"));
    EXPECT_TRUE(shows("File exists!"));
    restart();
    run({'f', 'p', 'n', 'P', 'L', 'A', 'N', 'T', '1', key_enter, 'c'});
    EXPECT_FALSE(project_file.is_open());
    // Opened directly, past the menu, to see that the cancelled command left the old contents in
    // place.
    ASSERT_EQ(project_file.open("PLANT1.prj"), ProjectStatus::ok);
    EXPECT_EQ(stored_tags(), std::vector<std::string>{"FT-1"});
}

TEST_F(ProjectCommandTest, NewProjectOverAnOldOneWithOverwriteStartsEmpty) {
    open_project_with({"FT-1"});
    close_open_project();
    // The file exists, so create_project builds the new project under a temporary name, renames it
    // over the old one and opens it again. The empty tag list below shows that the old file is
    // really gone.
    run({'f', 'p', 'n', 'P', 'L', 'A', 'N', 'T', '1', key_enter, 'o'});
    ASSERT_TRUE(project_file.is_open());
    EXPECT_TRUE(stored_tags().empty());
    EXPECT_EQ(row_text(25, 63, 79), " PROJECT: PLANT1 ");
    // The temporary name begins with ".quorvel-new-project."; rfind with position 0 matches only
    // at the start of a name, so npos means that the name has no such prefix.
    for (const auto& e : fs::directory_iterator(scratch_.path()))  // no temporary file left behind
        EXPECT_EQ(e.path().filename().string().rfind(".quorvel", 0), std::string::npos) << e.path();
}

TEST_F(ProjectCommandTest, NewProjectThatCannotReplaceTheOldFileOpensNothing) {
    // The directory passes the access() test, so the new project is built under a temporary name
    // first; a file cannot be renamed over a directory, which exercises the failure after the
    // build.
    fs::create_directory("PLANT1.prj");  // in the way of the rename
    run({'f', 'p', 'n', 'P', 'L', 'A', 'N', 'T', '1', key_enter, 'o'});
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log().front().family, MessageFamily::dos_error);
    EXPECT_FALSE(project_file.is_open());
    EXPECT_TRUE(fs::is_directory("PLANT1.prj"));
    for (const auto& e : fs::directory_iterator(scratch_.path()))  // no temporary file left behind
        EXPECT_EQ(e.path().filename().string().rfind(".quorvel", 0), std::string::npos) << e.path();
}

TEST_F(ProjectCommandTest, AFileThatIsNoProjectIsRefusedWithError17AndLeftAlone) {
    const Bytes foreign(3000, 'x');
    put_file("OTHER.prj", foreign);
    // Enter picks the file, pause_key is for the error message, and Esc leaves the file list,
    // which the command shows again after a failed open.
    run({'f', 'p', 'o', key_enter, pause_key, key_esc});
    EXPECT_EQ(raised_numbers(), std::vector<int>{17});
    EXPECT_FALSE(project_file.is_open());
    EXPECT_EQ(get_file("OTHER.prj"), foreign);
    EXPECT_EQ(row_text(25).find("PROJECT"), std::string::npos);
}

// ---- saving ----

TEST_F(ProjectCommandTest, SaveMarksTheTagSavedAndAsksBeforeReplacingIt) {
    open_project_with({});
    size_gas_tag("FE-101");
    run({'f', 'p', 's'});
    EXPECT_EQ(stored_tags(), std::vector<std::string>{"FE-101"});
    // The tag was not in the project yet, so it was stored without a question and the redraw shows
    // the mark.
    EXPECT_NE(row_text(25).find(" SAVED "), std::string::npos);

    calc_record.bore = 9.5;  // a changed result under the same tag
    // Cleared by hand, because changing the bore directly does not touch the flag. It lets the
    // checks below tell a cancelled save (still 0) from a completed one (1).
    saved_flag = 0;
    run({'p', 's'});
    EXPECT_TRUE(shows("CAUTION"));
    EXPECT_TRUE(shows("Tag exists!"));
    EXPECT_TRUE(shows("(O)verwrite, (C)ancel?"));

    restart();
    run({'f', 'p', 's', 'c'});
    // The project hands back a tag as the bytes of a calculation file, which must be decoded
    // before the bore can be compared.
    CalcFileBytes bytes{};
    CalcRecord stored{};
    ASSERT_EQ(project_file.load("FE-101", bytes), ProjectStatus::ok);
    ASSERT_EQ(decode_calc_file(bytes, stored), CalcFileStatus::ok);
    EXPECT_NE(stored.bore, 9.5);
    EXPECT_EQ(saved_flag, 0);

    // The cancelled command left the File pull-down open, so the keys start at 'p'.
    run({'p', 's', 'o'});
    ASSERT_EQ(project_file.load("FE-101", bytes), ProjectStatus::ok);
    ASSERT_EQ(decode_calc_file(bytes, stored), CalcFileStatus::ok);
    EXPECT_EQ(stored.bore, 9.5);
    EXPECT_EQ(saved_flag, 1);
}

// ---- the tag pick list, retrieval, deletion ----

TEST_F(ProjectCommandTest, PickListShowsTheTagsInTagOrder) {
    // Stored out of order on purpose: a list in order of storing would begin with PT-300.
    open_project_with({"PT-300", "FT-101", "LT-020", "FT-100"});
    run({'f', 'p', 'r'});
    ASSERT_TRUE(shows("RETRIEVE PROJECT CALC"));
    // The tag is padded to 14 columns before the service, and the blanks in the expected text have
    // to match that.
    const int first = row_of("FT-100        SERVICE FT-100");
    ASSERT_GT(first, 0);
    EXPECT_EQ(row_of("FT-101        SERVICE FT-101"), first + 1);
    EXPECT_EQ(row_of("LT-020        SERVICE LT-020"), first + 2);
    EXPECT_EQ(row_of("PT-300        SERVICE PT-300"), first + 3);
}

TEST_F(ProjectCommandTest, RetrieveTypesAheadToTheTagThenVerifies) {
    open_project_with({"FT-100", "FT-101", "LT-020", "PT-300"});
    // A tag that is not in the project, so that the LT-020 expected at the end can only come from
    // the retrieval.
    set_text(calc_record.tag, "WORKING");
    // 'l' moves from the first entry to LT-020, the only tag beginning with that letter; without
    // it Enter would take FT-100.
    run({'f', 'p', 'r', 'l', key_enter});
    ASSERT_TRUE(shows("VERIFY FILE OPEN"));
    EXPECT_TRUE(shows("Tag:  LT-020        Service:  SERVICE LT-020"));
    restart();
    run({'f', 'p', 'r', 'l', key_enter, 'o', key_esc});  // the File pull-down closed again
    EXPECT_EQ(text_of(calc_record.tag), "LT-020");
    EXPECT_EQ(row_text(3, 7, 12), "LT-020");
    EXPECT_EQ(saved_flag, 0);
}

TEST_F(ProjectCommandTest, TwoHundredTagsAreReachedByTypeAheadAndDeletedOneByOne) {
    open_project_with({});
    CalcRecord r = calc_record;
    load_natural_gas_orifice(r);
    // The tags run from FT-1000 (i = 0) to FT-1199 (i = 199), stored in a single transaction.
    ASSERT_EQ(project_file.in_transaction([&] {
        for (int i = 0; i < 200; ++i) {
            set_text(r.tag, "FT-" + std::to_string(1000 + i));
            if (project_file.store(r) != ProjectStatus::ok) return false;
        }
        return true;
    }), ProjectStatus::ok);
    // Every tag begins with "FT-1", so the choice is settled only by the later digits: "ft-1150"
    // is the tag stored at i = 150.
    run({'f', 'p', 'r', 'f', 't', '-', '1', '1', '5', '0', key_enter, 'o', key_esc});
    EXPECT_EQ(text_of(calc_record.tag), "FT-1150");
    restart();
    // The last tag through End; then, Up from the first wrapping to the last,
    // the one before the new last.
    run({'f', 'p', 'd', key_end, key_enter, key_down, key_enter});
    // With FT-1199 gone, the first Up wraps from FT-1000 to FT-1198 and the second reaches
    // FT-1197. Down then moves the confirmation from No to Yes.
    run({'p', 'd', key_up, key_up, key_enter, key_down, key_enter});
    // 200 tags less the two deleted. FT-1198, passed over on the way to FT-1197, must still be
    // there.
    EXPECT_EQ(project_file.count(), 198u);
    EXPECT_FALSE(project_file.contains("FT-1199"));
    EXPECT_FALSE(project_file.contains("FT-1197"));
    EXPECT_TRUE(project_file.contains("FT-1198"));
}

TEST_F(ProjectCommandTest, RetrieveAnotherThenCancelGivesTheRecordBack) {
    open_project_with({"FT-100", "FT-101"});
    set_text(calc_record.tag, "WORKING");
    // The record is compared in its encoded form, so a change in any encoded field is noticed, not
    // just one in the tag.
    const auto before = encode_calc_file(calc_record);
    // "ft-101" in lower case reaches FT-101; another; Esc on the list.
    run({'f', 'p', 'r', 'f', 't', '-', '1', '0', '1', key_enter, 'r', key_down, key_enter, 'c'});
    // Two tags were looked at before the cancel; the record must return to the state before the
    // first of them, not to FT-101.
    EXPECT_EQ(encode_calc_file(calc_record), before);
}

TEST_F(ProjectCommandTest, DeleteRemovesTheTagOnlyAfterYes) {
    open_project_with({"FT-100", "FT-101", "LT-020"});
    run({'f', 'p', 'd', key_down, key_enter});
    EXPECT_TRUE(shows("DELETE FT-101?"));
    restart();
    // The confirmation starts on No, so Enter alone declines; Down before Enter, as in the next
    // run, accepts.
    run({'f', 'p', 'd', key_down, key_enter, key_enter});  // No
    EXPECT_EQ(stored_tags(), (std::vector<std::string>{"FT-100", "FT-101", "LT-020"}));
    run({'p', 'd', key_down, key_enter, key_down, key_enter});  // Yes
    EXPECT_EQ(stored_tags(), (std::vector<std::string>{"FT-100", "LT-020"}));
}

// ---- utilities ----

TEST_F(ProjectCommandTest, ListTagsShowsServiceLineAndCalculated) {
    open_project_with({"FT-100"});
    // Gives the list one tag of each kind: FT-100 was stored without a calculation and must show
    // NO, while this one is sized and must show YES.
    size_gas_tag("FT-101");
    set_text(calc_record.line, "L-7");
    ASSERT_EQ(project_file.store(calc_record), ProjectStatus::ok);
    run({'f', 'p', 'u', 'l'});
    ASSERT_TRUE(shows("PROJECT TAGS"));
    EXPECT_TRUE(shows("FT-100        SERVICE FT-100"));
    const int row = row_of("FT-101");
    ASSERT_GT(row, 0);
    EXPECT_NE(row_text(row).find("L-7"), std::string::npos);
    EXPECT_NE(row_text(row).find("YES"), std::string::npos);
    EXPECT_NE(row_text(row_of("FT-100")).find("NO"), std::string::npos);
}

TEST_F(ProjectCommandTest, BatchCalculatesEveryTagAndWritesTheCheckFile) {
    // The tags are stored uncalculated, so the flags checked below can only have been set by the
    // batch.
    open_project_with({"FT-100", "FT-101"});
    // It ends saying so: the summary line and the check file's name.
    EXPECT_EQ(run_unseen({'f', 'p', 'u', 'b'}, {"2 tags: 2 calculated, 0 not calculated.", "Check file: PLANT1.chk"}),
              std::vector<std::string>{});
    for (const ProjectTagInfo& t : project_file.list()) EXPECT_EQ(t.calculated, 1) << t.tag;
    EXPECT_TRUE(fs::exists("PLANT1.chk"));
    // The progress text is written straight onto row 25; the command has to clear it and redraw to
    // bring the project's name back.
    EXPECT_EQ(row_text(25).find("Calculating"), std::string::npos);
    EXPECT_EQ(row_text(25, 63, 79), " PROJECT: PLANT1 ");
    EXPECT_TRUE(raised_numbers().empty());
}

TEST_F(ProjectCommandTest, BatchRaisesError36WithTheNameWhenTheCheckFileCannotBeWritten) {
    open_project_with({"FT-100"});
    fs::create_directory("PLANT1.chk");  // a directory where the file should go
    run({'f', 'p', 'u', 'b'});
    ASSERT_EQ(raised_numbers(), std::vector<int>{36});
    // The message carries the project's name, not the name of the check file.
    EXPECT_EQ(message_log().front().text, "PLANT1");
    // Saving the results and writing the check file are reported separately, so a failure of the
    // second does not undo the first.
    EXPECT_EQ(project_file.list().front().calculated, 1);  // the results are saved all the same
}

// Row 25 as the terminal would show it each time the screen is presented.
class Row25Recorder final : public Backend {
public:
    explicit Row25Recorder(HeadlessBackend& keys) : keys_(keys) {}
    // Takes the row through row_text() and ignores the memory passed in. A row is added at every
    // present, whether it changed or not.
    void present(const VideoMemory&) override { rows.push_back(row_text(25)); }
    // This and the calls below are passed on to the headless backend, so the scripted keys and its
    // clock work as they do without the recorder.
    int read_key(int timeout_ms) override { return keys_.read_key(timeout_ms); }
    bool key_waiting() override { return keys_.key_waiting(); }
    bool wait_for_key(int ms) override { return keys_.wait_for_key(ms); }
    void tone(int frequency_hz, int duration_ms) override { keys_.tone(frequency_hz, duration_ms); }
    uint64_t now_ms() override { return keys_.now_ms(); }
    std::vector<std::string> rows;

private:
    // Held by reference: the headless backend must outlive the recorder.
    HeadlessBackend& keys_;
};

TEST_F(ProjectCommandTest, BatchShowsItsProgressOnRow25) {
    open_project_with({"FT-100", "FT-101", "FT-102"});
    Row25Recorder recorder(keys);
    set_backend(&recorder);
    run({'f', 'p', 'u', 'b'});
    set_backend(&keys);
    // Rows without the text are left out, and the others are cut to 22 characters, the length of
    // "Calculating tag 1 of 3". That fits only while both numbers have one digit.
    std::vector<std::string> progress;
    for (const std::string& row : recorder.rows)
        if (const auto at = row.find("Calculating tag"); at != std::string::npos)
            progress.push_back(row.substr(at, 22));
    // An exact comparison: a tag presented twice, skipped or out of order would fail.
    EXPECT_EQ(progress, (std::vector<std::string>{"Calculating tag 1 of 3", "Calculating tag 2 of 3",
                                                  "Calculating tag 3 of 3"}));
}

TEST_F(ProjectCommandTest, ReindexOfADamagedProjectRaisesError34) {
    open_project_with({});
    CalcRecord r = calc_record;
    load_natural_gas_orifice(r);
    // Forty records make the file large enough for the overwritten range below; the size is
    // asserted before the bytes are touched.
    for (int i = 0; i < 40; ++i) {
        set_text(r.tag, "FT-" + std::to_string(100 + i));
        ASSERT_EQ(project_file.store(r), ProjectStatus::ok);
    }
    // The file is rewritten behind the database's back, so the project must not be open meanwhile.
    close_open_project();
    // Garbage over the pages behind the first (which holds the schema).
    Bytes bytes = get_file("PLANT1.prj");
    ASSERT_GT(bytes.size(), 5 * 4096u);
    // Overwrites bytes 8192 to 20479 with a pattern that wraps at 256 (0, 7, 14 and so on). The
    // start of the file stays intact, so the open below still succeeds and the damage is left for
    // the reindex to find.
    for (std::size_t i = 2 * 4096; i < 5 * 4096; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    put_file("PLANT1.prj", bytes);
    ASSERT_EQ(project_file.open("PLANT1.prj"), ProjectStatus::ok);
    project_name = "PLANT1";
    run({'f', 'p', 'u', 'r'});
    EXPECT_EQ(raised_numbers(), std::vector<int>{34});
}

TEST_F(ProjectCommandTest, EraseRemovesTheFileOnlyAfterYes) {
    open_project_with({"FT-100"});
    // Erase refuses with error 33 while a project is open.
    close_open_project();
    put_file("PLANT1.prj-journal", Bytes{1, 2, 3});  // left by a crash
    run({'f', 'p', 'e', key_enter, key_enter});      // No
    EXPECT_TRUE(fs::exists("PLANT1.prj"));
    // After Yes the project file goes first and its side files follow, so the journal planted
    // above must disappear as well.
    run({'p', 'e', key_enter, key_down, key_enter});  // Yes
    EXPECT_FALSE(fs::exists("PLANT1.prj"));
    EXPECT_FALSE(fs::exists("PLANT1.prj-journal"));
}

TEST_F(ProjectCommandTest, ReindexAndCompactKeepEveryTag) {
    open_project_with({"FT-100", "FT-101"});
    // Deleting a tag first also checks that neither utility brings it back.
    ASSERT_EQ(project_file.remove("FT-100"), ProjectStatus::ok);
    run({'f', 'p', 'u', 'r'});
    run({'p', 'u', 'c'});
    EXPECT_TRUE(raised_numbers().empty());
    EXPECT_EQ(stored_tags(), std::vector<std::string>{"FT-101"});
}

// ---- import and export ----

// The export asks for the file's name (starting from the project's), asks
// before it replaces a file, and says what it wrote where.
TEST_F(ProjectCommandTest, ExportAsksForTheNameAndSaysWhatItWrote) {
    // Stored in reverse, so that the order of the rows checked below comes from the tags and not
    // from the storing.
    open_project_with({"FT-101", "FT-100"});
    run({'f', 'i', 'e'});
    EXPECT_TRUE(shows("ENTER FILE NAME = PLANT1"));
    restart();
    EXPECT_TRUE(run_showing({'f', 'i', 'e', key_enter}, "2 tags exported to PLANT1.csv."));
    const Bytes csv = get_file("PLANT1.csv");
    const std::string text(csv.begin(), csv.end());
    EXPECT_EQ(text.rfind(csv_header(), 0), 0u);
    // The leading line break ties the match to the start of a row, so the same tag text in another
    // column cannot satisfy it.
    const auto first = text.find("\r\n0,FT-100,");
    const auto second = text.find("\r\n0,FT-101,");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    EXPECT_LT(first, second);

    // Another name, typed over the proposed one.
    restart();
    keys.push_keys({'f', 'i', 'e'});
    keys.push_text("COPY");
    run({key_enter});
    // The typed name replaces the proposed one; had it been appended, the file would be
    // PLANT1COPY.csv.
    EXPECT_EQ(get_file("COPY.csv"), csv);

    put_file("PLANT1.csv", Bytes{'o', 'l', 'd'});
    restart();
    run({'f', 'i', 'e', key_enter});
    EXPECT_TRUE(shows("File exists!"));
    restart();
    // Every frame of the run is searched, so a notice shown only briefly after the cancel would be
    // caught too.
    EXPECT_FALSE(run_showing({'f', 'i', 'e', key_enter, 'c'}, "exported"));
    EXPECT_EQ(get_file("PLANT1.csv"), (Bytes{'o', 'l', 'd'}));
}

TEST_F(ProjectCommandTest, ImportSkipsABadRowWithWarning26AndImportsTheOthers) {
    // Two good rows and one whose maximum flow does not read as a number
    // (with a micro sign, U+00B5 in the file and 0xE6 on the screen).
    CalcRecord r = calc_record;
    load_natural_gas_orifice(r);
    // Marked as calculated before the rows are written, so the zeros expected at the end show that
    // an import does not take the result over as calculated.
    r.calculated = 1;
    std::string text = csv_header();
    for (const char* tag : {"FT-100", "BAD-1", "FT-101"}) {
        set_text(r.tag, tag);
        std::string row = csv_row(r);
        if (std::string_view(tag) == "BAD-1") row.replace(row.find(",500000,"), 8, ",5\xC2\xB5" "0000,");
        text += row;
    }
    const Bytes bytes(text.begin(), text.end());
    put_file("FROMXL.csv", bytes);
    open_project_with({});
    // WARNING #26 names the row and why, then the import says what it did:
    // the counts, the first row skipped and why.
    const std::string reason = "Column flow_max: \"5\xE6" "0000\" is not a number.";
    EXPECT_EQ(run_unseen({'f', 'i', 'i', key_enter},
                         {" WARNING #26 ", "2 tags imported from FROMXL.csv, 1 skipped.",
                          "The first skipped: line 3, tag BAD-1.", reason}),
              std::vector<std::string>{});
    // run_unseen accepts the reason on any row, so one of the two windows would be enough for it;
    // looking at rows 14 and 13 separately requires both.
    for (int row : {14, 13}) {  // the reason in the warning and in the notice
        const VideoMemory* shown = frame_row_showing(last_frames, row, reason);
        EXPECT_NE(shown, nullptr) << row;
    }
    ASSERT_EQ(raised_numbers(), std::vector<int>{26});
    EXPECT_EQ(message_log().front().text, "BAD-1");
    EXPECT_EQ(stored_tags(), (std::vector<std::string>{"FT-100", "FT-101"}));
    for (const ProjectTagInfo& t : project_file.list()) EXPECT_EQ(t.calculated, 0) << t.tag;
}

TEST_F(ProjectCommandTest, ImportOfAFileThatIsNoExportChangesNothing) {
    // The first line is not the header of an export, so the file is refused as a whole with error
    // 17 instead of having its rows skipped one by one.
    put_file("NOTES.csv", Bytes{'a', ',', 'b', '\r', '\n'});
    open_project_with({"FT-100"});
    run({'f', 'i', 'i', key_enter});
    EXPECT_EQ(raised_numbers(), std::vector<int>{17});
    EXPECT_EQ(stored_tags(), std::vector<std::string>{"FT-100"});
}

}  // namespace
