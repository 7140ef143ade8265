#include "record/project_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "record/fixed_text.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// The sample is loaded first and then overwritten, so two records differ only through tag and
// flow. Equal arguments must give equal bytes, because the tests rebuild their expected blobs
// here.
CalcRecord tag_record(const std::string& tag, double flow) {
    CalcRecord rec{};
    load_natural_gas_orifice(rec);
    set_text(rec.tag, tag);
    set_text(rec.service, "Fuel gas " + tag);
    set_text(rec.line, "L-" + tag);
    rec.flow_max = flow;
    rec.calculated = 1;
    return rec;
}

CalcFileBytes file_bytes(const CalcRecord& rec) { return encode_calc_file(rec); }

// Zero padding makes byte order match number order: FT-0009 sorts before FT-0010, whereas FT-9
// would come after FT-10.
std::string tag_name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "FT-%04d", i);
    return name;
}

TEST(ProjectFile, ManyTagsSavedListedRetrievedAndDeleted) {
    ScratchDir dir;
    ProjectFile project;
    ASSERT_EQ(project.create(project_path(dir.path().string(), "JOB")), ProjectStatus::ok);
    // Saved in reverse so the list's order is the file's own, not the saving order.
    const auto stored = project.in_transaction([&] {
        for (int i = 200; i >= 1; --i)
            if (project.store(tag_record(tag_name(i), 1000.0 * i)) != ProjectStatus::ok) return false;
        // true commits the 200 rows together; a failed store returns false and rolls them all
        // back.
        return true;
    });
    ASSERT_EQ(stored, ProjectStatus::ok);
    project.close();

    ASSERT_EQ(project.open((dir.path() / "JOB.prj").string()), ProjectStatus::ok);
    const auto tags = project.list();
    ASSERT_EQ(tags.size(), 200u);
    for (int i = 1; i <= 200; ++i) {
        // Row 0 must be FT-0001, the tag saved last.
        EXPECT_EQ(tags[i - 1].tag, tag_name(i));
        EXPECT_EQ(tags[i - 1].service, "Fuel gas " + tag_name(i));
        EXPECT_EQ(tags[i - 1].line, "L-" + tag_name(i));
        EXPECT_EQ(tags[i - 1].calculated, 1);
        // The saved time has a fixed width: 10 characters of date, a space and 8 of time make 19.
        EXPECT_EQ(tags[i - 1].saved_at.size(), 19u);
    }
    CalcFileBytes bytes{};
    ASSERT_EQ(project.load("FT-0137", bytes), ProjectStatus::ok);
    // Tag 137 was saved with 1000.0 * 137 = 137000.0.
    EXPECT_EQ(bytes, file_bytes(tag_record("FT-0137", 137000.0)));

    // Saving a tag again replaces its row.
    ASSERT_EQ(project.store(tag_record("FT-0137", 5.0)), ProjectStatus::ok);
    ASSERT_EQ(project.load("FT-0137", bytes), ProjectStatus::ok);
    EXPECT_EQ(bytes, file_bytes(tag_record("FT-0137", 5.0)));
    // Still 200, which shows that the second save did not add a row.
    EXPECT_EQ(project.count(), 200u);

    EXPECT_EQ(project.remove("FT-0137"), ProjectStatus::ok);
    EXPECT_EQ(project.remove("FT-0137"), ProjectStatus::not_found);
    EXPECT_FALSE(project.contains("FT-0137"));
    EXPECT_EQ(project.load("FT-0137", bytes), ProjectStatus::not_found);
    EXPECT_EQ(project.count(), 199u);
    EXPECT_EQ(project.check_and_reindex(), ProjectStatus::ok);
    EXPECT_EQ(project.compact(), ProjectStatus::ok);
    EXPECT_EQ(project.count(), 199u);
}

TEST(ProjectFile, ANewProjectHasTheUsersFileMode) {
    ScratchDir dir;
    // With this mask the expected mode is 0666 & ~022 = 0644. The 0600 that mkstemp gives would
    // fail the check below.
    const mode_t old = ::umask(022);
    ProjectFile project;
    ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
    ::umask(old);
    EXPECT_EQ(fs::status("JOB.prj").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(ProjectFile, CreateRefusesAnExistingName) {
    ScratchDir dir;
    // Three arbitrary bytes are enough: create refuses any existing name without looking at the
    // content, and the bytes must come through unchanged.
    put_file("JOB.prj", Bytes{1, 2, 3});
    ProjectFile project;
    EXPECT_EQ(project.create("JOB.prj"), ProjectStatus::exists);
    EXPECT_EQ(get_file("JOB.prj"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(project.is_open());
}

// Writes an SQLite database by hand with the given PRAGMAs and table.
void make_database(const char* path, const std::string& sql) {
    // sqlite3_open creates a missing file but adds to an existing one, which the trigger test uses
    // to extend a finished project. A failed ASSERT leaves only this helper, not the calling test.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path, &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(ProjectFile, ForeignOrDamagedFilesAreRefusedAndLeftAlone) {
    const std::string ours =
        "CREATE TABLE tags (tag TEXT PRIMARY KEY, service TEXT, line TEXT, calculated INTEGER,"
        " saved_at TEXT, record BLOB);";
    const std::string our_mark = "PRAGMA application_id = 1364350544; PRAGMA user_version = 1;";
    struct Case {
        const char* what;
        std::function<void()> make;
        ProjectStatus expected;
        const char* refusal;  // what the file is said to be
    };
    const Case cases[] = {
        {"text file", [] { put_file("x.prj", Bytes(3000, 'A')); }, ProjectStatus::not_a_project, ""},
        {"empty file", [] { put_file("x.prj", Bytes{}); }, ProjectStatus::not_a_project, ""},
        {"another program's database", [&] { make_database("x.prj", "CREATE TABLE t (a); PRAGMA user_version = 1;"); },
         ProjectStatus::not_a_project, ""},
        {"our mark without the table",
         [&] { make_database("x.prj", our_mark + "CREATE TABLE t (a);"); },
         ProjectStatus::not_a_project, ""},
        // The right columns without a key on the tag: every save would fail.
        {"a tags table without a key",
         [&] {
             make_database("x.prj", our_mark + "CREATE TABLE tags (tag TEXT, service TEXT, line TEXT,"
                                               " calculated INTEGER, saved_at TEXT, record BLOB);");
         },
         ProjectStatus::not_a_project, ""},
        {"a newer version",
         [&] { make_database("x.prj", ours + "PRAGMA application_id = 1364350544; PRAGMA user_version = 2;"); },
         ProjectStatus::newer_version, "was written by a newer version of Quorvel"},
        {"a directory", [] { fs::create_directory("x.prj"); }, ProjectStatus::not_regular, "is a directory"},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("x.prj", 0600), 0); }, ProjectStatus::not_regular,
         "is a FIFO (a named pipe)"},
        {"a symbolic link", [] {
             ProjectFile real;
             ASSERT_EQ(real.create("real.prj"), ProjectStatus::ok);
             fs::create_symlink("real.prj", "x.prj");
         }, ProjectStatus::not_regular, "is a symbolic link"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        c.make();
        const bool regular = fs::is_regular_file(fs::symlink_status("x.prj"));
        const Bytes before = regular ? get_file("x.prj") : Bytes{};
        ProjectFile project;
        EXPECT_EQ(project.open("x.prj"), c.expected) << c.what;
        EXPECT_EQ(project.refusal(), c.refusal) << c.what;
        EXPECT_FALSE(project.is_open()) << c.what;
        if (regular) {
            EXPECT_EQ(get_file("x.prj"), before) << c.what;
        }
    }
    ScratchDir dir;
    ProjectFile project;
    EXPECT_EQ(project.open("missing.prj"), ProjectStatus::not_found);
}

// Once linked under its name a new project is there with every tag it holds:
// publish says so, even when the project could not be opened again at once
// (another connection holds it locked), and leaves no temporary name.
TEST(ProjectFile, APublishedProjectIsMadeWhateverAReopenWouldSay) {
    ScratchDir dir;
    ProjectFile project;
    ASSERT_EQ(project.create_unpublished("NEW.prj"), ProjectStatus::ok);
    ASSERT_EQ(project.store(tag_record("FT-1", 10.0)), ProjectStatus::ok);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(project.path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(project.publish(), ProjectStatus::ok);
    EXPECT_FALSE(project.is_open());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(project.open("NEW.prj"), ProjectStatus::ok);
    EXPECT_TRUE(project.contains("FT-1"));
    project.close();
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "only NEW.prj";
}

// A project file comes from outside: a trigger it carries does not run when
// the program saves a tag.
TEST(ProjectFile, TriggersOfAForeignFileNeverRun) {
    ScratchDir dir;
    {
        ProjectFile made;
        ASSERT_EQ(made.create("JOB.prj"), ProjectStatus::ok);
    }
    // The file is a genuine project with an extra table and trigger, so open still accepts it: the
    // schema check covers mark, version and the tags columns only.
    make_database("JOB.prj",
                  "CREATE TABLE loot (x); CREATE TRIGGER t AFTER INSERT ON tags BEGIN INSERT INTO loot VALUES (1); END;");
    ProjectFile project;
    ASSERT_EQ(project.open("JOB.prj"), ProjectStatus::ok);
    CalcRecord rec{};
    set_text(rec.tag, "FT-1");
    project.store(rec);
    project.close();
    // Counts over a separate plain connection, independent of the settings ProjectFile applies to
    // its own.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("JOB.prj", &db), SQLITE_OK);
    // Starts at -1 so that a query that never delivers a row cannot pass for a count of 0.
    int rows = -1;
    sqlite3_exec(
        db, "SELECT count(*) FROM loot",
        [](void* n, int, char** v, char**) {
            *static_cast<int*>(n) = std::atoi(v[0]);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rows, 0);
}

// A child rewrites every tag of the project in one transaction per round,
// each round with its own flow; it is killed at a random moment.  Whatever
// the moment, the project opens, passes the integrity check, and every tag
// holds the same round: no transaction lands half-way.
TEST(ProjectFile, KillDuringABatchSaveKeepsEveryTagWhole) {
    ScratchDir dir;
    constexpr int kTags = 40;
    {
        // This project is closed before the first fork, as an SQLite connection must not be
        // carried into a child. Flow 0.0 is the starting round, which remains if the first child
        // dies before it commits.
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
        for (int i = 0; i < kTags; ++i) ASSERT_EQ(project.store(tag_record(tag_name(i), 0.0)), ProjectStatus::ok);
    }
    // A fixed seed repeats the same series of delays, 2000 to 21999 microseconds, though
    // scheduling still moves the exact moment of the kill.
    std::srand(12345);
    for (int run = 0; run < 30; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not fall back into the test framework: it loops until killed or leaves
        // through _exit, which skips the exit handlers inherited from the parent.
        if (child == 0) {
            ProjectFile project;
            if (project.open("JOB.prj") != ProjectStatus::ok) ::_exit(2);
            for (int round = 1;; ++round) {
                project.in_transaction([&] {
                    for (int i = 0; i < kTags; ++i)
                        if (project.store(tag_record(tag_name(i), round)) != ProjectStatus::ok) return false;
                    return true;
                });
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + std::rand() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Shows that the child was still running when the signal came. A failed open would have
        // ended it with exit code 2 and is caught here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;

        ProjectFile project;
        // If the kill left a journal behind, SQLite rolls the unfinished transaction back when the
        // database is first read, here within open.
        ASSERT_EQ(project.open("JOB.prj"), ProjectStatus::ok) << "run " << run;
        ASSERT_EQ(project.check_and_reindex(), ProjectStatus::ok) << "run " << run;
        ASSERT_EQ(project.count(), static_cast<std::size_t>(kTags));
        double round = -1;
        for (int i = 0; i < kTags; ++i) {
            CalcFileBytes bytes{};
            ASSERT_EQ(project.load(tag_name(i), bytes), ProjectStatus::ok);
            CalcRecord rec{};
            decode_block_a(rec, bytes.data());
            // The parent cannot know how many rounds were committed, so it takes the flow of tag 0
            // and holds the other tags to it. Block A comes first in the bytes, so decoding it
            // alone yields flow_max.
            if (i == 0) round = rec.flow_max;
            // Comparing the whole blob catches a torn record as well as a tag left over from
            // another round.
            EXPECT_EQ(bytes, file_bytes(tag_record(tag_name(i), round))) << "run " << run << " tag " << i;
        }
    }
}

}  // namespace

namespace {

// A file in a directory deep enough that its absolute path has `length`
// characters.
std::string path_of_length(std::size_t length) {
    fs::path dir = fs::current_path();
    while (dir.string().size() + 1 + 60 + 20 < length) {
        dir /= std::string(60, 'd');
        fs::create_directory(dir);
    }
    return (dir / std::string(length - dir.string().size() - 1, 'p')).string();
}

// The database opens paths of at most 504 characters (a new project needs
// 8 more for its temporary name): longer ones are said to be too long, not
// "not found".
TEST(ProjectFile, APathTooLongForTheDatabaseIsSaidToBe) {
    ScratchDir dir;
    ProjectFile project;
    EXPECT_EQ(project.create(path_of_length(497)), ProjectStatus::path_too_long);
    EXPECT_EQ(project.path_length(), 497);
    EXPECT_EQ(project.path_room(), 496);
    ASSERT_EQ(project.create(path_of_length(496)), ProjectStatus::ok);
    project.close();
    fs::rename(path_of_length(496), path_of_length(504));
    EXPECT_EQ(project.open(path_of_length(504)), ProjectStatus::ok);
    project.close();
    fs::rename(path_of_length(504), path_of_length(505));
    EXPECT_EQ(project.open(path_of_length(505)), ProjectStatus::path_too_long);
    EXPECT_EQ(project.path_length(), 505);
    EXPECT_EQ(project.path_room(), 504);
}

// A new project's temporary file stays unknown until it is published, and
// goes when it is closed unpublished: nothing is left behind.
TEST(ProjectFile, AnUnpublishedProjectLeavesNothingBehind) {
    ScratchDir dir;
    ProjectFile project;
    ASSERT_EQ(project.create_unpublished("NEW.prj"), ProjectStatus::ok);
    EXPECT_FALSE(fs::exists("NEW.prj"));
    project.close();
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    // Published while another made the name meanwhile: that file stays.
    ASSERT_EQ(project.create_unpublished("NEW.prj"), ProjectStatus::ok);
    put_file("NEW.prj", Bytes{'o', 't', 'h', 'e', 'r'});
    EXPECT_EQ(project.publish(), ProjectStatus::exists);
    EXPECT_TRUE(project.is_open());
    project.close();
    EXPECT_EQ(get_file("NEW.prj"), (Bytes{'o', 't', 'h', 'e', 'r'}));
    fs::remove("NEW.prj");
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

}  // namespace
