#include "shell/script_commands.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "config/settings.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "record/project_file.h"
#include "shell/script_test_support.h"
#include "shell/sizing_driver.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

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
    EXPECT_EQ(std::string(line), "FT-101 True 2.661 in. 0.661\n");
}

TEST(ScriptCommands, ExitStatusesAndMessagesOnStandardError) {
    ScratchDir dir;
    CalcRecord missing = gas_tag("FT-102");
    missing.viscosity = 0.0;
    save("missing.cal", missing);
    CalcRecord no_solution = gas_tag("FT-103");
    no_solution.dp_max = 8.0;
    save("nosol.cal", no_solution);
    put_file("short.cal", Bytes(1889, 0));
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

    const Outcome imported = run({"import", "COPY.prj", "job.csv"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "2 tags imported, 0 skipped.\n");
    const Outcome again = run({"export", "COPY.prj"});
    // Imported tags are not calculated; otherwise the same tags come back.
    EXPECT_EQ(again.out.size(), exported.out.size());

    // A header that cannot be read imports nothing and leaves no new project behind.
    std::ofstream("foreign.csv") << "tag,colour\r\nFT-1,red\r\n";
    EXPECT_EQ(run({"import", "NEW.prj", "foreign.csv"}).status, 1);
    EXPECT_FALSE(fs::exists("NEW.prj"));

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

// A project that another program holds locked cannot be opened: the command
// fails with a message, as the menu shows one, not silently.
TEST(ScriptCommands, ALockedProjectFailsWithAMessage) {
    ScratchDir dir;
    {
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("JOB.prj", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; SELECT count(*) FROM tags;", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome r = run({"export", "JOB.prj"});
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("DOS ERROR #"), std::string::npos) << "stderr: " << r.err;
}

}  // namespace
