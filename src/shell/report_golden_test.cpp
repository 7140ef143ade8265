// The printed sheets of five fixed tags against golden files: each tag is
// calculated as the Calc command does, then printed to the file destination,
// and the file is compared byte for byte with tests/golden/.  A failure
// prints the lines that differ.  QUORVEL_UPDATE_GOLDEN=1 writes the files
// instead (each new file is checked by hand before it is committed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/form_lines.h"
#include "reports/pdf_document.h"
#include "reports/pdf_library.h"
#include "reports/print_destination.h"
#include "reports/print_primitives.h"
#include "reports/sheets.h"
#include "shell/main_screen_redraw.h"
#include "shell/sizing_driver.h"
#include "testing/headless_fixture.h"
#include "testing/pdf_tools.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

fs::path golden_dir() { return fs::path(QUORVEL_SOURCE_DATA_DIR).parent_path() / "tests" / "golden"; }

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The lines that differ, numbered, expected above actual.
std::string line_diff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> e = lines_of(expected), a = lines_of(actual);
    std::ostringstream out;
    const std::size_t n = std::max(e.size(), a.size());
    int shown = 0;
    for (std::size_t i = 0; i < n && shown < 20; ++i) {
        const std::string* el = i < e.size() ? &e[i] : nullptr;
        const std::string* al = i < a.size() ? &a[i] : nullptr;
        if (el && al && *el == *al) continue;
        ++shown;
        out << "line " << i + 1 << ":\n  expected: " << (el ? *el : "(none)") << "\n  actual:   " << (al ? *al : "(none)")
            << "\n";
    }
    if (shown == 0) out << "(the files differ only in line ends)\n";
    return out.str();
}

// ---- the tags ----

void identification(CalcRecord& r, const char* tag, const char* service, const char* line) {
    set_text(r.tag, tag);
    set_text(r.service, service);
    set_text(r.line, line);
}

void natural_gas_orifice(CalcRecord& r) {
    load_natural_gas_orifice(r);
    identification(r, "FE-101", "NATURAL GAS TO BOILER B-1", "6\"-NG-1001");
    set_text(r.fluid_name, "NATURAL GAS");
    set_text(r.schedule, "40");
    r.nominal_pipe_dia = 4.0;
    set_text(r.ds_spec_req, "I-2031");
    set_text(r.ds_rev1_no, "0");
    set_text(r.ds_rev1_by, "JE");
    set_text(r.ds_rev1_date, "12/20/26");
    set_text(r.ds_sheet, "1");
    set_text(r.ds_sheet_of, "3");
    set_text(r.ds_rev, "0");
    set_text(r.ds_date, "12/20/26");
    set_text(r.ds_by, "JE");
    set_text(r.ds_chk, "RK");
    set_text(r.ds_pid, "PID-1001");
    set_text(r.ds_plate_thk, "0.125 IN.");
    set_text(r.ds_manufacturer, "BY VENDOR");
    set_text(r.ds_tap_qty, "2 PAIR");
    set_text(r.ds_tap_size, "1/2 IN. NPT");
    set_text(r.ds_tap_orient, "HORIZONTAL");
    set_text(r.ds_end_rating, "RF 300#");
    set_text(r.ds_meter_type, "D/P TRANSMITTER");
    set_text(r.ds_flange_rating, "300#");
    set_text(r.ds_flange_type, "WN RF");
    set_text(r.ds_flange_mat, "A105");
    set_text(r.ds_user2_label, "STRAIGHT RUN");
    set_text(r.ds_user2_value, "20D UP / 5D DOWN");
    set_text(r.ds_note1, "PLATE TO BE STAMPED WITH TAG NUMBER AND BORE.");
    set_text(r.ds_note4, "VENDOR TO CONFIRM BORE.");
    r.ds_max_press = 614.696;
    r.ds_max_temp = 559.67;
}

// Saturated steam at 150 psig through an ASME long-radius nozzle (wall
// taps), flow at 100 in. wc with a 3.5-inch throat.
void steam_nozzle(CalcRecord& r) {
    identification(r, "FE-220", "HP STEAM TO TURBINE", "8\"-HS-2204");
    set_text(r.fluid_name, "STEAM");
    r.flow_equation = eq_vapor_mass_density;
    r.calc_type = calc_flow;
    r.meter_type = meter_nozzle;
    r.meter_style = 1;
    r.tap_style = 1;
    r.flow_pressure = 164.696;
    r.flow_temp = 825.67;   // 366 deg F
    r.flow_prop = 0.3624;   // lb/ft3
    r.viscosity = 0.0155;
    r.k_or_fp = 1.3;
    r.mw_or_vapor = 18.015;
    r.bore = 3.5;
    r.dp_max = 100.0;
    r.dp_norm = 64.0;
    r.nominal_pipe_dia = 6.0;
    set_text(r.schedule, "40");
    r.pipe_id = 6.065;
    set_text(r.ds_construction, "WELD-IN");
    set_text(r.ds_end_conn, "BUTT WELD");
}

// Water in a machined-inlet venturi with the 15 degree exit, sized for the
// differential of 1000 US gpm with a 4.5-inch throat.
void liquid_venturi(CalcRecord& r) {
    identification(r, "FE-330", "COOLING WATER SUPPLY", "10\"-CW-3300");
    set_text(r.fluid_name, "WATER");
    r.flow_equation = eq_liq_vol_sg_flow;
    r.calc_type = calc_dp;
    r.meter_type = meter_venturi;
    r.meter_style = 1;
    r.tap_style = 1;
    r.flow_pressure = 114.696;
    r.flow_temp = 519.67;
    r.flow_prop = 0.999;    // SG
    r.viscosity = 1.12;
    r.k_or_fp = 1.0;
    r.flow_max = 1000.0;    // US gpm
    r.flow_norm = 800.0;
    r.bore = 4.5;
    r.nominal_pipe_dia = 8.0;
    set_text(r.schedule, "40");
    r.pipe_id = 7.981;
    r.seal_density = 62.3;  // the seal fluid of the meter's lines
    set_text(r.ds_body_mat, "CAST IRON");
    set_text(r.ds_end_conn, "FLANGED 150# RF");
}

// A viscous slurry in a segmental orifice with a vent hole, bore calculation
// at 50 in. wc; its Reynolds number is below the plate's range.
void segmental_plate(CalcRecord& r) {
    identification(r, "FE-440", "SLURRY TO SETTLER", "6\"-SL-4400");
    set_text(r.fluid_name, "SLURRY");
    r.flow_equation = eq_liquid_mass_sg;
    r.calc_type = calc_bore;
    r.meter_type = meter_orifice;
    r.meter_style = 2;
    r.tap_style = 1;
    r.standard = 1;
    r.flow_pressure = 64.696;
    r.flow_temp = 559.67;   // 100 deg F
    r.flow_prop = 1.15;     // SG
    r.viscosity = 15.0;     // below the segmental plate's Reynolds number
    r.k_or_fp = 1.0;
    r.flow_max = 100000.0;  // lb/h
    r.flow_norm = 70000.0;
    r.dp_max = 50.0;
    r.nominal_pipe_dia = 6.0;
    set_text(r.schedule, "80");
    r.pipe_id = 5.761;
    r.use_drain_vent = 1;   // a vent hole, on the sheet's factors
    r.drain_hole_dia = 0.25;
}

// Natural gas through a critical-flow (ASME long-radius) nozzle with a
// 0.55-inch throat: the flow at a choked drop.
void critical_nozzle(CalcRecord& r) {
    load_natural_gas_orifice(r);
    identification(r, "FE-550", "FUEL GAS CALIBRATION", "2\"-FG-5500");
    set_text(r.fluid_name, "NATURAL GAS");
    r.calc_type = calc_crit_flow;
    r.meter_type = meter_crit_nozzle_7;
    r.meter_style = 1;
    r.tap_style = 1;
    r.bore = 0.55;          // beta above the nozzle's 0.25
    r.nominal_pipe_dia = 2.0;
    set_text(r.schedule, "40");
    r.pipe_id = 2.067;
}

struct Golden {
    const char* file;
    void (*load)(CalcRecord&);
    SheetKind sheet;
    int unit_system;
    double left_margin, right_margin, chars_per_inch;  // W = 72, 62 or 123
};

constexpr Golden goldens[] = {
    {"calc_natural_gas_orifice.txt", natural_gas_orifice, SheetKind::calculation, 0, 0.75, 0.25, 10.0},
    {"calc_natural_gas_orifice_si.txt", natural_gas_orifice, SheetKind::calculation, 1, 0.75, 0.25, 10.0},
    {"calc_steam_nozzle.txt", steam_nozzle, SheetKind::calculation, 0, 0.75, 0.25, 10.0},
    {"calc_liquid_venturi_w62.txt", liquid_venturi, SheetKind::calculation, 0, 1.0, 1.0, 10.0},
    {"calc_segmental_plate_si.txt", segmental_plate, SheetKind::calculation, 1, 0.75, 0.25, 10.0},
    {"calc_critical_nozzle_w123.txt", critical_nozzle, SheetKind::calculation, 0, 0.25, 0.75, 17.0},
    {"data_natural_gas_orifice.txt", natural_gas_orifice, SheetKind::data, 0, 0.75, 0.25, 10.0},
    {"data_steam_nozzle_si.txt", steam_nozzle, SheetKind::data, 1, 0.75, 0.25, 10.0},
    {"data_liquid_venturi.txt", liquid_venturi, SheetKind::data, 0, 0.75, 0.25, 10.0},
    {"data_segmental_plate.txt", segmental_plate, SheetKind::data, 0, 0.75, 0.25, 10.0},
    {"data_critical_nozzle.txt", critical_nozzle, SheetKind::data, 0, 0.75, 0.25, 10.0},
    {"calib_natural_gas_orifice.txt", natural_gas_orifice, SheetKind::calibration, 0, 0.75, 0.25, 10.0},
    {"calib_liquid_venturi_si.txt", liquid_venturi, SheetKind::calibration, 1, 0.75, 0.25, 10.0},
    {"calib_critical_nozzle.txt", critical_nozzle, SheetKind::calibration, 0, 0.75, 0.25, 10.0},
};

class ReportGolden : public HeadlessTest {};

// The tag calculated as the Calc command does it, with fixed user, company
// and date texts, then the sheet printed to a file.
std::string print_golden(const Golden& g, const fs::path& dir) {
    set_text(settings.company_name, "NORTHFIELD ENGINEERING CO.");
    set_text(settings.company_address, "12 MILL ROAD, EASTON, PA 18042");
    set_text(settings.company_phone, "PHONE (610) 555-0100  FAX (610) 555-0101");
    set_text(settings.user_name, "J. ENGINEER");
    set_text(settings.client_name, "RIVERSIDE POWER");
    set_text(settings.project_name, "UNIT 2 UPGRADE");
    set_text(settings.location_name, "RIVERSIDE, PA");
    set_text(settings.jo_po_number, "J-4471");
    set_text(settings.calc_number, "C-0042");
    settings.unit_system = static_cast<int16_t>(g.unit_system);
    settings.left_margin = g.left_margin;
    settings.right_margin = g.right_margin;
    settings.chars_per_inch = g.chars_per_inch;
    CalcRecord& r = calc_record;
    r = CalcRecord{};  // block B keeps its texts through the new-record defaults
    record_new_defaults();
    set_text(r.date_text, "Dec 22, 2026");
    set_text(r.calc_date, text_of(r.date_text));  // as start-up sets it
    g.load(r);
    redraw_main_screen();  // the descriptive texts of the meter
    run_calculation();
    EXPECT_EQ(r.calculated, 1) << g.file << ": the tag did not calculate";
    fluid_since_print = calc_since_print = 1;
    const fs::path path = dir / "sheet.ptr";
    std::unique_ptr<PrintStream> out = open_print_file(path.string(), false);
    if (!out) return {};
    count_print();
    print_sheet_to(g.sheet, *out);
    return read_text(path);
}

TEST_F(ReportGolden, SheetsMatchTheirGoldenFiles) {
    const bool update = std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr;
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.file);
        SetUp();
        ScratchDir scratch;
        const std::string actual = print_golden(g, scratch.path());
        const fs::path golden = golden_dir() / g.file;
        if (update) {
            std::ofstream(golden, std::ios::binary) << actual;
            continue;
        }
        ASSERT_TRUE(fs::exists(golden)) << golden;
        const std::string expected = read_text(golden);
        EXPECT_TRUE(expected == actual) << line_diff(expected, actual);
    }
}

// The text without the single-line box characters, which a PDF page draws
// as lines, not as text.
std::string without_box_lines(std::string text) {
    for (const char* box : {"│", "─", "┌", "┐", "└", "┘", "├", "┤", "┬", "┴", "┼"})
        for (auto at = text.find(box); at != std::string::npos; at = text.find(box, at)) text.erase(at, 3);
    return text;
}

// The same sheets as PDF pages: what a viewer reads from each page holds
// every line of the sheet's text file (white space and the box lines aside),
// and the sheet fits one Letter page.  QUORVEL_KEEP_PDF=DIR keeps the documents there to look at.
TEST_F(ReportGolden, PdfPagesHoldEveryLineOfTheTextSheets) {
    ASSERT_EQ(pdf_support(), PdfSupport::ready) << "PDF output needs libcairo2 and fonts-dejavu-core";
    const char* keep = std::getenv("QUORVEL_KEEP_PDF");
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.file);
        SetUp();
        ScratchDir scratch;
        const std::string text = print_golden(g, scratch.path());
        FormLines lines;
        write_sheet(g.sheet, lines);
        std::string pdf;
        ASSERT_EQ(render_sheets_pdf({&lines.sheet, 1}, sheet_document_title(lines.sheet), PaperSize::letter, pdf), 0);
        const fs::path file = scratch.path() / "sheet.pdf";
        std::ofstream(file, std::ios::binary) << pdf;
        if (keep != nullptr) fs::copy_file(file, fs::path(keep) / fs::path(g.file).replace_extension(".pdf"),
                                           fs::copy_options::overwrite_existing);

        const std::string page_text = pdf_layout_text(file);
        EXPECT_EQ(page_text.find("│"), std::string::npos) << "the form is drawn, not written";
        const std::vector<std::string> shown = squeezed_lines(page_text);
        for (const std::string& line : squeezed_lines(without_box_lines(text)))
            EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << "not on the page: " << line;
        const PdfInfo info = pdf_info(file);
        EXPECT_EQ(info.pages, 1);
        EXPECT_EQ(info.page_size, "612 x 792 pts (letter)");
    }
}

}  // namespace
