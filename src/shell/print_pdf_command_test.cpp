// The sheets as PDF and the calibration curve as SVG through the commands
// for scripts, read back as a viewer reads them (poppler-utils).
#include "shell/print_pdf_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config/options_file.h"
#include "messages/message_collector.h"
#include "record/calc_file.h"
#include "record/project_file.h"
#include "reports/calibration_curve.h"
#include "reports/pdf_library.h"
#include "shell/script_test_support.h"
#include "shell/sizing_driver.h"
#include "testing/pdf_tools.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

// The sample tag calculated, as a file.
CalcRecord calculated(const char* tag) {
    calc_record = gas_tag(tag);
    EXPECT_TRUE(calculate_current_tag().solved());
    return calc_record;
}

void save(const fs::path& path, const CalcRecord& rec) { ASSERT_EQ(write_calc_file(path.string(), rec), 0); }

class PrintPdfCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pdf_support(), PdfSupport::ready) << "PDF output needs libcairo2 and fonts-dejavu-core";
        reload_options();
        ::unsetenv("SOURCE_DATE_EPOCH");
        save("done.cal", calculated("FT-101"));
    }
    void TearDown() override {
        ::unsetenv("SOURCE_DATE_EPOCH");
        reload_options();
    }
    ScratchDir dir_;
};

TEST_F(PrintPdfCommand, EachSheetIsAOnePageDocumentWithTheSameBytesEveryTime) {
    for (const char* sheet : {"calc", "data", "calibration"}) {
        SCOPED_TRACE(sheet);
        const Outcome first = run({"print", sheet, "done.cal", "--pdf", "-o", "a.pdf"});
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.err, "");
        const Outcome on_stdout = run({"print", sheet, "done.cal", "--pdf"});
        EXPECT_EQ(on_stdout.status, 0);
        EXPECT_TRUE(on_stdout.out == file_text("a.pdf")) << "the same document on standard output";
        EXPECT_EQ(on_stdout.out.substr(0, 5), "%PDF-");
        const PdfInfo info = pdf_info("a.pdf");
        EXPECT_EQ(info.pages, 1);
        EXPECT_EQ(info.page_size, "612 x 792 pts (letter)");
        EXPECT_EQ(info.creator, "Quorvel 1.14");
        EXPECT_EQ(info.creation_date, "") << "no time of the run in the document";
        const std::string text = pdf_layout_text("a.pdf");
        EXPECT_NE(text.find("page 1 of 1"), std::string::npos);
        EXPECT_NE(text.find("Quorvel 1.14"), std::string::npos);
        EXPECT_EQ(pdf_outline("a.pdf"), std::vector<std::string>{"FT-101"});
    }
    EXPECT_EQ(pdf_info("a.pdf").title, "FT-101 \u2014 Calibration sheet");
    EXPECT_NE(pdf_layout_text("a.pdf").find("FT-101 \u2014 Calibration sheet"), std::string::npos) << "the footer";
}

TEST_F(PrintPdfCommand, TheDateFromSourceDateEpochAndTheA4Option) {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);  // 2023-11-14 22:13:20 UTC
    ASSERT_EQ(run({"print", "calc", "done.cal", "--pdf", "-o", "dated.pdf"}).status, 0);
    EXPECT_EQ(pdf_info("dated.pdf").creation_date, "Tue Nov 14 22:13:20 2023 UTC");
    ::setenv("SOURCE_DATE_EPOCH", "yesterday", 1);  // not a number: no date
    ASSERT_EQ(run({"print", "calc", "done.cal", "--pdf", "-o", "undated.pdf"}).status, 0);
    EXPECT_EQ(pdf_info("undated.pdf").creation_date, "");

    std::ofstream("quorvel.opt") << "pdf_paper = A4\n";
    reload_options();
    ASSERT_EQ(run({"print", "data", "done.cal", "--pdf", "-o", "a4.pdf"}).status, 0);
    EXPECT_EQ(pdf_info("a4.pdf").page_size, "595.276 x 841.89 pts (A4)");
}

// A project's sheets in one document: every calculated tag in tag order with
// its bookmark; the others named on standard error, and the status is 1.
TEST_F(PrintPdfCommand, AProjectIsOneDocumentWithABookmarkPerCalculatedTag) {
    const CalcRecord done = calculated("X");
    std::vector<std::string> expected;
    {
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
        ASSERT_EQ(project.in_transaction([&] {
            // Stored out of order: the document follows the tags.
            for (int i = 120; i >= 1; --i) {
                CalcRecord rec = done;
                char tag[16];
                std::snprintf(tag, sizeof tag, "FE-%03d", i);
                set_text(rec.tag, tag);
                if (project.store(rec) != ProjectStatus::ok) return false;
            }
            return project.store(gas_tag("FE-050A")) == ProjectStatus::ok &&
                   project.store(gas_tag("AA-1")) == ProjectStatus::ok;
        }), ProjectStatus::ok);
    }
    for (int i = 1; i <= 120; ++i) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "FE-%03d", i);
        expected.push_back(tag);
    }
    const Outcome r = run({"print", "data", "JOB.prj", "--pdf", "-o", "job.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "quorvel: JOB.prj: tag AA-1 is not calculated and was left out\n"
              "quorvel: JOB.prj: tag FE-050A is not calculated and was left out\n");
    EXPECT_EQ(pdf_outline("job.pdf"), expected);
    const PdfInfo info = pdf_info("job.pdf");
    EXPECT_EQ(info.pages, 120);
    EXPECT_EQ(info.title, "JOB \u2014 Data sheets");
    const std::string text = pdf_layout_text("job.pdf");
    EXPECT_NE(text.find("FE-120 \u2014 Data sheet"), std::string::npos);
    EXPECT_NE(text.find("page 120 of 120"), std::string::npos);

    // Two runs, the same bytes.
    ASSERT_EQ(run({"print", "data", "JOB.prj", "--pdf", "-o", "again.pdf"}).status, 1);
    EXPECT_TRUE(file_text("job.pdf") == file_text("again.pdf"));
}

// A project the database cannot read to its end (a page of its tags
// overwritten) gives no document, and says so: a shortened one would pass
// for the whole project.  A damaged tag is named with its project.
TEST_F(PrintPdfCommand, AProjectReadOnlyInPartGivesNoDocument) {
    const CalcRecord done = calculated("X");
    constexpr int tags = 40;
    {
        ProjectFile project;
        ASSERT_EQ(project.create("JOB.prj"), ProjectStatus::ok);
        ASSERT_EQ(project.in_transaction([&] {
            for (int i = 1; i <= tags; ++i) {
                CalcRecord rec = done;
                set_text(rec.tag, "FE-" + std::to_string(100 + i));
                if (project.store(rec) != ProjectStatus::ok) return false;
            }
            return true;
        }), ProjectStatus::ok);
    }
    const Outcome whole = run({"print", "data", "JOB.prj", "--pdf", "-o", "whole.pdf"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(pdf_info("whole.pdf").pages, tags);

    // The last page of the file holds tags of the table: zeros over it.
    const auto size = fs::file_size("JOB.prj");
    constexpr std::uintmax_t page = 8192;
    ASSERT_GT(size, 4 * page);
    {
        std::fstream f("JOB.prj", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size - page));
        const std::string zeros(page, '\0');
        f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    const Outcome r = run({"print", "data", "JOB.prj", "--pdf", "-o", "part.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("quorvel: JOB.prj: ERROR #17: Invalid or corrupted data file."), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists("part.pdf"));
}

TEST_F(PrintPdfCommand, FailuresLeaveTheOldFileWholeAndSayWhy) {
    std::ofstream("old.pdf") << "old document";
    {
        FileSizeLimit full(2000);  // the disk fills up part way
        const Outcome r = run({"print", "calc", "done.cal", "--pdf", "-o", "old.pdf"});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("DOS ERROR #6: No space left on storage device!"), std::string::npos) << r.err;
    }
    EXPECT_EQ(file_text("old.pdf"), "old document");

    save("raw.cal", gas_tag("FT-102"));
    const Outcome refused = run({"print", "calc", "raw.cal", "--pdf", "-o", "new.pdf"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("ERROR #14"), std::string::npos);
    EXPECT_FALSE(fs::exists("new.pdf"));

    const Outcome missing = run({"print", "data", "none.prj", "--pdf", "-o", "new.pdf"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("DOS ERROR #1"), std::string::npos) << missing.err;

    for (auto args : std::vector<std::vector<const char*>>{{"print", "calc", "done.cal", "--svg"},
                                                           {"print", "calc", "done.cal", "--pdf", "--svg"},
                                                           {"print", "calibration", "JOB.prj", "--svg"},
                                                           {"print", "memo", "done.cal", "--pdf"}})
        EXPECT_EQ(run(args).status, 2) << args[1] << " " << args[3];
}

TEST(PdfSupport, AMissingLibraryOrFontIsToldApart) {
    EXPECT_EQ(probe_pdf_support("libcairo.so.2", "libfontconfig.so.1", "DejaVu Sans Mono"), PdfSupport::ready);
    EXPECT_EQ(probe_pdf_support("libcairo-none.so.2", "libfontconfig.so.1", "DejaVu Sans Mono"), PdfSupport::no_cairo);
    EXPECT_EQ(probe_pdf_support("libcairo.so.2", "libfontconfig-none.so.1", "DejaVu Sans Mono"), PdfSupport::no_cairo);
    // A family that is not installed gets fontconfig's proportional fallback.
    EXPECT_EQ(probe_pdf_support("libcairo.so.2", "libfontconfig.so.1", "No Such Typeface"), PdfSupport::no_font);
}

// ---- the calibration curve as SVG ----

struct Point {
    double x, y;
};

// The points of every path stroked in the colour (cairo writes
// "stroke:rgb(R%,G%,B%)" and absolute M/L/C commands in points).
std::vector<std::vector<Point>> stroked_paths(const std::string& svg, const double (&rgb)[3]) {
    char colour[64];
    std::snprintf(colour, sizeof colour, "stroke:rgb(%g%%,%g%%,%g%%)", rgb[0] * 100, rgb[1] * 100, rgb[2] * 100);
    std::vector<std::vector<Point>> paths;
    const std::regex path_element("<path[^>]*>");
    const std::regex d_attribute(" d=\"([^\"]*)\"");
    const std::regex number("-?[0-9]+(\\.[0-9]+)?(e-?[0-9]+)?");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path_element); it != std::sregex_iterator(); ++it) {
        const std::string element = it->str();
        std::smatch d;
        if (element.find(colour) == std::string::npos || !std::regex_search(element, d, d_attribute)) continue;
        const std::string data = d[1].str();
        std::vector<double> values;
        for (auto n = std::sregex_iterator(data.begin(), data.end(), number); n != std::sregex_iterator(); ++n)
            values.push_back(std::stod(n->str()));
        std::vector<Point> points;
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) points.push_back({values[i], values[i + 1]});
        paths.push_back(points);
    }
    return paths;
}

// The square-root curve read from the SVG on the scales of its plot frame
// passes through 25 % of the differential at 50 % of the flow, and ends at
// 100 % of both.
TEST_F(PrintPdfCommand, TheSvgCurveFollowsTheSquareRootLawOnItsScales) {
    const Outcome r = run({"print", "calibration", "done.cal", "--svg", "-o", "curve.svg"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = file_text("curve.svg");
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);

    // The frame: the stroked rectangle that spans the most.
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const auto& p : stroked_paths(svg, frame_rgb)) {
        if (p.size() < 4) continue;
        const auto [min_x, max_x] = std::minmax_element(p.begin(), p.end(), [](Point a, Point b) { return a.x < b.x; });
        const auto [min_y, max_y] = std::minmax_element(p.begin(), p.end(), [](Point a, Point b) { return a.y < b.y; });
        if (max_x->x - min_x->x > right - left) {
            left = min_x->x, right = max_x->x, top = min_y->y, bottom = max_y->y;
        }
    }
    ASSERT_GT(right - left, 200.0);
    ASSERT_GT(bottom - top, 100.0);

    // The curve: the path in its colour with the most points (the other is
    // the legend's key).
    std::vector<Point> curve;
    for (const auto& p : stroked_paths(svg, curve_rgb))
        if (p.size() > curve.size()) curve = p;
    ASSERT_GT(curve.size(), 50u);
    auto percent_x = [&](double x) { return 100.0 * (x - left) / (right - left); };
    auto percent_y = [&](double y) { return 100.0 * (bottom - y) / (bottom - top); };
    // The flow at a differential, between the two points around it.
    auto flow_at = [&](double dp_percent) {
        for (std::size_t i = 1; i < curve.size(); ++i) {
            const double x0 = percent_x(curve[i - 1].x), x1 = percent_x(curve[i].x);
            if (x0 <= dp_percent && dp_percent <= x1 && x1 > x0) {
                const double t = (dp_percent - x0) / (x1 - x0);
                return percent_y(curve[i - 1].y) + t * (percent_y(curve[i].y) - percent_y(curve[i - 1].y));
            }
        }
        return -1.0;
    };
    constexpr double tolerance = 0.5;  // % of the scale: a fraction of a point
    EXPECT_NEAR(flow_at(25.0), 50.0, tolerance);
    EXPECT_NEAR(flow_at(81.0), 90.0, tolerance);
    EXPECT_NEAR(percent_x(curve.back().x), 100.0, tolerance);
    EXPECT_NEAR(percent_y(curve.back().y), 100.0, tolerance);
    EXPECT_NEAR(percent_x(curve.front().x), 0.0, tolerance);
    EXPECT_NEAR(percent_y(curve.front().y), 0.0, tolerance);

    // The same curve twice is the same picture.
    ASSERT_EQ(run({"print", "calibration", "done.cal", "--svg", "-o", "again.svg"}).status, 0);
    EXPECT_TRUE(file_text("again.svg") == svg);
}

}  // namespace
