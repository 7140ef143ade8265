// The sheets' rules that the golden files do not show: the conditional
// lines of the calculation sheet and the data sheet, the calibration points,
// and a line too wide for the margins.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/settings.h"
#include "fluids/equations_of_state.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/fluid_analysis.h"
#include "reports/calculation_sheet.h"
#include "reports/calibration_sheet.h"
#include "reports/data_sheet.h"
#include "testing/headless_fixture.h"
#include "testing/print_capture.h"
#include "testing/sample_tags.h"

namespace {

// The form lines of a capture (the text between line feeds), indent cut off.
std::vector<std::string> form_lines(const std::string& bytes) {
    // Each entry runs from just after one line feed to just before the next. Text before the first
    // line feed is dropped, while text after the last one still counts as a line: a, b and c
    // parted by two line feeds give b and c.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while ((at = bytes.find('\n', at)) != std::string::npos) {
        const std::size_t end = bytes.find('\n', at + 1);
        std::string line = bytes.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        const std::size_t first = line.find_first_not_of(' ');
        // An empty line, or one of blanks alone, has no first character to cut to and is kept as
        // it is, so there is one entry for each line feed.
        lines.push_back(first == std::string::npos ? line : line.substr(first));
        // Steps just past the line feed handled here, so that the next search finds the one at
        // `end`; stepping past `end` would skip every second line.
        at = at + 1;
    }
    return lines;
}

// A case-sensitive search within single lines. Blanks in the text count, and several tests rely on
// them to check a column layout or the end of a word.
bool has_line_containing(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// The line holding `label`, or an empty text.
std::string line_with(const std::vector<std::string>& lines, const std::string& label) {
    // The first match from the top wins, so a label that could also occur higher up has to be
    // given with more of its text, such as its trailing blanks.
    for (const std::string& l : lines)
        if (l.find(label) != std::string::npos) return l;
    return {};
}

// Starts each test from the same gas orifice record, marked calculated and given its results by
// hand, so that a test changes just the fields its rule depends on and then writes the sheet.
class Sheets : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The order matters: the record is emptied, then given its defaults, then the sample, and
        // the results follow last so that no earlier step can replace them.
        calc_record = CalcRecord{};
        record_new_defaults();
        load_natural_gas_orifice(calc_record);
        calc_record.calculated = 1;
        calc_record.beta = 0.66;
        calc_record.bore = 2.66;
        calc_record.reynolds = 1.0e6;
        // Some tests expect an empty log or exactly one error, so messages from the set-up must
        // not be left in it.
        message_log_clear();
    }
    // Writes into a new capture at each call, so the lines show calc_record and the settings as
    // they are at that moment; lines fetched before a change keep the old values.
    static std::vector<std::string> calculation_sheet() {
        PrintCapture out;
        write_calculation_sheet(out);
        return form_lines(out.bytes);
    }
    static std::vector<std::string> data_sheet() {
        PrintCapture out;
        write_data_sheet(out);
        return form_lines(out.bytes);
    }
};

// ---- calibration points ----

TEST(CalibrationPoints, SquareRootFlowAndBothTransmitterOutputs) {
    struct Case {
        double percent, dp, flow, linear_ma, sqrt_ma;
    };
    // The full scale is a d/p of 100 and a flow of 1000. Flow follows the square root of the d/p:
    // at 25 % it is 1000 x 0.5 = 500. The outputs span 4 to 20 mA, so the linear one is 4 + 16 x
    // 0.25 = 8 and the square root one 4 + 16 x 0.5 = 12.
    const Case cases[] = {
        {0.0, 0.0, 0.0, 4.0, 4.0},
        {25.0, 25.0, 500.0, 8.0, 12.0},
        {100.0, 100.0, 1000.0, 20.0, 20.0},
        {50.0, 50.0, 707.10678118654755, 12.0, 15.313708498984761},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const CalibrationPoint p = calibration_point(c.percent, 100.0, 1000.0);
        EXPECT_DOUBLE_EQ(p.dp, c.dp);
        EXPECT_DOUBLE_EQ(p.flow, c.flow);
        EXPECT_DOUBLE_EQ(p.linear_ma, c.linear_ma);
        EXPECT_DOUBLE_EQ(p.sqrt_ma, c.sqrt_ma);
    }
}

// ---- calculation sheet ----

TEST_F(Sheets, CalculationSheetTapDigitViscosityFormAndCalcNumber) {
    CalcRecord& r = calc_record;
    // Tap code 1 is the downstream tap: it puts the digit 2 into Pf2, Tf2, Zf2 and Y2 as well as
    // the location text.
    r.fluid_tap = 1;
    r.viscosity = 0.009;  // exactly 0.009 cP: exponent form
    std::vector<std::string> lines = calculation_sheet();
    EXPECT_TRUE(has_line_containing(lines, "Pressure (Flowing), Pf2:"));
    EXPECT_TRUE(has_line_containing(lines, "Temperature (Flowing), Tf2:"));
    EXPECT_TRUE(has_line_containing(lines, "Compressibility (Flowing), Zf2:"));
    EXPECT_TRUE(has_line_containing(lines, "Expansion Factor, Y2:"));
    EXPECT_TRUE(has_line_containing(lines, "Press Tap Location:  DOWNSTREAM"));
    EXPECT_TRUE(has_line_containing(lines, "9.000e-03 cPoise"));
    EXPECT_TRUE(has_line_containing(lines, "Calc Number: _______________ "));
    EXPECT_FALSE(has_line_containing(lines, " FACTORS "));
    EXPECT_FALSE(has_line_containing(lines, " WARNINGS "));

    // Just above the limit of 0.009 the viscosity changes to fixed form with five decimals.
    r.viscosity = 0.0091;
    set_text(settings.calc_number, "C-7");
    lines = calculation_sheet();
    EXPECT_TRUE(has_line_containing(lines, "   0.00910 cPoise"));
    EXPECT_TRUE(has_line_containing(lines, "Calc Number: C-7 "));
}

// A gas selection's equation of state and, for a mixture, its components
// two to a line with their mole percents; kappa named as what it is.  Once
// the fluid data change the sheet shows none of it.
TEST_F(Sheets, CalculationSheetNamesTheGasSelection) {
    CalcRecord& r = calc_record;
    std::vector<std::string> lines = calculation_sheet();
    // No analysis has been remembered for the record yet, so the sheet has no equation to name.
    EXPECT_FALSE(has_line_containing(lines, "Equation of State:"));
    EXPECT_TRUE(has_line_containing(lines, "Specific Heat Ratio (Cp/Cv), k:"));

    const std::string_view names[] = {"METHANE", "NITROGEN", "CARBON DIOXIDE"};
    const double x[] = {0.955, 0.03, 0.015};
    // The fractions are stored as parts of one and printed as percent with four decimals: 0.955
    // shows as 95.5000 %.
    remember_fluid_analysis(r, eos_aga8_detail, names, x);
    lines = calculation_sheet();
    // The value under the fluid's name.
    const std::string eos = line_with(lines, "Equation of State:");
    EXPECT_EQ(eos.find("AGA-8 DETAIL (2017)  "), line_with(lines, "State-Units-Equation-Condition:").find("GAS-VOLUME-PVT-BASE"));
    EXPECT_TRUE(has_line_containing(lines, "Composition, Mol %:"));
    EXPECT_TRUE(has_line_containing(lines, "  METHANE                 95.5000 %   NITROGEN                 3.0000 %"));
    EXPECT_TRUE(has_line_containing(lines, "  CARBON DIOXIDE           1.5000 %"));
    EXPECT_TRUE(has_line_containing(lines, "Isentropic Exponent, kappa:"));
    EXPECT_FALSE(has_line_containing(lines, "(Cp/Cv)"));
    EXPECT_TRUE(message_log().empty()) << "every line fits the form";

    // A single gas by Soave-Redlich-Kwong: the equation only, k as Cp/Cv.
    remember_fluid_analysis(r, eos_soave_redlich_kwong, {}, {});
    lines = calculation_sheet();
    EXPECT_TRUE(has_line_containing(lines, "SOAVE-REDLICH-KWONG"));
    EXPECT_FALSE(has_line_containing(lines, "Composition"));
    EXPECT_TRUE(has_line_containing(lines, "Specific Heat Ratio (Cp/Cv), k:"));

    // The remembered selection is not cleared here; a difference of 0.001 in one fluid value is
    // enough for the sheet to stop naming it.
    r.flow_prop += 0.001;  // typed over the selection's Zf
    lines = calculation_sheet();
    EXPECT_FALSE(has_line_containing(lines, "Equation of State:"));
}

TEST_F(Sheets, LiquidFlowWithSaturatedLiquidCorrection) {
    CalcRecord& r = calc_record;
    r.flow_equation = eq_liq_vol_sg_flow;
    r.calc_type = calc_flow;
    r.use_sat_liquid = 1;
    r.flow_prop = 0.95;
    r.mw_or_vapor = 0.2;
    r.quality_pct = 3.0;
    const std::vector<std::string> lines = calculation_sheet();
    const std::vector<std::string> fluid = {"Specific Gravity (Flowing), Gf:", "Pressure (Flowing), Pf1:",
                                            "Temperature (Flowing), Tf1:",     "Viscosity, U:",
                                            "Liquid Compressibility, Fp:",     "Vapor Density, Dv:",
                                            "Quality, x:"};
    // `at` is not reset between labels, so each one has to stand on the line of the label before
    // it or further down. Once a label is missing, `at` stays at the end and all the labels after
    // it are reported too.
    std::size_t at = 0;
    for (const std::string& label : fluid) {
        SCOPED_TRACE(label);
        while (at < lines.size() && lines[at].find(label) == std::string::npos) ++at;
        EXPECT_LT(at, lines.size()) << "missing or out of order";
    }
    EXPECT_TRUE(has_line_containing(lines, "3.00 %"));
    EXPECT_TRUE(has_line_containing(lines, "Saturated Liquid Correction, Fsat:"));
    EXPECT_FALSE(has_line_containing(lines, "Expansion Factor, Y"));
    // For this liquid the sheet shows a vapor density instead, although the record was loaded as a
    // gas.
    EXPECT_FALSE(has_line_containing(lines, "Molecular Weight"));
}

TEST_F(Sheets, CriticalGasWithKOfOneHasNoDownstreamPressureInGaugeUnits) {
    CalcRecord& r = calc_record;
    r.calc_type = calc_crit_flow;
    r.meter_type = meter_crit_nozzle_7;
    // With k = 1 there is no critical ratio, and the sheet is to show plain zero. A zero absolute
    // pressure put through the gauge conversion would come out negative instead.
    r.k_or_fp = 1.0;
    r.ep_or_ftp = 1.0;
    const std::vector<std::string> lines = calculation_sheet();
    EXPECT_NE(line_with(lines, "Maximum Downstream Pressure, Pf2:").find("    0.00 psig"), std::string::npos);
    EXPECT_FALSE(has_line_containing(lines, "Sizing Factor"));
    EXPECT_TRUE(has_line_containing(lines, "Critical Flow Function, Ycr:"));
    EXPECT_FALSE(has_line_containing(lines, "Permanent dP Loss"));
}

TEST_F(Sheets, WarningsAreNumberedFromOneInCheckOrder) {
    // Three limits are broken at once: 1.5 in. is below 2.0, 0.78 is above 0.75 and 1000 is below
    // 19400. The numbers 1 to 3 follow the order of the checks, and the missing "4. " shows that
    // nothing else is raised.
    CalcRecord& r = calc_record;
    r.pipe_id = 1.5;   // below 2.0 in.
    r.beta = 0.78;     // above 0.75
    r.reynolds = 1000.0;
    r.tap_style = 1;
    const std::vector<std::string> lines = calculation_sheet();
    EXPECT_TRUE(has_line_containing(lines, "1. Recommended minimum pipe I.D. is  2.0 in. for meter type."));
    EXPECT_TRUE(has_line_containing(lines, "2. Maximum beta range for meter type is 0.20 <= beta <= 0.75."));
    EXPECT_TRUE(has_line_containing(lines, "3. Minimum bore Reynolds number recommended for meter type is  19400."));
    EXPECT_FALSE(has_line_containing(lines, "4. "));
    // Pipe taps: the sheet's recommended range, no Reynolds lines.
    r.tap_style = 4;
    r.pipe_id = 14.0;
    // 0.22 would pass the range of the first tap style, which begins at 0.20, but lies below the
    // 0.25 that holds for pipe taps.
    r.beta = 0.22;
    const std::vector<std::string> pipe_taps = calculation_sheet();
    EXPECT_TRUE(has_line_containing(pipe_taps, "1. Recommended maximum pipe I.D. is 12.0 in. for meter type."));
    EXPECT_TRUE(has_line_containing(pipe_taps, "2. Recommended beta range is 0.25 <= beta <= 0.75."));
    // The Reynolds number is still 1000, so the line is absent because of the tap style and not
    // because the value is in range.
    EXPECT_FALSE(has_line_containing(pipe_taps, "Reynolds number recommended"));
}

TEST_F(Sheets, LineTooWideRaisesErrorTenOnceAndPrintingGoesOn) {
    settings.left_margin = 1.0;
    settings.right_margin = 1.0;  // W = 62: the 72-character lines do not fit
    PrintCapture out;
    write_calculation_sheet(out);
    // Collects errors alone, so messages of other families do not disturb the comparison. The list
    // must hold a single 10 although more than one line is too wide.
    std::vector<int> errors;
    for (const RaisedMessage& m : message_log())
        if (m.family == MessageFamily::error) errors.push_back(m.number);
    EXPECT_EQ(errors, std::vector<int>{10});
    const std::vector<std::string> lines = form_lines(out.bytes);
    const std::string tag = line_with(lines, "Tag:  ");
    // A complete line has 75 characters, counting its right border; 74 means that the text was
    // kept in full and just the border left out.
    EXPECT_EQ(tag.size(), 2u + 72u) << "printed whole, without its right border";
    EXPECT_TRUE(has_line_containing(lines, "Calc Number:")) << "the sheet goes on to its end";
}

// A tag loaded marked calculated whose stored values overflow what a sheet
// computes from them (a compressibility of 1.3e-309 divides to infinity) or
// its field (a flow of 1e300): every number goes through the one number
// formatter, so no sheet prints "inf" or "nan", a value too wide shows as
// its field's asterisks, and the margins are not blamed (no ERROR #10).
TEST_F(Sheets, ValuesThatOverflowShowAsAsterisksNeverInfAndBlameNoMargins) {
    calc_record.base_prop = 1.3e-309;  // Zb
    calc_record.flow_max = 1.0e300;
    calc_record.size_factor = std::numeric_limits<double>::infinity();
    calc_record.disch_coef = std::numeric_limits<double>::quiet_NaN();
    // The three writers run on the same record and the log is not cleared between them, so a
    // message from one would also fail the checks after the next.
    for (void (*write)(PrintStream&) : {write_calculation_sheet, write_data_sheet, write_calibration_sheet}) {
        PrintCapture out;
        write(out);
        for (const std::string& line : form_lines(out.bytes)) {
            // The search covers labels as well as numbers: a label or tag text with one of these
            // letter groups in it, such as INFORMATION, would fail here too.
            for (const char* bad : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(line.find(bad), std::string::npos) << line;
            // Every line has its right border: none is wider than the form.
            EXPECT_LE(line.size(), 2u + 72u + 1u) << line;
        }
        EXPECT_TRUE(message_log().empty()) << "no ERROR #10";
    }
    // The largest double is about 1.8e308, so 1 / 1.3e-309 is already infinite, while 1e300 is
    // finite and merely too wide. Here the flow has to fill its field of eleven characters with
    // asterisks.
    EXPECT_NE(line_with(calculation_sheet(), "Maximum Flow").find("***********"), std::string::npos)
        << line_with(calculation_sheet(), "Maximum Flow");
}

// ---- data sheet ----

TEST_F(Sheets, DataSheetSealDensityOrUserLineThree) {
    CalcRecord& r = calc_record;
    set_text(r.ds_user3_label, "SPARE LINE");
    set_text(r.ds_user3_value, "VALUE 3");
    // Zero stands for no seal density, and the line then goes to the user's third label and value.
    // Any text stored there is hidden, not erased, once a density is set.
    r.seal_density = 0.0;
    std::vector<std::string> lines = data_sheet();
    EXPECT_NE(line_with(lines, "SPARE LINE").find("VALUE 3"), std::string::npos);
    EXPECT_FALSE(has_line_containing(lines, "SEAL DENSITY"));
    r.seal_density = 62.3;
    lines = data_sheet();
    EXPECT_NE(line_with(lines, "SEAL DENSITY @ METER").find("   62.30 lb/ft3"), std::string::npos);
    EXPECT_FALSE(has_line_containing(lines, "SPARE LINE"));
}

TEST_F(Sheets, DataSheetVenturiExitConeByTapStyle) {
    CalcRecord& r = calc_record;
    r.meter_type = meter_venturi;
    r.flow_equation = eq_liq_vol_sg_flow;
    struct Case {
        int tap_style;
        const char* value;
    };
    // Tap style 3 has no text of its own, yet the line must still be printed with an empty value.
    const Case cases[] = {{1, "SHORT FORM - 15 DEG EXIT CONE"}, {2, "LONG FORM - 7 DEG EXIT CONE"}, {3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap_style);
        r.tap_style = static_cast<int16_t>(c.tap_style);
        // The values contain EXIT CONE themselves; the trailing blanks tie the search to the
        // padded label.
        const std::string line = line_with(data_sheet(), "EXIT CONE             ");
        ASSERT_FALSE(line.empty());
        // The value starts on column 39; the rest up to the border is blank.
        const std::string value = line.substr(39, line.size() - 40);
        // For a blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so the cut text
        // is empty and equals the "" of style 3.
        EXPECT_EQ(value.substr(0, value.find_last_not_of(' ') + 1), c.value);
    }
}

TEST_F(Sheets, DataSheetElementLinesByMeterType) {
    CalcRecord& r = calc_record;
    set_text(r.ds_manufacturer, "ACME");
    r.meter_type = 13;  // outside 1..12: no lines of its own
    std::vector<std::string> lines = data_sheet();
    for (const char* label : {"ORIFICE TYPE", "NOZZLE TYPE", "ELEMENT TYPE", "ELEMENT "})
        EXPECT_FALSE(has_line_containing(lines, label)) << label;
    const std::string standard = line_with(lines, "STANDARD              ");
    // Character 0 is the left border, 1 to 9 hold the section name and 10 is the next vertical, so
    // nine blanks before it mean that the name is empty.
    EXPECT_EQ(standard.substr(1, 10), std::string(9, ' ') + "\xB3") << "blank section name";
    // The blank after \xB3 is needed: a hex escape takes in all the hex digits that follow, and
    // the B of BORE is one.
    EXPECT_TRUE(has_line_containing(lines, "BETA, d/D \xB3 BORE"));
    EXPECT_NE(line_with(lines, "MANUFACTURER").find("ACME"), std::string::npos);
    EXPECT_TRUE(has_line_containing(lines, "MODEL NUMBER"));
    EXPECT_FALSE(has_line_containing(lines, "SPEC/REQ#")) << "no banner line for an unknown meter";

    // An eccentric plate has no drain/vent line: one line fewer than concentric.
    r.meter_type = meter_orifice;
    r.meter_style = 1;
    // Counting lines shows that the drain/vent line is left out altogether for the eccentric
    // plate, not printed with an empty value. For the concentric plate it stays and reads NONE.
    const std::size_t concentric = data_sheet().size();
    EXPECT_NE(line_with(data_sheet(), "DRAIN/VENT HOLE DIA.").find("NONE"), std::string::npos);
    r.meter_style = 3;
    EXPECT_EQ(data_sheet().size(), concentric - 1);
    r.meter_style = 1;
    r.use_drain_vent = 1;
    // The hole is printed with five decimals, and use_drain_vent has to be set for it to replace
    // NONE.
    r.drain_hole_dia = 0.125;
    EXPECT_NE(line_with(data_sheet(), "DRAIN/VENT HOLE DIA.").find("DRAIN - 0.12500"), std::string::npos);
}

TEST_F(Sheets, DataSheetPressureLinesByCalculationAndState) {
    CalcRecord& r = calc_record;
    struct Case {
        const char* what;
        int calc_type, flow_equation;
        std::vector<const char*> present, absent;
    };
    // Each case sorts the same five labels into present and absent, so a line belonging to another
    // layout is noticed. In the gas critical drop the base temperature shares a line with the
    // atmospheric pressure instead of having its own.
    const Case cases[] = {
        {"gas flow", calc_flow, eq_gas_vol_pvt_base, {"BASE PRESS\xB3 ATM PRESS", "BASE TEMPERATURE"},
         {"ATM PRESS \xB3 BASE TEMP", "MAX DOWNSTREAM PRESS", "LIQUID VAPOR PRESSURE"}},
        {"liquid critical drop", calc_crit_bore, eq_liq_vol_sg_flow, {"LIQUID VAPOR PRESSURE", "BASE TEMPERATURE"},
         {"ATM PRESS \xB3 BASE TEMP", "BASE PRESS\xB3 ATM PRESS", "MAX DOWNSTREAM PRESS"}},
        {"gas critical drop", calc_crit_flow, eq_gas_vol_pvt_base, {"MAX DOWNSTREAM PRESS", "ATM PRESS \xB3 BASE TEMP"},
         {"BASE TEMPERATURE", "BASE PRESS\xB3 ATM PRESS", "LIQUID VAPOR PRESSURE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.calc_type = static_cast<int16_t>(c.calc_type);
        r.flow_equation = static_cast<int16_t>(c.flow_equation);
        const std::vector<std::string> lines = data_sheet();
        for (const char* label : c.present) EXPECT_TRUE(has_line_containing(lines, label)) << label;
        for (const char* label : c.absent) EXPECT_FALSE(has_line_containing(lines, label)) << label;
    }
    // k = 1.0 has no critical ratio: 0.000 in gauge units.
    r.k_or_fp = 1.0;
    // The record is still the gas critical drop of the last case, the one layout here with a line
    // for the downstream pressure.
    r.ep_or_ftp = 1.0;
    EXPECT_NE(line_with(data_sheet(), "MAX DOWNSTREAM PRESS").find("\xB3 0.000 "), std::string::npos);
}

TEST_F(Sheets, DataSheetLineNumbersRunOnWithoutGaps) {
    // The indent is already cut off, so the columns tested below do not depend on the left margin.
    const std::vector<std::string> lines = data_sheet();
    int expected = 1;
    for (const std::string& l : lines) {
        // Body lines: vertical, section name, vertical, number, vertical.
        if (l.size() < 14 || l[10] != '\xB3' || l[13] != '\xB3') continue;
        // The number takes two columns, and stoi skips a leading blank, so " 7" reads as 7.
        EXPECT_EQ(std::stoi(l.substr(11, 2)), expected) << l;
        ++expected;
    }
    // The count starts at 1, so this asks for at least 40 numbered lines. Without it the test
    // would pass if the loop skipped every line.
    EXPECT_GT(expected, 40);
}

TEST_F(Sheets, StandardTextsOnBothSheets) {
    CalcRecord& r = calc_record;
    struct Case {
        int style, standard;
        std::string calculation_text;
        const char* data_text;
    };
    // The calculation sheet chooses its text by style and standard together: code 4 is blank for
    // style 1 and named for style 4. The data sheet prints MFR STD for both. The 25 blanks prove
    // that nothing follows the label, which a search for the label alone would not.
    const Case cases[] = {
        {1, 1, "C-std:  ASME MFC-3M/ISO 5167", "ASME MFC-3M (1989)/ISO 5167"},
        {1, 2, "C-std:  API 2530/AGA 3 (1992)", "API 2530/AGA 3 (1992)"},
        {1, 3, "C-std:  API 2530/AGA 3 (1985)", "API 2530/AGA 3 (1985)"},
        {1, 6, "C-std:  ISO 5167-2:2003", "ISO 5167-2:2003"},
        {1, 4, "C-std:" + std::string(25, ' '), "MFR STD"},
        {4, 4, "C-std:  FOXBORO IFOA", "MFR STD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculation_text);
        r.meter_style = static_cast<int16_t>(c.style);
        r.standard = static_cast<int16_t>(c.standard);
        EXPECT_TRUE(has_line_containing(calculation_sheet(), c.calculation_text));
        EXPECT_NE(line_with(data_sheet(), "STANDARD              ").find(c.data_text), std::string::npos);
    }
    // A nozzle left with the ISO code from an orifice plate names no standard.
    r.meter_type = meter_nozzle;
    r.meter_style = 1;
    r.standard = standard_iso_5167_2003;
    EXPECT_TRUE(has_line_containing(calculation_sheet(), "C-std:" + std::string(25, ' ')));
    // The long radius nozzle's style by its standard.
    EXPECT_TRUE(has_line_containing(calculation_sheet(), "Meter Style:  ASME LONG RADIUS "));
    // Only the standard changes here; the meter style stays 1, and the text goes from ASME to ISO.
    r.standard = standard_iso_5167_3_2003;
    EXPECT_TRUE(has_line_containing(calculation_sheet(), "Meter Style:  ISO LONG RADIUS "));
    // Style 3 has a name of its own, printed with the ISO standard still set.
    r.meter_style = 3;
    EXPECT_TRUE(has_line_containing(calculation_sheet(), "Meter Style:  ISA NOZZLE "));
}

}  // namespace
