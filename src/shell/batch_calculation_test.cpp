#include "shell/batch_calculation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class BatchTest : public HeadlessTest {
protected:
    ScratchDir dir;
    ProjectFile project;

    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
    }

    void add_tag(const char* tag, const char* service, const std::function<void(CalcRecord&)>& change) {
        CalcRecord rec{};
        apply_new_defaults(rec);
        load_natural_gas_orifice(rec);
        set_text(rec.tag, tag);
        set_text(rec.service, service);
        change(rec);
        ASSERT_EQ(project.store(rec), ProjectStatus::ok);
    }

    CalcRecord stored(const char* tag) {
        CalcFileBytes bytes{};
        EXPECT_EQ(project.load(tag, bytes), ProjectStatus::ok);
        CalcRecord rec{};
        EXPECT_EQ(decode_calc_file(bytes, rec), CalcFileStatus::ok);
        return rec;
    }
};

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

fs::path golden_dir() { return fs::path(QUORVEL_SOURCE_DATA_DIR).parent_path() / "tests" / "golden"; }

// Four tags: one that sizes cleanly, one with a warning (a bore beyond the
// beta limit of its plate at half the differential), one whose differential
// is too small for any bore (no solution), one without a viscosity that the
// input check refuses.  The check file lists each with its messages, in tag
// order.
TEST_F(BatchTest, CheckFileListsEveryTagWithItsMessages) {
    add_tag("FT-103", "Flare header", [](CalcRecord& r) { r.viscosity = 0.0; });
    add_tag("FT-101", "Fuel gas to boiler 1", [](CalcRecord&) {});
    add_tag("FT-102", "Fuel gas to heater", [](CalcRecord& r) { r.dp_max = 8.0; });
    add_tag("FT-104", "Fuel gas to flare pilot", [](CalcRecord& r) { r.dp_max = 50.0; });
    const CalcRecord before = calc_record;
    std::vector<std::pair<int, int>> steps;
    const BatchSummary s = batch_calculate(project, [&](int i, int n) { steps.emplace_back(i, n); });

    EXPECT_EQ(s.tags, 4);
    EXPECT_EQ(s.calculated, 2);
    EXPECT_EQ(s.failed, 2);
    EXPECT_EQ(s.saved, ProjectStatus::ok);
    EXPECT_EQ(s.check_error, 0);
    EXPECT_EQ(s.check_path, "JOB.chk");
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(encode_calc_file(calc_record), encode_calc_file(before));  // the current record given back
    EXPECT_EQ(video.cells, screen_cells());

    EXPECT_EQ(stored("FT-101").calculated, 1);
    EXPECT_GT(stored("FT-101").bore, 0.0);
    EXPECT_EQ(stored("FT-103").calculated, 0);

    const std::string got = read_text("JOB.chk");
    const fs::path golden = golden_dir() / "batch_check.chk";
    if (std::getenv("QUORVEL_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << got;
    EXPECT_EQ(got, read_text(golden)) << "check file as written:\n" << got;
}

// A tag whose stored blocks hold codes the program cannot use (written by
// another tool) is reported and left as it is; the others are calculated.
TEST_F(BatchTest, DamagedTagIsReportedAndLeftAlone) {
    add_tag("FT-101", "Fuel gas", [](CalcRecord&) {});
    add_tag("FT-102", "Damaged", [](CalcRecord&) {});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("JOB.prj", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE tags SET record = zeroblob(1890) WHERE tag = 'FT-102'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const BatchSummary s = batch_calculate(project);
    EXPECT_EQ(s.calculated, 1);
    EXPECT_EQ(s.failed, 1);
    const std::string check = read_text("JOB.chk");
    EXPECT_NE(check.find("TAG FT-102  Damaged\n    ERROR #17: Invalid or corrupted data file."), std::string::npos)
        << check;
    CalcFileBytes bytes{};
    ASSERT_EQ(project.load("FT-102", bytes), ProjectStatus::ok);
    EXPECT_EQ(bytes, CalcFileBytes{});
}

TEST_F(BatchTest, UnwritableCheckFileIsReportedAndTheResultsStillLand) {
    add_tag("FT-101", "Fuel gas", [](CalcRecord&) {});
    fs::create_directory("JOB.chk");  // a directory where the check file would go
    const BatchSummary s = batch_calculate(project);
    EXPECT_NE(s.check_error, 0);
    EXPECT_EQ(stored("FT-101").calculated, 1);
}

// The check file is NAME.chk only for a NAME.prj: a project file with any
// other name keeps its whole name, so the check file never lands on the
// project itself.
TEST(CheckFilePath, NeverTheProjectFileItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"JOB.prj", "JOB.chk"},          {"data/Plant.PRJ", "data/Plant.chk"}, {"/JOB.prj", "/JOB.chk"},
        {"JOB.chk", "JOB.chk.chk"},      {"data/JOB.CHK", "data/JOB.CHK.chk"},  {"JOB", "JOB.chk"},
        {"JOB.db", "JOB.db.chk"},
    };
    for (const auto& [project, check] : cases) EXPECT_EQ(check_file_path(project), check) << project;
}

TEST_F(BatchTest, AProjectNamedLikeACheckFileSurvivesItsBatch) {
    add_tag("FT-101", "Fuel gas", [](CalcRecord&) {});
    project.close();
    fs::rename("JOB.prj", "JOB.chk");
    ASSERT_EQ(project.open("JOB.chk"), ProjectStatus::ok);
    const BatchSummary s = batch_calculate(project);
    EXPECT_EQ(s.check_error, 0);
    project.close();
    ASSERT_EQ(project.open("JOB.chk"), ProjectStatus::ok);
    EXPECT_EQ(stored("FT-101").calculated, 1);
}

}  // namespace

namespace {

// A row whose key is not the tag inside its record (written by another
// program): its result goes back into that row, not into a second one.
TEST_F(BatchTest, AResultGoesBackIntoTheRowItWasReadFrom) {
    add_tag("FT-101", "Fuel gas", [](CalcRecord&) {});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("JOB.prj", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE tags SET tag = 'FT-OLD' WHERE tag = 'FT-101'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const BatchSummary s = batch_calculate(project);
    EXPECT_EQ(s.calculated, 1);
    const std::vector<ProjectTagInfo> rows = project.list();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tag, "FT-OLD");
    EXPECT_EQ(rows[0].calculated, 1);
    EXPECT_EQ(stored("FT-OLD").calculated, 1);
}

}  // namespace
