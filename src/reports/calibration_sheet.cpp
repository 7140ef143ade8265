// The calibration sheet.
#include "reports/calibration_sheet.h"

#include <cmath>
#include <memory>
#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/form_geometry.h"
#include "reports/sheet_values.h"

namespace {

// A live zero: no differential reads 4 mA, and adding the 16 mA span gives 20 mA at the full 100
// %.
constexpr double live_zero_ma = 4.0;
constexpr double span_ma = 16.0;
// Counts the intervals, not the rows: the loop in table() includes both ends, so 10 steps print 11
// rows.
constexpr int table_steps = 10;  // 0, 10, ... 100 %

const CalcRecord& rec() { return calc_record; }

// Passes the frame's own junction characters, so a section title sits in a divider that joins the
// sides of the box.
void heading(PrintStream& out, const char* name) {
    print_heading(out, form_char(form_middle_left), form_char(form_horizontal), form_char(form_middle_right), name);
}

// Opens the box and leaves its RANGE section unfinished: table() adds the maximum differential to
// it, while for a critical-drop meter the maximum flow stays its only line.
void header(PrintStream& out) {
    const CalcRecord& r = rec();
    print_rule(out, form_char(form_top_left), form_char(form_horizontal), form_char(form_top_right));
    print_centred_line(out, "%s", settings.company_name);
    print_centred_line(out, "%s", "METER CALIBRATION SHEET");
    out.header_ends();
    heading(out, " METER ");
    print_field_line(out, "Tag: %-13s  Service: %s", r.tag, r.service);
    print_field_line(out, "Line No.: %s", r.line);
    print_field_line(out, "Meter: %s", r.meter_desc);
    print_field_line(out, "Taps: %s", r.tap_desc);
    print_field_line(out, "Bore, d: %9.4f %-4s  Beta, B: %7.5f", shown_bore(r.bore), bore_label().c_str(), r.beta);
    print_field_line(out, "Pipe I.D., D: %8.3f %s", shown_pipe(r.pipe_id), pipe_label().c_str());
    heading(out, " FLUID & BASE CONDITIONS ");
    print_field_line(out, "Fluid: %-15s  %s", r.fluid_name, flow_equation_text());
    print_field_line(out, "Flowing Press: %9.3f %-8s  Flowing Temp: %6.1f %s", shown_pressure(r.flow_pressure),
                     pressure_label().c_str(), shown_temp(r.flow_temp), temp_label());
    // The base pressure goes through the absolute conversion and label, unlike the flowing
    // pressure above; value and label must come from the same pair.
    print_field_line(out, "Base Press: %9.5f %-8s  Base Temp: %6.2f %s", shown_abs_pressure(r.base_pressure),
                     absolute_pressure_label().c_str(), shown_temp(r.base_temp), temp_label());
    heading(out, " RANGE ");
    // The symbol is a single character and the "m" after it is literal text, so 'Q' prints as
    // "Qm".
    print_field_line(out, "Maximum Flow, %cm: %11.1f %s", flow_symbol(), shown_flow(r.flow_max), flow_label().c_str());
}

void table(PrintStream& out) {
    const CalcRecord& r = rec();
    print_field_line(out, "Maximum Differential, dPm: %10.4f %s @ %4.1f %s", shown_dp(r.dp_max), dp_label().c_str(),
                     shown_dp_ref_temp(), normal_temp_label());
    heading(out, " CALIBRATION TABLE ");
    // The two title lines and the rows below share the column widths 5, 12, 14, 8 and 8; change
    // them in all three formats together.
    print_field_line(out, "%5s  %12s  %14s  %8s  %8s", "% OF", "DIFFERENTIAL", "FLOW", "LINEAR", "SQ. ROOT");
    print_field_line(out, "%5s  %12s  %14s  %8s  %8s", "dPm", dp_label().c_str(), flow_label().c_str(), "mA", "mA");
    for (int i = 0; i <= table_steps; ++i) {
        // The law is applied to the record's internal values and only the results are converted
        // for display. At i = 4 the row reads 40 %, 10.40 mA linear and 14.12 mA square root.
        const CalibrationPoint p = calibration_point(100.0 * i / table_steps, r.dp_max, r.flow_max);
        print_field_line(out, "%5.0f  %12.4f  %14.1f  %8.2f  %8.2f", p.percent, shown_dp(p.dp), shown_flow(p.flow),
                         p.linear_ma, p.sqrt_ma);
    }
    print_rule(out, form_char(form_middle_left), form_char(form_horizontal), form_char(form_middle_right));
    print_field_line(out, "Flow = %cm x sqrt(dP / dPm).  Output of a 4-20 mA transmitter:", flow_symbol());
    print_field_line(out, "%s", "linear: 4 + 16 dP/dPm;  square root: 4 + 16 sqrt(dP/dPm).");
}

// A choked meter's flow is set by the upstream pressure, not by the
// differential, so it has no range to calibrate against.
void critical_note(PrintStream& out) {
    heading(out, " CALIBRATION TABLE ");
    print_field_line(out, "%s", "Critical-drop meter: the flow does not follow the");
    print_field_line(out, "%s", "differential pressure; no calibration table.");
}

// Must come last, since its final rule closes the box that header() opened.
void signature(PrintStream& out) {
    const CalcRecord& r = rec();
    print_rule(out, form_char(form_middle_left), form_char(form_horizontal), form_char(form_middle_right));
    print_field_line(out, "Calc By: %-25s  Date: %s", r.calc_by, r.calc_date);
    print_field_line(out, "%s", "Calibrated By: ________________  Date: ____________");
    print_rule(out, form_char(form_bottom_left), form_char(form_horizontal), form_char(form_bottom_right));
}

}  // namespace

// Differential and flow come back in whatever units the maxima were given in, so the curve can
// pass displayed values and this sheet internal ones. At 25 % the root is 0.5: a quarter of the
// differential, half the flow, 8 mA linear and 12 mA square root. Percentages above 100 are not
// clamped and give outputs above 20 mA.
CalibrationPoint calibration_point(double percent, double dp_max, double flow_max) {
    const double fraction = percent / 100.0;
    // Square-root law of a differential-pressure meter: Q = Qm sqrt(dP / dPm).
    const double root = fraction > 0.0 ? std::sqrt(fraction) : 0.0;
    // The values fill the struct by position, so their order must match its fields.
    return {percent, fraction * dp_max, root * flow_max, live_zero_ma + span_ma * fraction,
            live_zero_ma + span_ma * root};
}

void write_calibration_sheet(PrintStream& out) {
    out.sheet_begins(SheetKind::calibration);
    header(out);
    // Either branch continues the box left open by header() and leaves it open for signature().
    if (is_critical_calc(rec().calc_type))
        critical_note(out);
    else
        table(out);
    signature(out);
}

void print_calibration_sheet_to(PrintStream& out) {
    send_printer_init(out, true);
    write_calibration_sheet(out);
    print_end(out);
}

void print_calibration_sheet(PrintDestination where) {
    const std::unique_ptr<PrintStream> out = open_print_destination(where);
    // A null stream means the destination did not open, and nothing is printed. Otherwise this
    // function owns the stream, which is destroyed on return, after the print has been ended.
    if (out) print_calibration_sheet_to(*out);
}
