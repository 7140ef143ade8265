#include "shell/script_commands.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <vector>

#include "config/settings.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "record/project_file.h"
#include "shell/script_test_support.h"
#include "shell/sizing_driver.h"
#include "testing/fixtures.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// A failed assertion here returns from this helper only; the calling test is marked failed but
// runs on.
void save(const char* path, const CalcRecord& rec) { ASSERT_EQ(write_calc_file(path, rec), 0); }

TEST(ScriptCommands, CalcPrintsTheCalculatedResultsAsTheScreenShowsThem) {
    ScratchDir dir;
    save("gas.cal", gas_tag("FT-101"));
    const Outcome r = run({"calc", "gas.cal"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The natural-gas tag sizes to a 2.661 in. bore (beta 0.661, C 0.6056).
    for (const char* expected : {"Bore", "2.66", "0.661", "Disch Coef, C", "0.605", "Y1"})
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << " in:\n" << r.out;
}

TEST(ScriptCommands, CalcAsJsonReadsWithAJsonParser) {
    if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    ScratchDir dir;
    save("gas.cal", gas_tag("FT-101"));
    const Outcome r = run({"calc", "gas.cal", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Python opens it.
    std::ofstream("out.json") << r.out;
    std::FILE* p = ::popen(
        "python3 -c 'import json; d = json.load(open(\"out.json\")); "
        "print(d[\"tag\"], d[\"calculated\"], round(d[\"results\"][\"bore\"][\"value\"], 3), "
        "d[\"results\"][\"bore\"][\"unit\"], round(d[\"results\"][\"beta\"], 3))'",
        "r");
    ASSERT_NE(p, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, p), nullptr);
    EXPECT_EQ(::pclose(p), 0);
    // fgets keeps the newline that Python's print adds, and JSON true is printed as True.
    EXPECT_EQ(std::string(line), "FT-101 True 2.661 in. 0.661\n");
}

TEST(ScriptCommands, ExitStatusesAndMessagesOnStandardError) {
    ScratchDir dir;
    CalcRecord missing = gas_tag("FT-102");
    // A viscosity of zero counts as missing data, so the calculation stops with ERROR #3.
    missing.viscosity = 0.0;
    save("missing.cal", missing);
    CalcRecord no_solution = gas_tag("FT-103");
    no_solution.dp_max = 8.0;
    save("nosol.cal", no_solution);
    // This file can be read but its contents are refused, which gives ERROR #17 rather than a DOS
    // error. The export case below uses it again as something that is not a project.
    put_file("short.cal", Bytes(1889, 0));
    // The err member is a fragment to be found in standard error, not the whole text. Status 2
    // marks a usage error found before a file is opened, so a.cal need not exist: --xml is refused
    // while the arguments are still being read.
    struct Case {
        std::vector<const char*> args;
        int status;
        const char* err;
    } cases[] = {
        {{"calc", "missing.cal"}, 1, "ERROR #3: The highlighed data is missing."},
        {{"calc", "nosol.cal"}, 1, "ERROR #1: The data entered will not iterate"},
        {{"calc", "short.cal"}, 1, "ERROR #17: Invalid or corrupted data file."},
        {{"calc", "none.cal"}, 1, "DOS ERROR #"},
        {{"calc"}, 2, "Usage: quorvel calc"},
        {{"calc", "a.cal", "--xml"}, 2, "Usage:"},
        {{"batch"}, 2, "Usage:"},
        {{"batch", "none.prj"}, 1, "DOS ERROR #"},
        {{"export", "short.cal"}, 1, "ERROR #17"},  // not a project
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

TEST(ScriptCommands, BatchExportAndImportThroughProjectFiles) {
    ScratchDir dir;
    {
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
        ASSERT_EQ(project.store(gas_tag("FT-101")), ProjectStatus::ok);
        CalcRecord bad = gas_tag("FT-102");
        bad.viscosity = 0.0;
        ASSERT_EQ(project.store(bad), ProjectStatus::ok);
    }
    // A failed tag does not stop the batch: the other one is still calculated and counted, and
    // status 1 reports that s.failed is not zero.
    const Outcome batch = run({"batch", "JOB.prj"});
    EXPECT_EQ(batch.status, 1);  // one tag failed
    EXPECT_EQ(batch.out, "2 tags: 1 calculated, 1 not calculated.\n");
    EXPECT_TRUE(fs::exists("JOB.chk"));

    const Outcome exported = run({"export", "JOB.prj"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(run({"export", "JOB.prj", "-o", "job.csv"}).status, 0);
    std::stringstream file;
    file << std::ifstream("job.csv", std::ios::binary).rdbuf();
    EXPECT_EQ(file.str(), exported.out);

    // COPY.prj does not exist yet, so this import creates it; the later import into it takes the
    // path that opens an existing project.
    const Outcome imported = run({"import", "COPY.prj", "job.csv"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "2 tags imported, 0 skipped.\n");
    const Outcome again = run({"export", "COPY.prj"});
    // Imported tags are not calculated; otherwise the same tags come back.
    EXPECT_EQ(again.out.size(), exported.out.size());

    // A header that cannot be read imports nothing and leaves no new project behind.
    std::ofstream("foreign.csv") << "tag,colour\r\nFT-1,red\r\n";
    // The project is created before the header is parsed, so the command has to close and remove
    // it again when the column is refused.
    EXPECT_EQ(run({"import", "NEW.prj", "foreign.csv"}).status, 1);
    EXPECT_FALSE(fs::exists("NEW.prj"));

    // One good row and two whose value is not a number: FT-201 is stored, the others are skipped,
    // and the status is 1 although something was imported.
    std::ofstream("bad.csv") << "tag,dp_max [in. WC]\r\nFT-201,100\r\nFT-202,abc\r\nM\u00dcLLER-1,x\r\n";
    const Outcome partial = run({"import", "COPY.prj", "bad.csv"});
    EXPECT_EQ(partial.status, 1);
    EXPECT_NE(partial.err.find("WARNING #26: Error encountered importing  data for tag number FT-202"),
              std::string::npos)
        << partial.err;
    // A tag as the file spells it, not its UTF-8 bytes taken for characters.
    EXPECT_NE(partial.err.find("tag number M\u00dcLLER-1 "), std::string::npos) << partial.err;
    EXPECT_EQ(partial.out, "1 tags imported, 2 skipped.\n");
}

// The sheets as the file destination writes them, on standard output or in
// the named file; a tag without a result is refused as the Print menu does.
TEST(ScriptCommands, PrintWritesTheSheetsAsTheFileDestinationDoes) {
    ScratchDir dir;
    const CalcRecord rec = gas_tag("FT-101");
    save("raw.cal", rec);
    calc_record = rec;
    ASSERT_TRUE(calculate_current_tag().solved());
    save("done.cal", calc_record);

    for (const char* sheet : {"calc", "data", "calibration"}) {
        const Outcome on_stdout = run({"print", sheet, "done.cal"});
        EXPECT_EQ(on_stdout.status, 0) << sheet << on_stdout.err;
        EXPECT_NE(on_stdout.out.find("FT-101"), std::string::npos) << sheet;
        EXPECT_EQ(run({"print", sheet, "done.cal", "-o", "sheet.txt"}).status, 0);
        std::stringstream file;
        file << std::ifstream("sheet.txt", std::ios::binary).rdbuf();
        EXPECT_EQ(file.str(), on_stdout.out) << sheet;
    }
    // The meter's names, which the file does not hold, as the Print menu
    // shows them after the main screen has filled them in.
    const Outcome calc_sheet = run({"print", "calc", "done.cal"});
    EXPECT_NE(calc_sheet.out.find("Meter Type:   ORIFICE PLATE"), std::string::npos) << calc_sheet.out;
    const Outcome refused = run({"print", "calc", "raw.cal"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("ERROR #14"), std::string::npos);
    EXPECT_EQ(run({"print", "memo", "done.cal"}).status, 2);
}

// What a command writes on standard output is its result: when it cannot
// be written (a full disk behind a redirection) the command has failed.
TEST(ScriptCommands, AResultThatCannotBeWrittenIsAFailure) {
    ScratchDir dir;
    save("gas.cal", gas_tag("FT-101"));
    {
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
        ASSERT_EQ(project.store(gas_tag("FT-101")), ProjectStatus::ok);
    }
    calc_record = gas_tag("FT-101");
    ASSERT_TRUE(calculate_current_tag().solved());
    save("done.cal", calc_record);
    const std::vector<const char*> commands[] = {
        {"calc", "gas.cal"},     {"calc", "gas.cal", "--json"},   {"batch", "JOB.prj"},
        {"export", "JOB.prj"},  {"print", "calc", "done.cal"},
    };
    for (auto args : commands) {
        std::FILE* full = std::fopen("/dev/full", "w");
        if (full == nullptr) GTEST_SKIP() << "no /dev/full";
        args.insert(args.begin(), "quorvel");
        std::FILE* err = std::tmpfile();
        const int status = run_script_command(static_cast<int>(args.size()), args.data(), full, err);
        std::fclose(full);
        EXPECT_EQ(status, 1) << args[1] << " " << args[2];
        EXPECT_NE(slurp(err).find("quorvel: cannot write the output"), std::string::npos) << args[1];
    }
}

// A project holding one sized tag.
void make_project(const char* path, const char* tag = "FT-101") {
    ProjectFile project;
    ASSERT_EQ(project.create(path), ProjectStatus::ok);
    ASSERT_EQ(project.store(gas_tag(tag)), ProjectStatus::ok);
}

// Runs SQL on a database by hand, as another program would.
void write_by_hand(const char* path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path, &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A directory deep enough that a file name in it makes an absolute path of
// `length` characters; the path of that file.
std::string path_of_length(std::size_t length) {
    fs::path dir = fs::current_path();
    while (dir.string().size() + 1 + 60 + 20 < length) {
        dir /= std::string(60, 'd');
        fs::create_directory(dir);
    }
    const std::size_t name = length - dir.string().size() - 1;
    return (dir / (std::string(name - 4, 'p') + ".prj")).string();
}

// What a command says when it fails: the file it concerns, and the cause in
// the program's own messages, never a text of its insides and never advice
// to delete a good file.
TEST(ScriptCommands, FailuresNameTheirFileAndTheirCause) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> args;
        int status;
        std::string said;      // on standard error
        std::string not_said;  // nowhere on it
    };
    const Case cases[] = {
        {"a missing calculation file", [] {}, {"calc", "nonexist.cal"}, 1,
         "quorvel: nonexist.cal: DOS ERROR #1: No such file or directory!", "headless"},
        {"a damaged tag left out of an export",
         [] {
             make_project("JOB.prj");
             make_project("TWO.prj", "FT-102");
             write_by_hand("JOB.prj", "PRAGMA ignore_check_constraints = 1;"
                                      "INSERT INTO tags VALUES ('FT-102', '', '', 0, '', zeroblob(10));");
         },
         {"export", "JOB.prj"}, 1, "quorvel: JOB.prj: tag FT-102 is damaged and was left out", ""},
        {"a check file that cannot be written", [] {
             make_project("p.prj");
             fs::create_directory("p.chk");
         },
         {"batch", "p.prj"}, 1, "data check file, \"p.chk.\"  Cannot", "p.chk.chk"},
        {"a directory named as a project", [] { fs::create_directory("dir.prj"); }, {"export", "dir.prj"}, 1,
         "quorvel: dir.prj: ERROR #41: This file is a directory.", "Recommend deleting"},
        {"a link named as a project", [] {
             make_project("real.prj");
             fs::create_symlink("real.prj", "link.prj");
         },
         {"batch", "link.prj"}, 1, "ERROR #41: This file is a symbolic link.", "Recommend deleting"},
        {"a FIFO named as a project", [] { ASSERT_EQ(::mkfifo("fifo.prj", 0600), 0); }, {"export", "fifo.prj"}, 1,
         "ERROR #41: This file is a FIFO (a named pipe).", "Recommend deleting"},
        {"a project of a newer version", [] {
             make_project("new.prj");
             write_by_hand("new.prj", "PRAGMA user_version = 7;");
         },
         {"export", "new.prj"}, 1, "ERROR #41: This file was written by a newer version of Quorvel.",
         "Recommend deleting"},
        {"a project under a path too long for the database", [] {
             make_project("long.prj");
             fs::rename("long.prj", path_of_length(505));
         },
         {"export", ""}, 1, "ERROR #42: The path of the project file is 505 characters long.",
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        c.make();
        std::vector<std::string> args = c.args;
        if (args.size() == 2 && args[1].empty()) args[1] = path_of_length(505);  // the long path itself
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        const Outcome r = run(argv);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << "\nstderr: " << r.err;
        if (!c.not_said.empty()) {
            EXPECT_EQ(r.err.find(c.not_said), std::string::npos) << c.what << "\n" << r.err;
        }
    }
}

// A full disk during a batch: the cause is said, as the DOS ERROR of its
// errno, before "could not be saved".
TEST(ScriptCommands, AFullDiskDuringABatchIsNamedAsTheCause) {
    ScratchDir dir;
    make_project("JOB.prj");
    Outcome r;
    {
        FileSizeLimit full_disk(2048);
        r = run({"batch", "JOB.prj"});
    }
    EXPECT_EQ(r.status, 1);
    const auto cause = r.err.find("quorvel: JOB.prj: DOS ERROR #6: No space left on storage device!");
    const auto cost = r.err.find("quorvel: JOB.prj: the results could not be saved");
    EXPECT_NE(cause, std::string::npos) << r.err;
    EXPECT_NE(cost, std::string::npos) << r.err;
    EXPECT_LT(cause, cost);
}

// Imports into one project that does not exist yet, run at the same time:
// good ones and failing ones (a header that is refused, every row skipped).
// Every good one lands and exits 0; no failing one makes or removes a
// project another holds; the project ends with every good tag.
TEST(ScriptCommands, ConcurrentImportsIntoANewProjectAllLand) {
    constexpr int runs = 50, good = 6;
    const char* failing[] = {"foreign.csv", "bad.csv", "foreign.csv", "bad.csv", "foreign.csv", "bad.csv"};
    for (int run_number = 0; run_number < runs; ++run_number) {
        ScratchDir dir;
        for (int g = 0; g < good; ++g) {
            std::ofstream csv("good" + std::to_string(g) + ".csv", std::ios::binary);
            csv << "tag,dp_max [in. WC]\r\n";
            for (int t = 0; t < 3; ++t) csv << "G" << g << "-" << t << ",100\r\n";
        }
        std::ofstream("foreign.csv", std::ios::binary) << "tag,colour\r\nFT-1,red\r\n";
        std::ofstream("bad.csv", std::ios::binary) << "tag,dp_max [in. WC]\r\nB-1,abc\r\nB-2,0x10\r\n";
        std::vector<std::pair<pid_t, int>> children;  // pid, the exit status expected
        auto start = [&](const std::string& csv, int expected) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                std::FILE* quiet = std::fopen("/dev/null", "w");
                const char* argv[] = {"quorvel", "import", "NEW.prj", csv.c_str()};
                ::_exit(run_script_command(4, argv, quiet, quiet));
            }
            children.emplace_back(pid, expected);
        };
        for (int i = 0; i < good; ++i) {
            start("good" + std::to_string(i) + ".csv", 0);
            start(failing[i], 1);
        }
        for (const auto& [pid, expected] : children) {
            int status = -1;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), expected) << "run " << run_number;
        }
        ProjectFile project;
        ASSERT_EQ(project.open("NEW.prj"), ProjectStatus::ok) << "run " << run_number;
        EXPECT_EQ(project.count(), static_cast<std::size_t>(3 * good)) << "run " << run_number;
        // Nothing of a temporary project is left beside it.
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++entries;
        EXPECT_EQ(entries, good + 2 + 1) << "run " << run_number;  // the CSV files and NEW.prj
    }
}

// A Unix user's output and input: -o to a FIFO or a device is written
// through (the FIFO stays a FIFO), and the CSV of an import may come down a
// pipe.
TEST(ScriptCommands, OutputThroughAFifoOrADeviceAndInputFromAPipe) {
    ScratchDir dir;
    make_project("JOB.prj");
    const Outcome exported = run({"export", "JOB.prj"});
    ASSERT_EQ(exported.status, 0) << exported.err;

    ASSERT_EQ(::mkfifo("out.fifo", 0600), 0);
    const int reader = ::open("out.fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const Outcome to_fifo = run({"export", "JOB.prj", "-o", "out.fifo"});
    EXPECT_EQ(to_fifo.status, 0) << to_fifo.err;
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_EQ(got, exported.out);
    EXPECT_TRUE(fs::is_fifo("out.fifo"));

    EXPECT_EQ(run({"export", "JOB.prj", "-o", "/dev/null"}).status, 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], exported.out.data(), exported.out.size()), static_cast<ssize_t>(exported.out.size()));
    ::close(ends[1]);
    const std::string in = "/dev/fd/" + std::to_string(ends[0]);
    const Outcome imported = run({"import", "PIPED.prj", in.c_str()});
    ::close(ends[0]);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "1 tags imported, 0 skipped.\n");
}

// Bytes this process has read so far (/proc/self/io).
long bytes_read() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// One stored record of 20 MB in place of 1890 bytes: the export leaves the
// tag out as damaged without reading it, and exits 1.
TEST(ScriptCommands, AnOversizedRecordIsLeftOutUnread) {
    ScratchDir dir;
    make_project("JOB.prj", "FT-1");
    {
        ProjectFile project;
        ASSERT_EQ(project.open("JOB.prj"), ProjectStatus::ok);
        ASSERT_EQ(project.store(gas_tag("FT-3")), ProjectStatus::ok);
    }
    write_by_hand("JOB.prj", "PRAGMA ignore_check_constraints = 1;"
                             "INSERT INTO tags VALUES ('FT-2', '', '', 0, '', zeroblob(20000000));");
    const long before = bytes_read();
    const Outcome r = run({"export", "JOB.prj"});
    const long read = bytes_read() - before;
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("tag FT-2 is damaged and was left out"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\r\n0,FT-1,"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n0,FT-3,"), std::string::npos);
    EXPECT_LT(read, 2000000) << "bytes read by the export";
}

// An import that skips every row leaves no new project behind (and nothing
// of a temporary one); one that imports a row makes it.
TEST(ScriptCommands, AnImportOfNoRowMakesNoProject) {
    ScratchDir dir;
    const std::string bad = fixture_path("csv/every_row_bad.csv");
    const Outcome skipped = run({"import", "NEW.prj", bad.c_str()});
    EXPECT_EQ(skipped.status, 1);
    EXPECT_EQ(skipped.out, "0 tags imported, 2 skipped.\n");
    EXPECT_NE(skipped.err.find("every_row_bad.csv: line 2: WARNING #26:"), std::string::npos) << skipped.err;
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    const std::string good = fixture_path("csv/two_tags.csv");
    const Outcome imported = run({"import", "NEW.prj", good.c_str()});
    EXPECT_EQ(imported.status, 0) << imported.err;
    ProjectFile project;
    ASSERT_EQ(project.open("NEW.prj"), ProjectStatus::ok);
    EXPECT_EQ(project.count(), 2u);
}

// Another process holding a project locked (an exclusive transaction)
// while the object lives.
class LockingProcess {
public:
    explicit LockingProcess(const char* path) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3* db = nullptr;
            const bool locked = sqlite3_open(path, &db) == SQLITE_OK &&
                                sqlite3_exec(db, "BEGIN EXCLUSIVE; SELECT count(*) FROM tags;", nullptr, nullptr,
                                             nullptr) == SQLITE_OK;
            (void)!::write(ready[1], locked ? "y" : "n", 1);
            char c;
            (void)!::read(release[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char c = 'n';
        locked_ = ::read(ready[0], &c, 1) == 1 && c == 'y';
        ::close(ready[0]);
    }
    ~LockingProcess() {
        if (release_ >= 0) ::close(release_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool locked() const { return locked_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

// A project that another program holds locked cannot be opened: the command
// says it is in use and by which process, not "permission denied".
TEST(ScriptCommands, ALockedProjectIsSaidToBeInUseByItsHolder) {
    ScratchDir dir;
    {
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
    }
    const LockingProcess other("JOB.prj");
    ASSERT_TRUE(other.locked());
    const Outcome r = run({"export", "JOB.prj"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("quorvel: JOB.prj: ERROR #40: The project file is in use by another program: process " +
                         std::to_string(other.pid()) + " ("),
              std::string::npos)
        << "stderr: " << r.err;
    EXPECT_EQ(r.err.find("permission denied"), std::string::npos) << r.err;
}

}  // namespace
