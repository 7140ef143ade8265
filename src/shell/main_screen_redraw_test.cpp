// The redraw of the main calculation screen: texts and colours of the
// values, row rules of each window, unit conversions and the side effects on
// the record.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "config/settings.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "testing/headless_fixture.h"

namespace {

// An expected text at a place; attr -1 leaves the colour unchecked.
struct At {
    // Screen positions count from 1, as row_text takes them; col is the leftmost cell of the text,
    // and blanks in the text are compared too.
    int row, col;
    std::string text;
    int attr = -1;
};

// Compares the text first and then the colour of each cell under it, blanks included, so a value
// in the right place with a wrong attribute fails at its column.
void expect_all(const std::vector<At>& expected) {
    for (const At& e : expected) {
        SCOPED_TRACE(std::to_string(e.row) + "," + std::to_string(e.col) + " \"" + e.text + "\"");
        // row_text takes an inclusive last column: 11 characters from column 35 end at 45.
        const int last = e.col + static_cast<int>(e.text.size()) - 1;
        EXPECT_EQ(row_text(e.row, e.col, last), e.text);
        if (e.attr < 0) continue;
        for (int c = e.col; c <= last; ++c) EXPECT_EQ(cell_attr(e.row, c), e.attr) << "column " << c;
    }
}

// Expected blanks stand for cells that must be empty after the redraw, not for cells left
// unchecked.
const std::string blank(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string shade(int n) { return std::string(static_cast<std::size_t>(n), '\xB0'); }

class RedrawTest : public HeadlessTest {
protected:
    // The frame is drawn once and each redraw goes on top of it, as redraw_main_screen writes the
    // values but no frame.
    void SetUp() override {
        HeadlessTest::SetUp();
        draw_main_frame();
    }
    // Filled by redraw() from the settings; before the first redraw they are 0, so an expected
    // list that names them has to be built after it.
    int screen = 0, field = 0, verify = 0, alert = 0;
    void redraw() {
        screen = settings.attr_screen;
        field = settings.attr_field;
        verify = settings.attr_verify;
        alert = settings.attr_alert;
        redraw_main_screen();
    }
};

TEST_F(RedrawTest, NewRecordShowsItsDefaults) {
    redraw();
    // The entries without a colour span a label, its value and its unit, which do not share one
    // attribute, so only their text is compared. The base pressure 14.69595 and the atmospheric
    // pressure 14.69600 differ in their last digits, so a swap of the two rows would show.
    expect_all({
        {25, 35, " CALCULATE ", alert},
        {25, 2, shade(7), screen},
        {5, 9, "GAS VOL-PVT-BASE", field},
        {7, 3, "Mw      ", screen},
        {7, 11, "  0.0000", field},
        {8, 3, "Zb", screen},
        {8, 12, "0.00000", field},
        {9, 3, "Zf1", screen},
        {9, 12, "0.00000", field},
        // A flowing pressure not yet entered is 0 in gauge mode, not -14.696.
        {10, 3, "Pf1", screen},
        {10, 10, "    0.000", field},
        {10, 20, "psig    ", screen},
        {11, 3, "Tf1", screen},
        {11, 13, "   0.0", field},
        {11, 20, "deg F ", screen},
        {12, 3, "U     ", screen},
        {12, 9, "   0.00000", field},
        {12, 20, "cPoise", screen},
        {13, 3, "k, Cp/Cv", screen},
        {13, 13, "0.0000", field},
        {14, 3, blank(25), screen},
        {16, 3, "Qm             0.0 scfh  ", -1},
        {17, 3, "Qn             0.0 scfh  ", -1},
        {18, 3, "dPm         0.0000 in. WC", -1},
        {20, 16, "NO ", field},
        {24, 16, "NO ", field},
        {5, 41, "ORIFICE PLATE", field},
        {7, 31, "CONCENTRIC" + blank(13), field},
        {9, 31, "FLANGE TAPS" + blank(12), field},
        {10, 42, "300+ SS", field},
        {11, 43, "   2.0", field},
        {12, 42, "STD    ", field},
        {13, 41, "   0.000", field},
        {14, 42, "CARB STL", field},
        {16, 31, "CALCULATE FOR BORE" + blank(5), field},
        {18, 31, "ASME/ISO" + blank(15), field},
        {20, 44, "UPSTREAM  ", field},
        {21, 36, " 14.69595 psia    ", -1},
        {22, 39, " 60.00 deg F ", -1},
        {23, 41, "68.0 deg F ", -1},
        {24, 36, " 14.69600 psia    ", -1},
        {5, 56, "Size Fact, SM", screen},
        {5, 71, "0.000000", verify},
        {6, 56, "Pipe Rd", screen},
        {8, 56, "Expan Fact, Y1", screen},
        {17, 56, "Beta, \xE1", screen},
        {17, 66, "0.00000", verify},
        {18, 56, "Bore", screen},
        {18, 64, "   0.0000", verify},
        {18, 74, "in.", screen},
        {19, 56, "dPn", screen},
        {19, 63, "    0.0000", verify},
        {19, 74, "in. WC", screen},
        {23, 56, "\xE1 calc @   ", screen},
        {23, 67, "  0.00", verify},
        {23, 73, " % Max ", screen},
        {24, 56, "dP Loss", screen},
        {24, 64, "     0.00", verify},
        {24, 74, "in. WC", screen},
    });
    // The redraw also leaves descriptive texts in the record; the type and the style, shown in two
    // fields of the window, stand joined in meter_desc.
    EXPECT_EQ(text_of(calc_record.meter_desc), "ORIFICE PLATE - CONCENTRIC");
    EXPECT_EQ(text_of(calc_record.tap_desc), "FLANGE TAPS");
}

TEST_F(RedrawTest, RewritesOnlyItsOwnCellsAndIsRepeatable) {
    // Taken before any redraw, so it holds the bare frame against which the cells are compared.
    const auto frame = screen_cells();
    redraw();
    const auto first = screen_cells();
    // Every drawn cell of the frame is still there, except the two places of
    // the row-25 indicators.
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            // A cell is 16 bits, the character in the low byte and the colour in the high byte.
            // Blank frame cells are skipped because values may be written there; columns 2 to 8
            // and 35 to 45 of row 25 are the SAVED and CALCULATE indicators.
            const uint16_t was = frame[static_cast<std::size_t>((row - 1) * 80 + col - 1)];
            if ((was & 0xFF) == ' ' || (row == 25 && ((col >= 2 && col <= 8) || (col >= 35 && col <= 45))))
                continue;
            EXPECT_EQ(video.at(row, col), was) << row << "," << col;
        }
    // Marked calculated and saved, the indicators turn into their other form.
    calc_record.calculated = 1;
    // saved_flag is a global of its own, not a field of the record, so both marks have to be set
    // back separately below.
    saved_flag = 1;
    redraw();
    expect_all({{25, 35, shade(11), screen}, {25, 2, " SAVED ", alert}});
    calc_record.calculated = 0;
    saved_flag = 0;
    redraw();
    // The whole screen equals the first redraw again, which shows that the forms of the indicators
    // cover each other completely.
    EXPECT_EQ(screen_cells(), first);
}

TEST_F(RedrawTest, CorruptRecordDrawsInsideItsFields) {
    // What a damaged calculation file can hold: texts without terminators,
    // codes outside every table, values that are no numbers.
    const auto frame = screen_cells();
    CalcRecord& r = calc_record;
    // memset fills the array to its last byte, so text_of finds no terminator to stop at and must
    // keep to the size of the array.
    std::memset(r.tag, 'T', sizeof r.tag);
    std::memset(r.service, 'S', sizeof r.service);
    std::memset(r.line, 'L', sizeof r.line);
    std::memset(r.fluid_name, 'F', sizeof r.fluid_name);
    std::memset(r.schedule, 'X', sizeof r.schedule);
    r.meter_type = 99;
    // 7 lies past the five rows of sizing_rows, and the equation -3 below would give the table
    // index -1 if flow_labels did not refuse it.
    r.calc_type = 7;
    r.flow_equation = -3;
    r.fluid_tap = 5;
    r.k_or_fp = std::numeric_limits<double>::infinity();
    r.dp_max = 1.0;
    r.dp_norm = std::nan("");
    // A pipe diameter below zero cannot give a usable ratio, so beta is expected to be 0 at the
    // end.
    r.pipe_id = -1.0;
    r.reynolds = 1e12;
    redraw();
    // A result too wide for its field shows as asterisks.
    EXPECT_EQ(row_text(6, 71, 79), "******** ");
    // Each text is cut at its field: the dividers beside them stay.
    EXPECT_EQ(row_text(3, 7, 19), std::string(12, 'T') + " ");
    // The range is one column wider than the field: the blank after the 26 letters shows that the
    // text did not run on.
    EXPECT_EQ(row_text(3, 27, 53), std::string(26, 'S') + " ");
    EXPECT_EQ(row_text(3, 61, 79), std::string(18, 'L') + " ");
    EXPECT_EQ(row_text(6, 9, 23), std::string(15, 'F'));
    EXPECT_EQ(row_text(12, 42, 48), std::string(7, 'X'));
    // These rows and columns are where dividers may stand beside the texts; a cell that is blank
    // in the frame has none in that row and is skipped.
    for (int row : {3, 6, 12, 16, 20}) {
        for (int col : {1, 20, 28, 54, 80}) {
            const uint16_t was = frame[static_cast<std::size_t>((row - 1) * 80 + col - 1)];
            if ((was & 0xFF) == ' ') continue;
            EXPECT_EQ(video.at(row, col), was) << row << "," << col;
        }
    }
    // Nothing of the unknown codes is drawn.
    EXPECT_EQ(row_text(5, 9, 27), blank(19));
    EXPECT_EQ(row_text(16, 3, 27), blank(25));
    EXPECT_EQ(row_text(16, 31, 53), blank(23));
    EXPECT_EQ(row_text(7, 31, 53), blank(23));
    EXPECT_EQ(row_text(20, 44, 53), blank(10));
    EXPECT_EQ(row_text(18, 56, 79), blank(24));
    // No Reynolds or expansion label, operating point or permanent loss for
    // a calculation type that none of them belongs to.
    EXPECT_EQ(row_text(6, 56, 70), blank(15));
    EXPECT_EQ(row_text(8, 56, 70), blank(15));
    EXPECT_EQ(row_text(23, 56, 79), blank(24));
    EXPECT_EQ(row_text(24, 56, 79), blank(24));
    EXPECT_EQ(r.beta, 0.0);
    EXPECT_EQ(r.beta_calc_pct, 0.0);
}

// inf and nan from a damaged file or a unit factor never reach the screen:
// every value shows as asterisks instead.
TEST_F(RedrawTest, NoValueShowsAsInfOrNan) {
    CalcRecord& r = calc_record;
    const double inf = std::numeric_limits<double>::infinity();
    r.flow_max = std::nan("");
    r.flow_norm = -inf;
    r.base_pressure = inf;
    r.atm_pressure = std::nan("");
    r.mw_or_vapor = inf;
    r.flow_temp = std::nan("");
    // A negated nan can print as "-nan", so the sign is tried too.
    r.disch_coef = -std::nan("");
    r.f_sat_quality = std::nan("");
    r.use_quality = 1;
    // Equation 4 is a vapour-mass one; with another kind the redraw would turn use_quality off and
    // the nan in f_sat_quality would not be tried.
    r.flow_equation = 4;
    r.pipe_id = inf;
    r.nominal_pipe_dia = std::nan("");
    r.ep_or_ftp = inf;
    redraw();
    for (int row = 1; row <= 25; ++row) {
        std::string text = row_text(row);
        // Lower-cased so that "INF" or "NaN" would be found as well.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(text.find("nan"), std::string::npos) << row << ": " << row_text(row);
        EXPECT_EQ(text.find("inf"), std::string::npos) << row << ": " << row_text(row);
    }
    // The asterisks fill the width of the format, 11 for a flow and 9 for a pressure, so the
    // columns stay aligned.
    EXPECT_EQ(row_text(16, 10, 20), std::string(11, '*'));   // Qm
    EXPECT_EQ(row_text(21, 36, 44), std::string(9, '*'));    // Pb
    EXPECT_EQ(row_text(7, 71, 78), std::string(8, '*'));     // Disch Coef, C
}

// 0.009 still takes the exponent form and 0.0091 the fixed one, while zero stays fixed although it
// is below the limit. Both forms fill the same ten columns, so neither leaves a digit of the other
// behind.
TEST_F(RedrawTest, ViscosityTurnsToExponentFormUpToPointZeroZeroNine) {
    struct Case {
        int system;
        double viscosity;  // cP
        std::string shown;
    } cases[] = {
        {0, 0.005, "5.000e-03 "}, {0, 0.0, "   0.00000"}, {0, 0.009, "9.000e-03 "}, {0, 0.0091, "   0.00910"},
        {0, 1.5, "   1.50000"},
        // The rule looks at the shown value: 0.5 cP is 0.005 Poise.
        {3, 0.5, "5.000e-03 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viscosity);
        settings.unit_system = static_cast<int16_t>(c.system);
        calc_record.viscosity = c.viscosity;
        redraw();
        EXPECT_EQ(row_text(12, 9, 18), c.shown);
        EXPECT_EQ(cell_attr(12, 9), field);
    }
}

TEST_F(RedrawTest, FluidRowsFollowTheEquation) {
    // In the gas and vapour cases even equations begin with Mw, odd ones with a density. A
    // critical calculation (type 3 or 4) adds Mw to the odd ones, unless the quality correction
    // puts D liq in its place; for a liquid it adds Pv, which also displaces D vap.
    struct Case {
        int equation, calc_type, quality, sat_liquid;
        std::vector<std::string> labels;  // rows 7 to 14, the first 6 characters
    } cases[] = {
        {0, 0, 0, 0, {"Mw", "Zb", "Zf1", "Pf1", "Tf1", "U", "k, Cp/", ""}},
        {1, 0, 0, 0, {"Db", "Df1", "Pf1", "Tf1", "U", "k, Cp/", "", ""}},
        {1, 3, 0, 0, {"Db", "Df1", "Pf1", "Tf1", "U", "k, Cp/", "Mw", ""}},
        {2, 0, 0, 0, {"Mw", "Zf1", "Pf1", "Tf1", "U", "k, Cp/", "", ""}},
        {3, 4, 0, 0, {"Df1", "Pf1", "Tf1", "U", "k, Cp/", "Mw", "", ""}},
        {4, 0, 1, 0, {"Mw", "Zf1", "Pf1", "Tf1", "U", "k, Cp/", "D liq", "Qualit"}},
        {4, 0, 0, 0, {"Mw", "Zf1", "Pf1", "Tf1", "U", "k, Cp/", "", ""}},
        {5, 3, 0, 0, {"Df1", "Pf1", "Tf1", "U", "k, Cp/", "Mw", "", ""}},
        {5, 3, 1, 0, {"Df1", "Pf1", "Tf1", "U", "k, Cp/", "D liq", "Qualit", ""}},
        {6, 0, 0, 1, {"Gb", "Gf", "Pf1", "Tf1", "U", "Fp", "D vap", "Qualit"}},
        {7, 0, 0, 0, {"Db", "Df", "Pf1", "Tf1", "U", "Fp", "", ""}},
        {8, 3, 0, 0, {"Gf", "Pf1", "Tf1", "U", "Fp", "Pv", "", ""}},
        {9, 0, 0, 1, {"Df", "Pf1", "Tf1", "U", "Fp", "D vap", "Qualit", ""}},
        {10, 0, 0, 0, {"Gf", "Pf1", "Tf1", "U", "Fp", "", "", ""}},
        {11, 4, 0, 1, {"Df", "Pf1", "Tf1", "U", "Fp", "Pv", "Qualit", ""}},
        {12, 0, 0, 0, {"", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("equation " + std::to_string(c.equation) + " calc " + std::to_string(c.calc_type));
        // Each case is drawn over the previous one: stale rows must be cleared.
        calc_record.flow_equation = static_cast<int16_t>(c.equation);
        calc_record.calc_type = static_cast<int16_t>(c.calc_type);
        calc_record.use_quality = static_cast<int16_t>(c.quality);
        calc_record.use_sat_liquid = static_cast<int16_t>(c.sat_liquid);
        redraw();
        for (std::size_t i = 0; i < 8; ++i) {
            // Six characters are read, so "k, Cp/Cv" is expected as "k, Cp/" and "Quality, x" as
            // "Qualit".
            std::string label = row_text(7 + static_cast<int>(i), 3, 8);
            // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
            // string is erased and matches an empty label.
            label.erase(label.find_last_not_of(' ') + 1);
            EXPECT_EQ(label, c.labels[i]) << "row " << 7 + i;
        }
    }
    // An unknown equation draws no heading either.
    EXPECT_EQ(row_text(5, 9, 27), blank(19));
}

TEST_F(RedrawTest, DownstreamTapAndTheVapourPropertiesOfALiquid) {
    CalcRecord& r = calc_record;
    // Tap 1 turns the suffix of density, pressure, temperature and expansion factor from 1 to 2.
    r.fluid_tap = 1;
    r.flow_equation = 3;
    r.flow_prop = 0.25;
    redraw();
    expect_all({
        {7, 3, "Df2", screen},
        {7, 8, "    0.25000", field},
        {7, 20, "lb/ft3", screen},
        {8, 3, "Pf2", screen},
        {9, 3, "Tf2", screen},
        {8, 56, "Expan Fact, Y2", screen},
        {20, 44, "DOWNSTREAM", field},
    });
    // A liquid's critical drop with the saturated-liquid correction: the
    // vapour pressure, always absolute, where D vap would stand, the quality
    // below it; the results window keeps no line on rows 23 and 24.
    r.fluid_tap = 0;
    r.flow_equation = 6;
    r.calc_type = 4;
    r.use_sat_liquid = 1;
    // The field serves as the molecular weight of a gas and as the vapour pressure of a liquid;
    // here its 20.0 must appear in the Pv row.
    r.mw_or_vapor = 20.0;
    r.quality_pct = 95.5;
    redraw();
    expect_all({
        {13, 3, "Pv", screen},
        {13, 10, "   20.000", field},
        {13, 20, "psia    ", screen},
        {14, 3, "Quality, x", screen},
        {14, 14, "95.50", field},
        {14, 20, "%", screen},
        {6, 56, "Pipe Rd", screen},
        {8, 56, "Bore Exp, Fad", screen},
        {9, 56, "Pipe Exp, FaD", screen},
        {10, 56, blank(24), screen},
        {15, 56, "Fsat", screen},
        {23, 56, blank(24), screen},
        {24, 56, blank(24), screen},
    });
}

TEST_F(RedrawTest, QualityCorrectionGoesOffWithAnotherEquation) {
    calc_record.flow_equation = 4;
    calc_record.use_quality = 1;
    redraw();
    expect_all({{24, 16, "YES", field}, {14, 3, "Quality, x", screen}, {15, 56, "Fx", screen}});
    // Only the equation changes; the switch is still 1 when the redraw starts. That row 24 reads
    // NO after this one redraw shows that the switch was turned off before the factors were drawn.
    calc_record.flow_equation = 0;
    redraw();
    EXPECT_EQ(calc_record.use_quality, 0);
    expect_all({{24, 16, "NO ", field}, {14, 3, blank(25), screen}, {15, 56, blank(24), screen}});
}

TEST_F(RedrawTest, CriticalDropOfAGas) {
    CalcRecord& r = calc_record;
    r.calc_type = 3;
    r.flow_equation = 0;
    // The exponent 3.5 in the ratio below is k / (k - 1) = 1.4 / 0.4, and 2.4 is k + 1. The limit
    // 0.528282 x 114.696 = 60.592 psia less 14.696 gives the gauge figure.
    r.k_or_fp = 1.4;
    r.flow_pressure = 114.696;  // 100 psig
    r.ep_or_ftp = 1.0;
    redraw();
    // Critical ratio (2 / 2.4) ^ 3.5 = 0.528282: 60.592 psia, 45.90 psig.
    expect_all({
        {5, 56, "Ftp", screen},
        {5, 71, "1.000000", verify},
        {6, 56, "Bore Rd", screen},
        {8, 56, "Crit Exp, Ycr", screen},
        {24, 56, "Pf2 <", screen},
        {24, 63, "   45.90", verify},
        {24, 72, "psig    ", screen},
        {23, 56, blank(24), screen},
        {16, 3, "Q", screen},
        {16, 10, "        0.0", field},
        {16, 22, "scfh  ", screen},
        {17, 3, blank(25), screen},
        {16, 31, "CALC BORE FOR CRIT DROP", field},
        {18, 31, "CRITICAL DROP" + blank(10), field},
        {9, 31, "NONE" + blank(19), field},
    });
    EXPECT_EQ(text_of(r.tap_desc), "NONE");
    for (std::string_view t : {text_of(r.ds_tap_size), text_of(r.ds_tap_qty), text_of(r.ds_tap_orient),
                               text_of(r.ds_meter_type), text_of(r.ds_chart_range), text_of(r.ds_multiplier)})
        EXPECT_EQ(t, "N/A");
    // No critical ratio for k up to 1.
    r.k_or_fp = 1.0;
    redraw();
    EXPECT_EQ(row_text(24, 63, 70), "    0.00");
}

TEST_F(RedrawTest, OperatingPointFollowsTheNewFlowsAtOnce) {
    CalcRecord& r = calc_record;
    // A bore calculation takes the ratio of the flows, 800 / 1000 = 80 %, and the redraw that
    // first sees the new flows must already show it.
    r.flow_max = 1000.0;
    r.flow_norm = 800.0;
    redraw();
    EXPECT_EQ(row_text(23, 67, 72), " 80.00");
    EXPECT_EQ(cell_attr(23, 67), verify);
    EXPECT_EQ(row_text(17, 10, 20), "      800.0");
    // A normal flow above the maximum keeps the previous percentage.
    r.flow_norm = 1200.0;
    redraw();
    EXPECT_DOUBLE_EQ(r.beta_calc_pct, 80.0);
    // Other calculations: the square root of the differential ratio.
    r.calc_type = 1;
    // sqrt(25 / 100) = 0.5, since flow goes with the root of the differential.
    r.dp_max = 100.0;
    r.dp_norm = 25.0;
    redraw();
    EXPECT_EQ(row_text(23, 67, 72), " 50.00");
    // A ratio that has no root keeps the value.
    r.dp_norm = -25.0;
    redraw();
    EXPECT_DOUBLE_EQ(r.beta_calc_pct, 50.0);
}

TEST_F(RedrawTest, CalibratedMeterShowsTheUsersShortName) {
    // With type 6 the texts belong to the user. The short name is the first 13 characters of
    // meter_desc, "CALIBRATED WE", which is the width of its field at column 41, while both longer
    // texts must come through the redraw unchanged.
    calc_record.meter_type = 6;
    set_text(calc_record.meter_desc, "CALIBRATED WEDGE METER");
    set_text(calc_record.tap_desc, "MAKER TAPS");
    redraw();
    EXPECT_EQ(text_of(calc_record.meter_type_name), "CALIBRATED WE");
    expect_all({
        {5, 41, "CALIBRATED WE", field},
        {7, 31, "SPECIAL" + blank(16), field},
        {18, 31, "CALIBRATED C COEFF" + blank(5), field},
        {9, 31, "MAKER TAPS", field},
    });
    EXPECT_EQ(text_of(calc_record.meter_desc), "CALIBRATED WEDGE METER");
}

TEST_F(RedrawTest, MeterCodesGiveTheirTexts) {
    struct Case {
        // The first two cases differ only in the tap code: with style 4 on an integral orifice,
        // tap 1 gives a quadrant edge and tap 3 a square edge, so style and tap have to be read
        // together there.
        int type, style, tap, standard, calc_type;
        std::string name, desc, taps, style_text, standard_text;
    } cases[] = {
        {1, 4, 1, 4, 0, "INTEGRAL", "INTEGRAL - QUADRANT", "CORNER TAPS", "QUADRANT-EDGED", "FOXBORO IFOA"},
        {1, 4, 3, 4, 0, "INTEGRAL", "INTEGRAL - CONCENTRIC", "CORNER TAPS", "SQUARE-EDGED", "FOXBORO IFOA"},
        {1, 2, 2, 1, 0, "ORIFICE PLATE", "ORIFICE PLATE - SEGMENTAL", "CORNER TAPS", "SEGMENTAL", "ASME/ISO"},
        {1, 1, 3, 3, 0, "ORIFICE PLATE", "ORIFICE PLATE - CONCENTRIC", "RADIUS TAPS", "CONCENTRIC",
         "API/AGA (85-91)"},
        {1, 1, 1, 2, 0, "ORIFICE PLATE", "ORIFICE PLATE - CONCENTRIC", "FLANGE TAPS", "CONCENTRIC", "API/AGA (92)"},
        // Code 4 is the integral orifice's whatever the style; code 6 ISO 5167-2:2003.
        {1, 1, 2, 4, 0, "ORIFICE PLATE", "ORIFICE PLATE - CONCENTRIC", "CORNER TAPS", "CONCENTRIC",
         "FOXBORO IFOA"},
        {1, 1, 2, 6, 0, "ORIFICE PLATE", "ORIFICE PLATE - CONCENTRIC", "CORNER TAPS", "CONCENTRIC",
         "ISO 5167-2:2003"},
        // Codes outside the tables: the taps keep their text, the window
        // fields are blank.
        {1, 9, 9, 9, 0, "ORIFICE PLATE", "ORIFICE PLATE - ", "PREVIOUS", "", ""},
        {2, 4, 1, 1, 0, "FLOW NOZZLE", "VENTURI NOZZLE-ISA INLET", "CORNER/THROAT TAPS", "VENTURI-NOZZLE",
         "ASME/ISO"},
        {3, 2, 2, 1, 0, "VENTURI", "VENTURI - ROUGH-CAST INLET", "D & THROAT d/2 TAPS", "ROUGH-CAST INLET",
         "ASME/ISO - 7 DEG EXIT"},
        {4, 1, 1, 1, 0, "UVT", "UNIVERSAL VENTURI TUBE", "MFR STD", "UNIVERSAL VENTURI TUBE", "ASME/ISO"},
        {7, 1, 0, 1, 4, "FLOW NOZZLE", "ASME LONG RADIUS NOZZLE", "NONE", "ASME LONG RADIUS", "CRITICAL DROP"},
        {12, 1, 0, 1, 3, "ORIFICE PLATE", "ORIFICE PLATE - THICK SQ-EDGED", "NONE", "THICK SQ-EDGED",
         "CRITICAL DROP"},
        // The calibrated critical meter keeps the user's texts and shows no "CRITICAL DROP".
        {10, 1, 0, 1, 3, "PREVIOUS", "PREVIOUS", "NONE", "SPECIAL", "CALIBRATED C COEFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("meter " + std::to_string(c.type) + "/" + std::to_string(c.style));
        CalcRecord& r = calc_record;
        // A marker in each text before the redraw tells a text that was written from one that was
        // left alone; the cases that expect "PREVIOUS" rely on it.
        set_text(r.meter_type_name, "PREVIOUS");
        set_text(r.meter_desc, "PREVIOUS");
        set_text(r.tap_desc, "PREVIOUS");
        r.meter_type = static_cast<int16_t>(c.type);
        r.meter_style = static_cast<int16_t>(c.style);
        r.tap_style = static_cast<int16_t>(c.tap);
        r.standard = static_cast<int16_t>(c.standard);
        r.calc_type = static_cast<int16_t>(c.calc_type);
        // Types 7 to 10 are drawn with the gas equation 0, the others, 12 included, with the
        // liquid equation 6.
        r.flow_equation = c.type >= 7 && c.type <= 10 ? 0 : 6;
        redraw();
        EXPECT_EQ(text_of(r.meter_type_name), c.name);
        EXPECT_EQ(text_of(r.meter_desc), c.desc);
        EXPECT_EQ(text_of(r.tap_desc), c.taps);
        std::string style = row_text(7, 31, 53), standard = row_text(18, 31, 53);
        style.erase(style.find_last_not_of(' ') + 1);
        standard.erase(standard.find_last_not_of(' ') + 1);
        EXPECT_EQ(style, c.style_text);
        EXPECT_EQ(standard, c.standard_text);
    }
}

TEST_F(RedrawTest, ResultRowsByCalculationAndMeter) {
    struct Case {
        const char* what;
        int calc_type, style, standard, tap;
        // Some literals below break after \xE1 because a hex escape takes in all hex digits that
        // follow: the c of "c:" would become part of the number.
        std::vector<At> expected;
    } cases[] = {
        {"bore", 0, 1, 1, 1, {{18, 56, "Bore", -1}, {18, 64, "   1.0000", -1}, {18, 74, "in.", -1},
                              {19, 56, "dPn", -1}, {19, 63, "   25.0000", -1}}},
        {"flow", 1, 1, 1, 1, {{18, 56, "Qm", -1}, {18, 62, "     1000.0", -1}, {18, 74, "scfh  ", -1},
                              {19, 56, "Qn", -1}, {19, 62, "      800.0", -1},
                              {16, 3, "Bore", -1}, {17, 3, "dPm", -1}, {18, 3, "dPn", -1}}},
        {"dP", 2, 1, 1, 1, {{18, 56, "dPm", -1}, {18, 63, "  100.0000", -1}, {18, 74, "in. WC", -1},
                            {19, 56, "dPn", -1}, {19, 63, "   25.0000", -1}, {18, 3, "Bore", -1}}},
        {"crit flow", 4, 1, 1, 1, {{18, 56, "Flow", -1}, {18, 62, "      800.0", -1}, {18, 74, "scfh  ", -1},
                                   {19, 56, blank(24), -1}, {16, 3, "Bore", -1}}},
        {"segmental", 0, 2, 1, 1, {{17, 56, "Beta, \xE1" "c:", -1}, {20, 56, "Hs:", -1}, {20, 64, "   0.5000", -1},
                                   {20, 74, "in.", -1}, {21, 56, "Dc:", -1}, {21, 64, "   1.8000", -1},
                                   {21, 74, "in.", -1}}},
        // The quadrant radius keeps a row of its own below the normal dP.
        {"quadrant", 0, 6, 1, 1, {{19, 56, "dPn", -1}, {20, 56, "Quad r", -1}, {20, 64, "   0.1250", -1},
                                  {20, 74, "in.", -1}}},
        {"Buckingham", 0, 1, 3, 1, {{20, 56, "K ", -1}, {20, 65, "0.600000", -1}, {21, 56, "K0", -1},
                                    {21, 65, "0.125000", -1}, {22, 56, "Ef", -1}, {22, 64, "    1.000", -1}}},
        {"Buckingham pipe taps", 0, 1, 3, 4, {{22, 56, "Ep", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is not reset between the cases and the values below are the same in each, so
        // the rows change by the four codes alone and must cover what the case before left.
        CalcRecord& r = calc_record;
        r.calc_type = static_cast<int16_t>(c.calc_type);
        r.meter_style = static_cast<int16_t>(c.style);
        r.standard = static_cast<int16_t>(c.standard);
        r.tap_style = static_cast<int16_t>(c.tap);
        r.bore = 1.0;
        r.flow_max = 1000.0;
        // The critical-flow case expects this value, 800.0, under "Flow", while the flow case
        // shows both flows.
        r.flow_norm = 800.0;
        r.dp_max = 100.0;
        r.dp_norm = 25.0;
        r.hs = 0.5;
        r.dc = 1.8;
        r.k_flow = 0.6;
        // One field serves two rows: the quadrant case shows it as the radius 0.1250 in., the
        // Buckingham case as K0 0.125000.
        r.k0_or_quad_r = 0.125;
        // The label of this value follows the taps: Ep with tap 4, Ef with tap 1 under the same
        // standard.
        r.ep_or_ftp = 1.0;
        redraw();
        expect_all(c.expected);
    }
}

// An orifice plate under ISO 5167-2:2003 shows the uncertainties the standard
// states on rows 20 and 21: C at beta 0.5 in 4.026 in. 0.50 %; the
// expansibility 3.5 dP / (k p1) = 3.5 x 3.6062 / (1.3 x 100) = 0.10 %.
TEST_F(RedrawTest, Iso5167PlateShowsItsUncertainties) {
    CalcRecord& r = calc_record;
    // The bore calculation leaves beta alone; any other type would replace the 0.5 below by bore /
    // pipe I.D.
    r.calc_type = calc_bore;
    r.standard = standard_iso_5167_2003;
    r.beta = 0.5;
    r.pipe_id = 4.026;
    r.reynolds = 1e5;
    r.flow_pressure = 100.0;
    r.k_or_fp = 1.3;
    r.dp_norm = 100.0;
    redraw();
    expect_all({{20, 56, "C unc", screen}, {20, 72, "\xF1", screen}, {20, 73, "0.50", verify}, {20, 78, "%", screen},
                {21, 56, "Y unc", screen}, {21, 72, "\xF1" "0.10 %", -1}});
    // 2.067 in. (52.50 mm) adds 0.9 x 0.25 x 0.733 %: 0.66 %; a liquid has no expansibility row.
    r.pipe_id = 2.067;
    r.flow_equation = eq_liq_vol_dens_flow;
    redraw();
    expect_all({{20, 72, "\xF1" "0.66 %", -1}, {21, 56, blank(24), -1}});
    // Another standard, or beta outside 0.1 to 0.75: nothing.
    r.beta = 0.8;
    redraw();
    expect_all({{20, 56, blank(24), -1}});
    // Beta goes back into range first, so the blank rows that follow are due to the standard
    // alone.
    r.beta = 0.5;
    r.standard = 1;
    redraw();
    expect_all({{20, 56, blank(24), -1}, {21, 56, blank(24), -1}});
}

TEST_F(RedrawTest, BetaFromBoreAndPipeIdOnlyOnceThePipeIsKnown) {
    CalcRecord& r = calc_record;
    r.calc_type = 1;
    r.bore = 1.0335;
    // A leftover beta that the redraw has to replace by 0, as no ratio can be formed with a pipe
    // I.D. of 0.
    r.beta = 0.7;
    redraw();  // pipe I.D. still 0
    EXPECT_EQ(r.beta, 0.0);
    EXPECT_EQ(row_text(17, 66, 72), "0.00000");
    // Beta becomes 1.0335 / 2.067 = 0.5, and the loss 1 - 0.12 - 0.13 - 0.02 = 0.73 of 100 in. WC,
    // so beta must be recomputed before the loss is.
    r.pipe_id = 2.067;
    r.dp_max = 100.0;
    redraw();
    EXPECT_EQ(row_text(17, 66, 72), "0.50000");
    EXPECT_EQ(cell_attr(17, 66), verify);
    // The permanent loss of the same redraw uses that beta:
    // (1 - 0.24 b - 0.52 b^2 - 0.16 b^3) dPm at b = 0.5.
    EXPECT_EQ(row_text(24, 64, 72), "    73.00");
    // The bore calculation keeps the solver's beta.
    r.calc_type = 0;
    // Bore and pipe I.D. still give 0.5, so seeing 0.61234 proves that the ratio was not taken.
    r.beta = 0.61234;
    redraw();
    EXPECT_EQ(row_text(17, 66, 72), "0.61234");
}

TEST_F(RedrawTest, CorrectionFactorsShowOnlyWhenSwitchedOn) {
    CalcRecord& r = calc_record;
    r.use_manometer = 1;
    r.f_manometer = 0.998;
    // The factor Fdh is not set here: the expected 1.000000 is what the record already holds, and
    // the switch decides whether its row is drawn.
    r.use_drain_vent = 1;
    r.drain_hole_dia = 0.125;
    r.use_water_vapor = 2;  // not exactly on: off, as the engine reads it
    redraw();
    expect_all({
        {20, 16, "YES", field},
        {21, 16, "YES", field},
        {22, 16, "NO ", field},
        {21, 20, " 0.1250", field},
        {12, 56, "Fm", screen},
        {12, 71, "0.998000", verify},
        {13, 56, "Fdh", screen},
        {13, 71, "1.000000", verify},
        {14, 56, blank(24), screen},
    });
    // The diameter keeps its 0.125 in the record; only the switch goes off, and both the diameter
    // and the Fdh row must vanish.
    r.use_drain_vent = 0;
    redraw();
    expect_all({{21, 20, blank(7), screen}, {13, 56, blank(24), screen}});
}

TEST_F(RedrawTest, SiUnitsShowSiLabelsAndValues) {
    settings.unit_system = 1;
    // The record keeps its own units and only the display converts: 100 psi above atmosphere shows
    // as 689.476 kPa, 671.67 less 459.67 is 212 deg F or 100 deg C, and 100 in. gives 2540 mm.
    CalcRecord& r = calc_record;
    r.flow_equation = 1;
    r.flow_pressure = 114.696;
    r.flow_temp = 671.67;  // 212 deg F
    r.bore = 1.0;
    r.dp_max = 100.0;
    redraw();
    expect_all({
        {7, 3, "Db", screen},
        {7, 20, "kg/m3 ", screen},
        {9, 10, "  689.476", field},
        {9, 20, "kPa-g   ", screen},
        {10, 13, " 100.0", field},
        {10, 20, "deg C ", screen},
        {16, 3, "Qm", screen},
        {16, 22, "N m3/h", screen},
        {18, 3, "dPm      2540.0000 mm WC ", -1},
        {11, 50, "mm ", screen},
        {13, 50, "mm ", screen},
        {21, 36, "101.32500 kPa-a   ", -1},
        {22, 39, " 15.56 deg C ", -1},
        {23, 41, "20.0 deg C ", -1},
        {18, 64, "  25.4000", verify},
        {18, 74, "mm ", screen},
        {24, 74, "mm WC", screen},
    });
}

}  // namespace
