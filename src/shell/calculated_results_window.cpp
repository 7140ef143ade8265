// The Calculated Results window, columns 56 to 79: size factor, Reynolds
// number, coefficients and factors, beta and the quantity solved for, with
// the operating point and the permanent loss (or, for a critical drop of a
// gas, the downstream pressure that keeps the flow critical).
#include <array>
#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "screen/screen.h"
#include "shell/main_screen_windows.h"
#include "sizing/calculation.h"
#include "sizing/coefficient_uncertainty.h"
#include "sizing/expansion_factors.h"

namespace {

constexpr int left = 56;
constexpr int width = 24;
constexpr int factor_col = 71;
constexpr char beta_char = '\xE1';  // the Greek beta of the character set

int screen_attr() { return settings.attr_screen; }
int verify_attr() { return settings.attr_verify; }

void clear_row(int row) { fill_cells(row, left, width, ' ', screen_attr()); }
void label(int row, std::string_view text, int col = left) {
    print_at(row, col, screen_attr(), "%s", std::string(text).c_str());
}
// A label padded to 23 cells (covering an older, longer one).
void wide_label(int row, std::string_view text) {
    print_at(row, left, screen_attr(), "%-23s", std::string(text).c_str());
}
void factor(int row, double value, const char* format = "%8.6f", int col = factor_col) {
    print_fitted(row, col, verify_attr(), format, value);
}

// Bore, flow and dP calculations: Reynolds label, expansion-factor label,
// operating point and permanent pressure loss.
void conventional_lines() {
    const CalcRecord& r = calc_record;
    label(6, "Pipe Rd");
    label(8, "Expan Fact, ");
    if (r.flow_equation < 6) label(8, r.fluid_tap == 0 ? "Y1" : "Y2", 68);
    const std::string op = std::string(1, beta_char) + " calc @   xxx.xx % Max ";
    label(23, op);
    factor(23, r.beta_calc_pct, "%6.2f", 67);
    label(24, "dP Loss");
    print_fitted(24, 64, verify_attr(), "%9.2f", to_display(q_dp, permanent_pressure_loss(r)));
    print_at(24, 74, screen_attr(), "%s", unit_label(q_dp).c_str());
}

// Critical drop of a gas or vapour: Ftp in place of the size factor, the
// bore Reynolds number, the critical expansion factor and the highest
// downstream pressure at which the flow stays critical.
void critical_gas_lines() {
    const CalcRecord& r = calc_record;
    clear_row(5);
    label(5, "Ftp");
    factor(5, r.ep_or_ftp);
    label(6, "Bore Rd");
    label(8, "Crit Exp, Ycr");
    label(24, "Pf2 <");
    factor(24, to_display(q_pressure, pressure_to_display(critical_downstream_pressure(r))), "%8.2f", 63);
    print_at(24, 72, screen_attr(), "%-8s", unit_label(q_pressure).c_str());
}

constexpr std::array<std::string_view, 4> correction_labels = {"Fm", "Fdh", "Fwv(dry)", "Fsat"};

void correction_factors() {
    const CalcRecord& r = calc_record;
    const std::array<int16_t, 3> switches = {r.use_manometer, r.use_drain_vent, r.use_water_vapor};
    const std::array<double, 3> values = {r.f_manometer, r.f_drain, r.f_water_vapor};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const int row = 12 + static_cast<int>(i);
        clear_row(row);
        if (switches[i] != 1) continue;
        label(row, correction_labels[i]);
        factor(row, values[i]);
    }
    clear_row(15);
    if (r.use_sat_liquid == 1 || r.use_quality == 1) {
        label(15, r.use_sat_liquid == 1 ? "Fsat" : "Fx");
        factor(15, r.f_sat_quality);
    }
}

// "C unc" and the like: a relative uncertainty as "\xF1" "0.50 %" at columns 72 to 78.
void uncertainty_line(int row, std::string_view text, double pct) {
    label(row, text);
    print_at(row, 72, screen_attr(), "\xF1");
    factor(row, pct, "%4.2f", 73);
    print_at(row, 78, screen_attr(), "%%");
}

// Segmental orifice dimensions, quadrant radius, the Buckingham terms and the
// uncertainties ISO 5167-2:2003 states for its plates.
void meter_lines() {
    const CalcRecord& r = calc_record;
    const bool orifice = r.meter_type == meter_orifice;
    const std::string bore_unit = unit_label(q_bore);
    if (orifice && r.meter_style == 2) {  // segmental
        label(17, std::string("Beta, ") + beta_char + "c:");
        label(20, "Hs:");
        print_fitted(20, 64, verify_attr(), "%9.4f", to_display(q_bore, r.hs));
        print_at(20, 74, screen_attr(), "%-3s", bore_unit.c_str());
        label(21, "Dc:");
        print_fitted(21, 64, verify_attr(), "%9.4f", to_display(q_bore, r.dc));
        print_at(21, 74, screen_attr(), "%-3s", bore_unit.c_str());
    } else {
        label(17, std::string("Beta, ") + beta_char);
        // The quadrant radius stands on row 20, which no other line of a
        // quadrant-edged plate takes, so it shows for every calculation.
        if (orifice && r.meter_style == 6) {
            print_at(20, left, screen_attr(), "%-17s %-3s", "Quad r", bore_unit.c_str());
            factor(20, to_display(q_bore, r.k0_or_quad_r), "%9.4f", 64);
        }
    }
    if (orifice && r.meter_style == 1 && r.standard == 3) {  // concentric, API/AGA (85-91)
        label(20, "K");
        factor(20, r.k_flow, "%8.6f", 65);
        label(21, "K0");
        factor(21, r.k0_or_quad_r, "%8.6f", 65);
        label(22, r.tap_style == 1 ? "Ef" : "Ep");
        factor(22, r.ep_or_ftp, "%9.3f", 64);
    }
    const CoefficientUncertainty u = iso_5167_uncertainty(r);
    if (u.c_known) uncertainty_line(20, "C unc", u.c_pct);
    if (u.y_known) uncertainty_line(21, "Y unc", u.y_pct);
}

constexpr ValueLine bore_line{LineLabel::fixed, "Bore", q_bore, 3, &CalcRecord::bore, "%9.4f", 64};
constexpr ValueLine dp_max_line{LineLabel::fixed, "dPm", q_dp, 6, &CalcRecord::dp_max, "%10.4f", 63};
constexpr ValueLine dp_norm_line{LineLabel::fixed, "dPn", q_dp, 6, &CalcRecord::dp_norm, "%10.4f", 63};
constexpr ValueLine max_flow_line{LineLabel::flow_max, {}, flow_unit, 6, &CalcRecord::flow_max, "%11.1f", 62};
constexpr ValueLine norm_flow_line{LineLabel::flow_norm, {}, flow_unit, 6, &CalcRecord::flow_norm, "%11.1f", 62};
constexpr ValueLine flow_line{LineLabel::fixed, "Flow", flow_unit, 6, &CalcRecord::flow_norm, "%11.1f", 62};

// The quantities on rows 18 and 19 by calc_type; nullptr leaves the row empty.
constexpr std::array<std::array<const ValueLine*, 2>, 5> result_rows = {{
    {&bore_line, &dp_norm_line},       // bore
    {&max_flow_line, &norm_flow_line},  // flow
    {&dp_max_line, &dp_norm_line},     // dP
    {&bore_line, nullptr},             // bore for critical drop
    {&flow_line, nullptr},             // flow for critical drop
}};

}  // namespace

void draw_calculated_results_window() {
    CalcRecord& r = calc_record;
    const bool gas = r.flow_equation < 6;
    // Beta first, so the permanent loss below and the beta line agree.
    if (r.calc_type != calc_bore) r.beta = diameter_ratio(r);

    for (int row : {5, 8, 23, 24}) clear_row(row);
    label(5, "Size Fact, SM");
    factor(5, r.size_factor);
    // A calculation type outside 0..4 (a damaged file) draws none of these.
    if (r.calc_type >= calc_bore && r.calc_type <= calc_dp)
        conventional_lines();
    else if (is_critical_calc(r.calc_type) && gas)
        critical_gas_lines();
    else if (is_critical_calc(r.calc_type))
        label(6, "Pipe Rd");  // a liquid's critical drop uses the pipe Reynolds number

    factor(6, r.reynolds, "%8.0f");
    label(7, "Disch Coef, C");
    factor(7, r.disch_coef);
    if (gas) {
        factor(8, r.exp_factor);
        wide_label(9, "Bore Exp, Fad");
        factor(9, r.fad);
        wide_label(10, "Pipe Exp, FaD");
        factor(10, r.fapd);
    } else {
        wide_label(8, "Bore Exp, Fad");
        factor(8, r.fad);
        wide_label(9, "Pipe Exp, FaD");
        factor(9, r.fapd);
        clear_row(10);
    }
    correction_factors();

    for (int row : {16, 17, 18, 19, 20, 21, 22}) clear_row(row);
    meter_lines();
    factor(17, r.beta, "%0.5f", 66);

    const int c = r.calc_type;
    if (c < 0 || c >= static_cast<int>(result_rows.size())) return;
    for (std::size_t i = 0; i < 2; ++i) {
        const ValueLine* line = result_rows[static_cast<std::size_t>(c)][i];
        if (line) draw_value_line(18 + static_cast<int>(i), left, 17, *line, verify_attr());
    }
}
