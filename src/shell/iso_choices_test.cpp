// The ISO 5167-3 and ISO 5167-4 choices through the whole program: the file,
// the main screen, the sheets, calc --json and the CSV export.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "config/uncertainty_settings.h"
#include "messages/messages.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/calculation_sheet.h"
#include "reports/data_sheet.h"
#include "reports/project_csv.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "shell/script_commands.h"
#include "shell/sizing_driver.h"
#include "sizing/tag_uncertainty.h"
#include "testing/headless_fixture.h"
#include "testing/print_capture.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

struct Choice {
    const char* what;
    int meter_type, meter_style, standard;
    const char* screen_text;  // the Standard: line of the Meter/Pipe Data window
    const char* sheet_text;   // after "C-std:" and on the data sheet's STANDARD line
};

constexpr Choice choices[] = {
    {"ISO long radius nozzle", meter_nozzle, 1, standard_iso_5167_3_2003, " ISO 5167-3:2003 ", "ISO 5167-3:2003"},
    {"ISO ISA 1932 nozzle", meter_nozzle, 3, standard_iso_5167_3_2003, " ISO 5167-3:2003 ", "ISO 5167-3:2003"},
    {"ISO venturi nozzle", meter_nozzle, 4, standard_iso_5167_3_2003, " ISO 5167-3:2003 ", "ISO 5167-3:2003"},
    {"ISO machined venturi", meter_venturi, 1, standard_iso_5167_4_2003, " ISO 5167-4, 15 DEG EXIT", "ISO 5167-4:2003"},
    {"ISO as cast venturi", meter_venturi, 2, standard_iso_5167_4_2003, " ISO 5167-4, 15 DEG EXIT", "ISO 5167-4:2003"},
    {"ISO rough-welded venturi", meter_venturi, 3, standard_iso_5167_4_2003, " ISO 5167-4, 15 DEG EXIT",
     "ISO 5167-4:2003"},
};

class IsoChoices : public HeadlessTest {
protected:
    // The natural gas of the sample tag in an 8-inch line (7.981 in.), 2,000,000
    // and 1,600,000 scfh at 100 in. wc, with the differential at 68 deg F.
    static CalcRecord gas_tag(const Choice& c) {
        CalcRecord r = calc_record;
        load_natural_gas_orifice(r);
        set_text(r.tag, "FE-201");
        r.meter_type = static_cast<int16_t>(c.meter_type);
        r.meter_style = static_cast<int16_t>(c.meter_style);
        r.tap_style = 1;
        r.standard = static_cast<int16_t>(c.standard);
        r.pipe_id = 7.981;
        r.nominal_pipe_dia = 8.0;
        r.flow_max = 2.0e6;
        r.flow_norm = 1.6e6;
        return r;
    }
    static std::string sheet_text(void (*write)(PrintStream&)) {
        PrintCapture out;
        write(out);
        return out.bytes;
    }
    static bool on_screen(const std::string& text) {
        for (int row = 1; row <= screen_rows; ++row)
            if (row_text(row).find(text) != std::string::npos) return true;
        return false;
    }
    ScratchDir scratch_;
};

// Saved under each new choice, a tag reads back with it and calculates as
// the tag did before it was saved.
TEST_F(IsoChoices, ATagSavedUnderEachChoiceReadsBackWithIt) {
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        const CalcRecord tag = gas_tag(c);
        ASSERT_EQ(write_calc_file("tag.cal", tag), 0);
        CalcRecord back{};
        ASSERT_EQ(read_calc_file("tag.cal", back).status, CalcFileStatus::ok);
        EXPECT_EQ(back.standard, c.standard);
        EXPECT_EQ(back.meter_style, c.meter_style);
        CalcRecord direct = tag;
        calc_record = back;
        ASSERT_TRUE(calculate_current_tag().solved());
        calc_record = direct;
        ASSERT_TRUE(calculate_current_tag().solved());
        direct = calc_record;
        calc_record = back;
        calculate_current_tag();
        EXPECT_EQ(calc_record.bore, direct.bore);
        EXPECT_EQ(calc_record.disch_coef, direct.disch_coef);
        EXPECT_EQ(calc_record.exp_factor, direct.exp_factor);
    }
}

// The standard on the main screen and both sheets, the stated uncertainties
// in the results, and the budget as a section of the calculation sheet.
TEST_F(IsoChoices, ScreenAndSheetsNameTheStandardAndCarryTheFigures) {
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        calc_record = gas_tag(c);
        ASSERT_TRUE(calculate_current_tag().solved());
        draw_main_frame();
        redraw_main_screen();
        EXPECT_TRUE(on_screen(c.screen_text));
        EXPECT_TRUE(on_screen("C unc"));
        EXPECT_TRUE(on_screen("Y unc"));

        message_log_clear();
        const std::string sheet = sheet_text(write_calculation_sheet);
        EXPECT_NE(sheet.find(std::string("C-std:  ") + c.sheet_text), std::string::npos);
        EXPECT_NE(sheet.find("Uncertainty of C (95 %), U(C):"), std::string::npos);
        EXPECT_NE(sheet.find("Uncertainty of Y1 (95 %), U(Y1):"), std::string::npos);
        EXPECT_NE(sheet.find(" FLOW UNCERTAINTY (ISO 5167-1) "), std::string::npos);
        // The expanded figures at the normal and maximum flow, as the budget gives them.
        const TagUncertainty t = tag_uncertainty(calc_record, uncertainty_settings());
        ASSERT_EQ(t.status, TagUncertaintyStatus::given);
        char expanded[96];
        std::snprintf(expanded, sizeof expanded, "Expanded, U(qm), k = 2 (95 %%):%8s%9.3f%11s%9.3f", " ",
                      t.normal.budget.expanded_pct, " ", t.maximum.budget.expanded_pct);
        EXPECT_NE(sheet.find(expanded), std::string::npos) << expanded;
        EXPECT_TRUE(message_log().empty()) << "a line too wide for the form";

        const std::string data = sheet_text(write_data_sheet);
        EXPECT_NE(data.find(std::string("STANDARD              \xB3 ") + c.sheet_text), std::string::npos);
    }
}

// The tags of before keep their sheets: no uncertainty line, no budget.
TEST_F(IsoChoices, OtherStandardsPrintNoUncertainty) {
    Choice asme = choices[0];
    asme.standard = standard_stolz;
    calc_record = gas_tag(asme);
    ASSERT_TRUE(calculate_current_tag().solved());
    const std::string sheet = sheet_text(write_calculation_sheet);
    EXPECT_EQ(sheet.find("Uncertainty of"), std::string::npos);
    EXPECT_EQ(sheet.find("FLOW UNCERTAINTY"), std::string::npos);
    EXPECT_NE(sheet.find("ASME LONG RADIUS"), std::string::npos);
}

// The CSV export carries the stated figures and the budget's combined and
// expanded figures after disch_coef; an old tag leaves them empty, and the
// import passes over them.
TEST_F(IsoChoices, CsvCarriesTheFigures) {
    const std::string header = csv_header();
    const std::string names = ",disch_coef,disch_coef_unc [%],exp_factor_unc [%],flow_unc_normal [%],"
                              "flow_unc_normal_expanded [%],flow_unc_max [%],flow_unc_max_expanded [%],";
    ASSERT_NE(header.find(names), std::string::npos);
    calc_record = gas_tag(choices[0]);
    ASSERT_TRUE(calculate_current_tag().solved());
    const TagUncertainty t = tag_uncertainty(calc_record, uncertainty_settings());
    const CoefficientUncertainty u = iso_5167_uncertainty(calc_record);
    char figures[256];
    std::snprintf(figures, sizeof figures, ",%.15g,%.15g,%.15g,%.15g,%.15g,%.15g,", u.c_pct, u.y_pct,
                  t.normal.budget.combined_pct, t.normal.budget.expanded_pct, t.maximum.budget.combined_pct,
                  t.maximum.budget.expanded_pct);
    const std::string row = csv_row(calc_record);
    EXPECT_NE(row.find(figures), std::string::npos) << figures;
    EXPECT_EQ(u.c_pct, 2.0);

    CalcRecord old = calc_record;
    old.standard = standard_stolz;
    EXPECT_NE(csv_row(old).find(",,,,,,,"), std::string::npos);

    int imported = 0;
    const CsvImport in = import_csv(header + row, [&](const CalcRecord& r) {
        EXPECT_EQ(r.standard, standard_iso_5167_3_2003);
        ++imported;
        return true;
    });
    EXPECT_EQ(in.status, CsvStatus::ok) << in.bad_column;
    EXPECT_EQ(imported, 1);
}

// quorvel calc --json: the stated figures and the budget; null for a tag of
// a standard that states none.
TEST_F(IsoChoices, CalcJsonCarriesTheFigures) {
    if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    ASSERT_EQ(write_calc_file("iso.cal", gas_tag(choices[1])), 0);
    Choice asme = choices[1];
    asme.standard = standard_stolz;
    ASSERT_EQ(write_calc_file("asme.cal", gas_tag(asme)), 0);
    for (const char* file : {"iso.cal", "asme.cal"}) {
        SCOPED_TRACE(file);
        const char* args[] = {"quorvel", "calc", file, "--json"};
        std::FILE* out = std::fopen("out.json", "w");
        std::FILE* err = std::tmpfile();
        ASSERT_EQ(run_script_command(4, args, out, err), 0);
        std::fclose(out);
        std::fclose(err);
        std::FILE* p = ::popen(
            "python3 -c 'import json; r = json.load(open(\"out.json\"))[\"results\"]; "
            "f = r[\"flow_uncertainty\"]; "
            "print(r[\"discharge_coefficient_uncertainty_pct\"], r[\"expansion_factor_uncertainty_pct\"] is None, "
            "None if f is None else round(f[\"normal\"][\"expanded_pct\"] / f[\"normal\"][\"combined_pct\"], 9), "
            "None if f is None else f[\"maximum\"][\"expanded_pct\"] < f[\"normal\"][\"expanded_pct\"])'",
            "r");
        ASSERT_NE(p, nullptr);
        char line[256] = {};
        ASSERT_NE(std::fgets(line, sizeof line, p), nullptr);
        EXPECT_EQ(::pclose(p), 0);
        // The ISA nozzle's beta lies in 0.3 to 0.6 here: U_C 0.8 %; the expanded figure is twice the combined.
        EXPECT_EQ(std::string(line), std::string(file) == "iso.cal" ? "0.8 False 2.0 True\n" : "None True None None\n");
    }
}

}  // namespace
