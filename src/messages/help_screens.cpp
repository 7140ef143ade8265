/*
 * Shows modal help windows whose layout is fixed at compile time. Each HelpScreen joins a title,
 * window corners, text rows and the place of the OK button with a view of one text array. The
 * functions at the end hand their screen to show_help, which opens the window, writes the lines,
 * waits for one key and closes the window again. Colours are read from the settings at the time of
 * the call. The layout check fits runs in a static_assert, so a text that outgrows its frame stops
 * the build.
 */
#include "messages/help_screens.h"

#include <span>
#include <string_view>

#include "config/settings.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

// One line per row from the first text row; \xE1 is the beta sign and \xF8
// the degree sign of code page 437.
constexpr std::string_view fluid_lines[] = {
    "Db - Density @ Base Condition",
    "Df1 - Density @ Upstream Tap Condition",
    "Df2 - Density @ Downstream Tap Condition",
    "D liq - Density of Liquid Portion",
    "D vap - Vapor Portion Density",
    "Fp - Liquid Compressibility",
    "Gb - Specific Gravity @ Base Condition",
    "Gf - Specific Gravity @ Flowing Condition",
    "k - Ratio of Specific Heats, Cp/Cv",
    "Mw - Molecular Weight",
    "Pf1 - Static Pressure @ Upstream Tap Condition",
    "Pf2 - Static Pressure @ Downstream Tap Condition",
    "Pv - Liquid Vapor Pressure",
    "Quality, x - Percent of Vapor Mass to Total Mass",
    "Tf1 - Temperature @ Upstream Tap Condition",
    "Tf2 - Temperature @ Downstream Tap Condition",
    "U - Absolute Viscosity",
    "Zb - Compressibility @ Base Condition",
    "Zf1 - Compressibility @ Upstream Tap Condition",
    "Zf2 - Compressibility @ Downstream Tap Condition",
};
constexpr std::string_view sizing_lines[] = {
    "Bore - Orifice bore diameter",
    "dPm - Maximum differential head across meter (@ Max Flow)",
    "dPn - Normal differential head across meter (@ Nor Flow)",
    "Q - Operating gas or liquid flow through meter @ dPm and base conditions",
    "Qm - Maximum gas or liquid flow through meter @ dPm and base conditions",
    "Qn - Normal gas or liquid flow through meter @ dPn and base conditions",
    "q - Operating gas or liquid flow through meter @ dPm and flow conditions",
    "qm - Maximum gas or liquid flow through meter @ dPm and flow conditions",
    "qn - Normal gas or liquid flow through meter @ dPn and flow conditions",
    "W - Operating vapor or liquid gravimetric flow through meter @ dPm",
    "Wm - Maximum vapor or liquid gravimetric flow through meter @ dPm",
    "Wn - Normal vapor or liquid gravimetric flow through meter @ dPn",
};
// A hex escape takes in every hex digit that follows, so \xE1c would be read as one number too
// large for a char. The literals are therefore split before the c of "c" and "calc" and before the
// F and C of the degrees; before a slash or a blank no split is needed. Continuation lines carry
// their indent as leading blanks and take a row of their own.
constexpr std::string_view results_lines[] = {
    "Beta, \xE1 - Ratio of bore diamter to internal pipe diameter",
    "\xE1" "c - Segment beta ratio for a segmental orifice, \xE1/0.98",
    "Bore - Diameter of head-type flow meter measured at 68\xF8" "F (20\xF8" "C)",
    "\xE1" "calc @ xx %Max - Percent of maximum flow at which \xE1 is calculated",
    "Dc - Diameter of circle containing the segment of a segmental orifice",
    "dP Loss - Permanent pressure loss at maximum differential head of meter",
    "Ef - Slope of K vs. 1000 / sqrt (pipe Rd) for flange taps",
    "Ftp - Factor correcting static pressure to total pressure for critical",
    "      drop sizing of gases and vapors",
    "Hs - Height of opening of segmental orifice measured perpendicular to",
    "     the straight side at its center",
    "K - coefficient of discharge including velocity of approach",
    "K0 - coefficient of discharge including velocity of approach at a",
    "     hypothetical Reynolds number of infinity",
    "Ycr - Critical flow function for critical drop sizing of vapors",
};
constexpr std::string_view factors_lines[] = {
    "Bore Exp, Fad - Thermal expansion factor for meter",
    "Disch Coef, C - True flow rate / theoretical flow rate",
    "Expan Fact, Y1 - Gas expansion factor @ upstream tap",
    "Expan Fact, Y2 - Gas expansion factor @ downstream tap",
    "Fdh - Drain (gas or vapor) or vent (liquid) hole correction factor",
    "Fm - Manometer correction factor",
    "Fsat - Correction for saturated liquid (two-phase flow) conditions",
    "Fwv(dry) - Correction for wet-gas volume or mass to dry-gas volume",
    "           or mass",
    "Fx - Wet-steam or wet-vapor quality correction factor",
    "Pipe Exp, FaD - Thermal expansion factor for pipe",
    "Pipe Rd - Reynolds number for pipe (dimensionless)",
    "Size Fact, Sm - Sizing factor for meter",
};

constexpr std::string_view datasheet_form_lines[] = {
    "PgDn - Next page of the form",
    "PgUp - Previous page of the form",
    "Enter, Down, Tab - Next field (after the last field of a page, the",
    "      first field of the next page)",
    "Up, Shift-Tab - Previous field",
    "Left, Right, Home, End, Ins, Del, Backspace - Edit within the field",
    "Esc - Leave the form; the texts typed are kept, a number needs Enter",
    "F1 - This help",
};

constexpr std::string_view flow_uncertainty_lines[] = {
    "The budget of ISO 5167-1 for the flow of the tag, all figures in %",
    "of their values; inputs taken as independent",
    "Sensitivity - change of the flow for 1 % change of the quantity:",
    "    C, Y 1;  d 2/(1-\xE1^4);  D 2\xE1^4/(1-\xE1^4);  dP, Df 1/2",
    "u - standard uncertainty (k = 1) of the quantity, %; for C and Y",
    "    half the 95 % figure of the standard (C unc, Y unc)",
    "s x u - the quantity's share of the flow uncertainty, % of flow",
    "u(qm) - combined standard uncertainty, root sum of squares, %",
    "U(qm) - expanded uncertainty, k = 2 (about 95 %), % of flow",
    "Normal flow at Qn and dPn, maximum flow at Qm and dPm",
    "d, D, Df - bore, pipe I.D. and flowing density, % of value; dP %",
    "    of span dPm: set in Utility, Input uncert",
    "Y of a liquid is 1 exactly: its line is zero",
    "Meters and standards outside ISO 5167 state no uncertainty",
};
// \xEE is the epsilon of code page 437. The blank after it ends the escape, so this literal needs
// no split.
constexpr std::string_view symbols_lines[] = {
    "C - Discharge coefficient, true / theoretical flow (no unit)",
    "Y1, Y2 - Expansion factor at the upstream / downstream tap (no",
    "    unit), the expansibility \xEE of ISO 5167; 1 for liquids",
    "Ycr - Critical flow function of a critical-drop sizing (no unit)",
    "Ftp - Static to total pressure factor, critical drop (no unit)",
    "Fad, FaD - Thermal expansion factors of bore and pipe (no unit)",
    "Rd - Reynolds number of the pipe, ReD, at the normal flow (of the",
    "    bore in a critical drop of a gas) (no unit)",
    "\xE1 - Beta, bore / pipe I.D. (no unit)",
    "Sm - Sizing factor of the meter equation (no unit)",
    "C unc, Y unc - Relative uncertainty of C and Y the standard states,",
    "    % at about 95 % (k = 2); shown under ISO 5167 choices",
    "U(qm) - Expanded uncertainty of the flow, % at k = 2: the FLOW",
    "    UNCERTAINTY screen of the Calc menu",
};

// The members are filled by position, so their order here is the order of the numbers in the
// tables below. Nothing is owned: title and lines are views, valid because they point to literals
// and to arrays that live as long as the program.
struct HelpScreen {
    std::string_view title;
    int top, left, bottom, right;   // the window
    int first_row, last_row, col;   // the text lines
    int ok_row, ok_col;             // "< OK >"
    std::span<const std::string_view> lines;
};

// The tests compare this title and the first and last lines character by character, so a change of
// wording or place has to be made there too.
constexpr HelpScreen fluid_help{"FLUID DATA HELP", 2, 15, 25, 66, 3, 22, 17, 24, 58, fluid_lines};
constexpr HelpScreen sizing_help{"SIZING DATA HELP", 4, 3, 19, 78, 5, 16, 5, 18, 70, sizing_lines};
constexpr HelpScreen results_help{"CALCULATON RESULTS DATA HELP", 4, 3, 22, 77, 5, 19, 5, 21, 69, results_lines};
constexpr HelpScreen factors_help{"FACTOR DATA HELP", 4, 6, 20, 75, 5, 17, 8, 19, 67, factors_lines};

// Usable at compile time only because the screens and their texts are constexpr. A new screen is
// checked only once it is added to the static_assert below.
constexpr bool fits(const HelpScreen& h) {
    // Both rows are inclusive: fluid_help has 22 - 3 + 1 = 20 rows for 20 lines. show_help counts
    // rows from the lines and does not look at last_row, so this test is what ties last_row to the
    // text drawn.
    if (h.last_row - h.first_row + 1 != static_cast<int>(h.lines.size())) return false;
    // The last character must stay left of the frame column. The longest sizing lines have 72
    // characters and start in column 5, so they end in column 76, with the frame in column 78.
    for (std::string_view l : h.lines)
        if (h.col + static_cast<int>(l.size()) - 1 >= h.right) return false;
    // The comparisons are strict because the top and bottom rows belong to the frame itself.
    return h.first_row > h.top && h.last_row < h.bottom && h.ok_row < h.bottom;
}
// A wrapped explanation counts as two lines: seven key entries fill the eight rows 9 to 16.
constexpr HelpScreen datasheet_form_help{"DATASHEET DATA HELP", 7, 5, 19, 76, 9, 16, 8, 18, 68, datasheet_form_lines};
constexpr HelpScreen flow_uncertainty_help{"FLOW UNCERTAINTY HELP", 4, 4, 21, 76, 5, 18, 6, 20, 68,
                                           flow_uncertainty_lines};
constexpr HelpScreen symbols_help{"RESULT SYMBOLS AND UNITS HELP", 4, 4, 21, 76, 5, 18, 6, 20, 68, symbols_lines};

// Every line has its row and fits inside the frame.
static_assert(fits(fluid_help) && fits(sizing_help) && fits(results_help) && fits(factors_help) &&
              fits(datasheet_form_help) && fits(flow_uncertainty_help) && fits(symbols_help));

constexpr int frame_single = 1;
constexpr int title_centred_without_tees = 6;

// The order of calls matters: the window must be open before title and text are written, and w
// carries it from window_dn to window_title and window_up.
void show_help(const HelpScreen& h) {
    const int attr = settings.attr_alert;
    Window w;
    window_dn(frame_single, w, h.top, h.left, h.bottom, h.right, attr, true);
    window_title(title_centred_without_tees, w, h.title, attr);
    int row = h.first_row;
    // One row per line without wrapping or clipping here, which is why fits has to hold for the
    // table.
    for (std::string_view line : h.lines) put_text(line, row++, h.col, attr);
    put_text("< OK >", h.ok_row, h.ok_col, settings.attr_menu);
    // The key is taken from the input and its value dropped, so whichever key closes the help does
    // not act on the screen below.
    get_key();
    // Brings back the cells the window covered; a return before this call would leave the help on
    // the screen.
    window_up(w);
}

}  // namespace

// These functions take and return nothing, so they can be stored as plain void (*)() pointers, as
// the test table does.
void help_fluid() { show_help(fluid_help); }
void help_sizing() { show_help(sizing_help); }
void help_results() { show_help(results_help); }
void help_factors() { show_help(factors_help); }
void help_datasheet_form() { show_help(datasheet_form_help); }
void help_flow_uncertainty() { show_help(flow_uncertainty_help); }
void help_result_symbols() { show_help(symbols_help); }
