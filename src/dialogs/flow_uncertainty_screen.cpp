/*
 * Puts the flow-rate uncertainty of the current record into a window and holds it there until a
 * key closes it. A record that is not calculated is turned away first; otherwise the budget is
 * worked out once, before the window opens, and handed to the drawing functions. The status in
 * that result decides between the table and a text explaining why there is none. Drawing changes
 * neither the record nor the result.
 */
#include "dialogs/flow_uncertainty_screen.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "config/uncertainty_settings.h"
#include "config/units.h"
#include "messages/help_screens.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "sizing/tag_uncertainty.h"

namespace {

constexpr int top = 3, left = 2, bottom = 22, right = 77;
constexpr int label_col = 4;
constexpr int sensitivity_col = 29;
// The u and s x u columns of the normal and the maximum flow.
constexpr std::array<int, 2> u_col = {40, 58};
// In both column arrays index 0 is the normal flow and index 1 the maximum, matching the points
// array in draw_budget. A six-character figure at column 48 ends at column 53.
constexpr std::array<int, 2> c_col = {48, 66};
constexpr int err_not_calculated = 43;

// The labels of the budget lines, in the order of BudgetTerm.
std::array<std::string, budget_terms> term_labels(const CalcRecord& r) {
    // The explicit std::string is needed for the joining, since two character literals cannot be
    // added. A fluid_tap of 0 gives the label Y1, any other value Y2.
    return {"Discharge coef, C", std::string("Expansion factor, Y") + (r.fluid_tap == 0 ? "1" : "2"), "Bore, d",
            "Pipe I.D., D", "Differential, dP", "Flowing density, Df"};
}

void text(int row, int col, std::string_view s) { put_text(s, row, col, settings.attr_menu); }
void value(int row, int col, const char* format, double v) { print_fitted(row, col, settings.attr_menu, format, v); }

// Expects a result whose status is given; draw_screen checks this before the call.
void draw_budget(const CalcRecord& r, const TagUncertainty& t) {
    const std::array<const OperatingPointUncertainty*, 2> points = {&t.normal, &t.maximum};
    text(6, u_col[0], "Normal flow");
    text(6, u_col[1], "Maximum flow");
    text(7, label_col, "Pipe Rd");
    text(8, label_col, "Differential, " + unit_label(q_dp));
    for (std::size_t p = 0; p < points.size(); ++p) {
        value(7, u_col[p], "%12.0f", points[p]->re_d);
        // Converted to the display unit so that the figure agrees with the unit named in the row
        // label.
        value(8, u_col[p], "%12.4f", to_display(q_dp, points[p]->dp));
    }
    text(10, label_col, "Relative uncertainty, %");
    text(10, sensitivity_col - 1, "Sensitivity");
    for (std::size_t p = 0; p < points.size(); ++p) {
        text(10, u_col[p] + 2, "u");
        text(10, c_col[p] + 1, "s x u");
    }
    const auto labels = term_labels(r);
    for (std::size_t i = 0; i < budget_terms; ++i) {
        // The six labelled terms take rows 11 to 16, directly above the line on row 17, so another
        // term would need the rows below moved down.
        const int row = 11 + static_cast<int>(i);
        text(row, label_col, labels[i]);
        // One sensitivity column stands for both flows and shows the value of the normal flow. For
        // the differential of the sample plate, 0.5 times u 0.391 gives the s x u of 0.195.
        value(row, sensitivity_col + 2, "%7.4f", t.normal.budget.lines[i].sensitivity);
        for (std::size_t p = 0; p < points.size(); ++p) {
            value(row, u_col[p], "%6.3f", points[p]->budget.lines[i].u_pct);
            value(row, c_col[p], "%6.3f", points[p]->budget.lines[i].contribution_pct);
        }
    }
    draw_hline(1, left, right, 17, settings.attr_menu);
    text(18, label_col, "Combined, u(qm), k = 1");
    text(19, label_col, "Expanded, U(qm), k = 2 (about 95 %)");
    for (std::size_t p = 0; p < points.size(); ++p) {
        // The totals stand under the s x u columns because they combine those figures as the root
        // of the sum of squares: 0.1207262 gives 0.347, and k = 2 doubles it to 0.695.
        value(18, c_col[p], "%6.3f", points[p]->budget.combined_pct);
        value(19, c_col[p], "%6.3f", points[p]->budget.expanded_pct);
    }
}

// Any status other than no_iso_standard gets the out-of-range text, so a new status value would
// need its own branch here.
void draw_no_budget(const TagUncertainty& t) {
    if (t.status == TagUncertaintyStatus::no_iso_standard) {
        text(8, label_col, "The selected meter and standard state no uncertainty for the");
        text(9, label_col, "discharge coefficient and the expansion factor, so no");
        text(10, label_col, "uncertainty of the flow rate can be given.");
        text(12, label_col, "The ISO 5167-2, -3 and -4 choices of the meter selection");
        text(13, label_col, "state them.");
    } else {
        text(8, label_col, "The standard states no uncertainty for the discharge");
        text(9, label_col, "coefficient or the expansion factor of this tag: its beta,");
        text(10, label_col, "differential or pressure lies outside the standard's range,");
        text(11, label_col, "or the flow is a critical drop, which the standard does not cover.");
    }
}

void draw_screen(const CalcRecord& r, const UncertaintySettings& s, const TagUncertainty& t) {
    text(4, label_col, "Tag");
    text(4, label_col + 4, text_of(r.tag));
    if (t.status != TagUncertaintyStatus::no_iso_standard) text(4, 30, iso_device_name(t.device));
    text(5, label_col, "Beta");
    value(5, label_col + 5, "%7.5f", r.beta);
    if (t.status == TagUncertaintyStatus::given)
        draw_budget(r, t);
    else
        draw_no_budget(t);
    // The dP input is a percentage of span, so it differs from the u in the table: 0.25 % of a 100
    // in. span is 0.391 % of a 64 in. reading.
    print_at(20, label_col, settings.attr_menu, "Inputs (k = 1): d %.3f %%, D %.3f %%, dP %.3f %% of span, Df %.3f %%",
             s.bore_pct, s.pipe_pct, s.dp_span_pct, s.density_pct);
    put_text("< OK >", 21, 37, settings.attr_menu_hot);
    text(21, 66, "F1 Help");
}

}  // namespace

void show_flow_uncertainty() {
    const CalcRecord& r = calc_record;
    // Tested before anything is computed or drawn, so the error appears without an uncertainty
    // window behind it.
    if (r.calculated != 1) {
        show_error(err_not_calculated);
        return;
    }
    const UncertaintySettings s = uncertainty_settings();
    const TagUncertainty t = tag_uncertainty(r, s);
    Window w;
    window_dn(1, w, top, left, bottom, right, settings.attr_menu, true);
    window_title(1, w, "FLOW UNCERTAINTY", settings.attr_menu);
    // Drawn once only; the key loop does not redraw after the help, so it relies on the help
    // screen putting these cells back.
    draw_screen(r, s, t);
    while (get_key() == key_f1) help_flow_uncertainty();
    window_up(w);
}
