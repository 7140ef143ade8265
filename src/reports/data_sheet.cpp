// The data sheet, line by line in the order of the form.
#include "reports/data_sheet.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/form_geometry.h"
#include "reports/sheet_values.h"
#include "sizing/coefficient_standards.h"

namespace {

// All functions below read the one global record through this reference, so the sheet shows the
// record as it stands at the moment of printing and nothing is copied beforehand.
const CalcRecord& rec() { return calc_record; }
// Relies on the numeric order of the calculation types: whatever value stands at or above
// calc_crit_bore counts as critical, so where a new type is inserted decides which lines it
// prints.
bool critical() { return rec().calc_type >= calc_crit_bore; }
bool gas() { return is_gas_equation(rec().flow_equation); }
int vbar() { return form_char(form_vertical); }

// Columns of the dividers: the revision block of the title, and the body
// (section name | line number | label | value).
constexpr std::array<int, 4> revision_columns = {32, 35, 39, 49};
// The formats of Body::line must land on these columns. Text starts on column 2, so the
// 8-character name fills 2 to 9 and a divider takes 10, the number 11 and 12, a divider 13, a
// blank 14, and a 22-character label 15 to 36 before the divider on 37. A width changed there must
// be changed here too.
constexpr std::array<int, 3> body_columns = {10, 13, 37};

// A rule of left, horizontal and right characters with `tee` on the form
// columns (the left border is column 0).
template <std::size_t N>
void tee_rule(PrintStream& out, FormChar left, FormChar right, FormChar tee, const std::array<int, N>& columns) {
    // The rule is built whole first and the tees are then marked on it. Form columns are shifted
    // by indent + 2, so revision column 32 is handed on as position indent + 34.
    std::string rule = build_rule(form_char(left), form_char(form_horizontal), form_char(right));
    const int first = form_geometry().indent + 2;
    std::array<int, N> positions{};
    for (std::size_t i = 0; i < N; ++i) positions[i] = first + columns[i];
    print_place_marks(out, rule, positions, form_char(tee));
}

// ---- title block ----

const char* banner_text() {
    // Tested before the meter type, so a critical calculation gets this banner whatever meter the
    // record names. A type without a case gives nullptr, and title_block then skips the whole
    // banner line.
    if (critical()) return "  CRITICAL DROP ORIFICE";
    switch (rec().meter_type) {
    case meter_orifice: return "  ORIFICE PLATE";
    case meter_nozzle: return "  FLOW NOZZLE";
    case meter_venturi: return "  VENTURI";
    case meter_uvt:
    case meter_lo_loss: return "  FLOW TUBE";
    case meter_special:
    case meter_crit_10: return "  PRIMARY FLOW METER";
    default: return nullptr;
    }
}

// The 18 characters under the revision block's heading row that carry its
// dividers on columns 32 to 49.
std::string revision_graphic() {
    const char h = static_cast<char>(form_char(form_horizontal));
    const char m = static_cast<char>(form_char(form_middle));
    std::string g;
    g += static_cast<char>(form_char(form_middle_left));
    // The left piece sits on column 32, then 2 dashes, a tee on 35, 3 dashes, a tee on 39, 9
    // dashes, and the right piece on 49: 1 + 2 + 1 + 3 + 1 + 9 + 1 = 18 characters.
    g += std::string(2, h) + m + std::string(3, h) + m + std::string(9, h);
    g += static_cast<char>(form_char(form_middle_right));
    return g;
}

void title_block(PrintStream& out) {
    const CalcRecord& r = rec();
    const int v = vbar();
    tee_rule(out, form_top_left, form_top_right, form_top_middle, revision_columns);
    // The 30 characters of the name fill columns 2 to 31, which puts the first divider on 32.
    // "NO", "BY " and " DATE    " are 2, 3 and 9 characters wide and bring the other dividers to
    // 35, 39 and 49, under the tees of the rule above.
    print_field_line(out, "%-30s%cNO%cBY %c DATE    %c JOB#: %s", settings.company_name, v, v, v, v,
                     settings.jo_po_number);
    // The graphic is 18 characters in a field of 17; a printf width is a minimum, so it comes out
    // whole and ends on column 49.
    if (const char* banner = banner_text())
        print_field_line(out, "%-30s%-17s SPEC/REQ#: %s", banner, revision_graphic().c_str(), r.ds_spec_req);
    // This row and the next two pair one revision entry with the sheet's own data. The widths 2, 3
    // and 1 + 8 repeat those of the heading row; a longer value would push the dividers after it
    // to the right.
    print_field_line(out, "%-30s%c%-2s%c%-3s%c %-8s%c SHT: %-3s OF %-3s", settings.client_name, v, r.ds_rev1_no, v,
                     r.ds_rev1_by, v, r.ds_rev1_date, v, r.ds_sheet, r.ds_sheet_of);
    print_field_line(out, "%-30s%c%-2s%c%-3s%c %-8s%c REV: %-2s DATE: %-8s", settings.project_name, v, r.ds_rev2_no,
                     v, r.ds_rev2_by, v, r.ds_rev2_date, v, r.ds_rev, r.ds_date);
    print_field_line(out, "%-30s%c%-2s%c%-3s%c %-8s%c BY:  %-3s     CHK:  %-3s", settings.location_name, v,
                     r.ds_rev3_no, v, r.ds_rev3_by, v, r.ds_rev3_date, v, r.ds_by, r.ds_chk);
    tee_rule(out, form_bottom_left, form_bottom_right, form_bottom_middle, revision_columns);
}

// ---- body ----

// The numbered lines of the body: every line starts with the section name
// (on a section's first lines only), the line number and the dividers.
class Body {
public:
    explicit Body(PrintStream& out) : out_(out) {}

    // A new section: the dividing rule (except before the first) and the
    // names its first lines carry.
    void section(std::initializer_list<const char*> names) {
        // The first section draws no rule because write_data_sheet has already drawn the top one,
        // with corner pieces instead of side pieces.
        if (started_) tee_rule(out_, form_middle_left, form_middle_right, form_middle, body_columns);
        started_ = true;
        // Just the pointers are kept, so the names must outlive the lines that print them; string
        // literals do.
        names_.assign(names.begin(), names.end());
        next_name_ = 0;
    }
    // The lines still to come carry no section name.
    void no_more_names() { next_name_ = names_.size(); }

    template <class... Values>
    void line(const char* format, Values... values) {
        // The caller's format is appended to the common start of the line, so its values follow
        // the name, number and dividers in the argument list. It should open with 22 label
        // characters and a %c for the divider on column 37. Text goes in as const char*, hence the
        // c_str() calls; the temporaries behind them live until the call returns.
        const std::string f = std::string("%-8s%c%2d%c ") + format;
        // Names are used up one per line; after the last, a blank is padded to the same 8
        // characters so that the dividers stay in place.
        const char* name = next_name_ < names_.size() ? names_[next_name_++] : " ";
        print_field_line(out_, f.c_str(), name, vbar(), ++number_, vbar(), values...);
    }
    // A free line: the user's label in the label columns and its value.
    void user_line(const char* label, const char* value) { line("%-22s%c %s", label, vbar(), value); }

private:
    PrintStream& out_;
    bool started_ = false;
    std::vector<const char*> names_;
    std::size_t next_name_ = 0;
    // The number last printed. It is raised before use, so the first line is 1, and section() does
    // not reset it: numbering runs on through the whole body.
    int number_ = 0;
};

void service(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    b.section({"SERVICE"});
    b.line("TAG NUMBER            %c %s", v, r.tag);
    b.line("SERVICE               %c %s", v, r.service);
    b.line("LINE NUMBER           %c %s", v, r.line);
    b.line("P&ID/FLOWSHEET NUMBER %c %s", v, r.ds_pid);
}

// The boundaries follow the numbering of the equations: 0 to 3 are gas, 4 and 5 vapor, the rest
// liquid. This is separate from gas(), which asks is_gas_equation.
const char* state_text() {
    const int eq = rec().flow_equation;
    return eq <= 3 ? "GAS" : eq <= 5 ? "VAPOR" : "LIQUID";
}

void property_line(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    // Equations 0 to 11 print exactly one line here; another value prints none, and the numbers of
    // all later lines drop by one.
    switch (r.flow_equation) {
    // Paired values take 15 characters, the divider, a blank, 9 characters and a blank, so a unit
    // starts 27 characters in; single values use %-26 and a blank to reach the same place. A hex
    // escape swallows any hex digits after it, so \xB3 must stay followed by something else, here
    // a blank.
    case 0: b.line("BASE COMP \xB3 FLOW COMP %c %-15.5f\xB3 %-9.5f", v, r.base_prop, r.flow_prop); break;
    case 1:
    case 7:
        b.line("BASE DENS \xB3 FLOW DENS %c %-15.5f\xB3 %-9.5f %s", v, shown_density(r.base_prop),
               shown_density(r.flow_prop), density_label().c_str());
        break;
    case 2:
    case 4: b.line("FLOW COMP             %c %-10.5f", v, r.flow_prop); break;
    case 3:
    case 5:
    case 9:
    case 11:
        if (r.use_sat_liquid == 1 || r.use_quality == 1)
            b.line("QUALITY   \xB3 FLOW DENS %c %-13.2f%c \xB3 %-9.5f %s", v, r.quality_pct, '%',
                   shown_density(r.flow_prop), density_label().c_str());
        else
            b.line("FLOW DENS             %c %-26.5f %s", v, shown_density(r.flow_prop), density_label().c_str());
        break;
    // The same two fields as above, but holding specific gravities for this equation, so they are
    // printed as stored, without a unit conversion or label.
    case 6: b.line("BASE SG   \xB3 FLOW SG   %c %-15.5f\xB3 %-9.5f", v, r.base_prop, r.flow_prop); break;
    case 8:
    case 10: b.line("FLOWING SG            %c %-10.5f", v, r.flow_prop); break;
    default: break;
    }
}

void fluid(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    b.section({"FLUID"});
    b.line("FLUID     \xB3 STATE     %c %-15s\xB3 %s", v, r.fluid_name, state_text());
    b.line("MAX FLOW  \xB3 NORM FLOW %c %-15.1f\xB3 %-9.1f %s", v, shown_flow(r.flow_max), shown_flow(r.flow_norm),
           flow_label().c_str());
    b.line("MAX PRESS \xB3 NORM PRESS%c %-15.3f\xB3 %-9.3f %s", v, shown_pressure(r.ds_max_press),
           shown_pressure(r.flow_pressure), pressure_label().c_str());
    b.line("MAX TEMP  \xB3 NORM TEMP %c %-15.1f\xB3 %-9.1f %s", v, shown_temp(r.ds_max_temp), shown_temp(r.flow_temp),
           temp_label());
    property_line(b);
    b.line("VISCOSITY             %c %-26.5f %s", v, to_display(q_viscosity, r.viscosity),
           unit_label(q_viscosity).c_str());
    // One field serves two meanings: the ratio of specific heats for a gas, the compressibility
    // factor Fp for a liquid. The label has to be chosen by the same test that governs what the
    // field holds.
    if (gas())
        b.line("k-FACTOR (Cp/Cv)      %c %-10.4f", v, r.k_or_fp);
    else
        b.line("LIQUID COMPRESS, Fp   %c %-10.4f", v, r.k_or_fp);
    // From here three cases print two lines each, which keeps the numbering equal: critical gas
    // gives downstream pressure and atmospheric pressure with base temperature; critical liquid
    // gives vapor pressure and base temperature; the others give base with atmospheric pressure
    // and base temperature.
    const bool critical_gas = critical() && gas();
    if (critical_gas) {
        b.line("MAX DOWNSTREAM PRESS  %c %-26.3f %-8s", v, shown_max_downstream_pressure(), pressure_label().c_str());
        // The first value carries its own unit, as the two halves differ: 8 characters of number
        // and 7 of label make up the usual 15 before the divider.
        b.line("ATM PRESS \xB3 BASE TEMP %c %-8.3f%-7s\xB3 %-9.3f %-8s", v, shown_abs_pressure(r.atm_pressure),
               absolute_pressure_label().c_str(), shown_temp(r.base_temp), temp_label());
    }
    // For a critical liquid mw_or_vapor is read as the vapor pressure, and shown as an absolute
    // pressure.
    if (critical() && !gas())
        b.line("LIQUID VAPOR PRESSURE %c %-26.3f %-8s", v, shown_abs_pressure(r.mw_or_vapor),
               absolute_pressure_label().c_str());
    if (!critical())
        b.line("BASE PRESS\xB3 ATM PRESS %c %-15.5f\xB3 %-9.3f %-8s", v, shown_abs_pressure(r.base_pressure),
               shown_abs_pressure(r.atm_pressure), absolute_pressure_label().c_str());
    // Left out for a critical gas, whose base temperature already stands beside the atmospheric
    // pressure.
    if (!critical_gas) b.line("BASE TEMPERATURE      %c %-26.2f %-8s", v, shown_temp(r.base_temp), temp_label());
}

// The venturi's EXIT CONE by `tap_style` 1 and 2.
constexpr std::array<const char*, 2> exit_cones = {"SHORT FORM - 15 DEG EXIT CONE", "LONG FORM - 7 DEG EXIT CONE"};

// A venturi keeps its exit cone in tap_style; the 1 is the code of the first entry, so code 2
// gives the long form.
const char* exit_cone_text() { return text_of_code(exit_cones, rec().tap_style, 1); }

// The segment dimensions, or the drain/vent hole, of an orifice plate.
void segment_or_drain_line(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    // The segment dimensions take the place of the hole line. Style 3 prints nothing, so its later
    // lines are numbered one lower than those of other orifice plates.
    if (r.meter_style == 2) {
        b.line("SEG HT.   \xB3 SEG DIA.  %c %-15.4f\xB3 %-9.4f %s", v, shown_bore(r.hs), shown_bore(r.dc),
               bore_label().c_str());
        return;
    }
    if (r.meter_style == 3) return;  // eccentric: the hole is not offered
    // A gas line drains liquid and a liquid line vents gas, hence the two words. "DRAIN - " with
    // 18 characters and "VENT - " with 19 both come to 26, so the unit stays in its column.
    if (r.use_drain_vent != 1)
        b.line("DRAIN/VENT HOLE DIA.  %c NONE", v);
    else if (gas())
        b.line("DRAIN/VENT HOLE DIA.  %c DRAIN - %-18.5f %s", v, shown_bore(r.drain_hole_dia), bore_label().c_str());
    else
        b.line("DRAIN/VENT HOLE DIA.  %c VENT - %-19.5f %s", v, shown_bore(r.drain_hole_dia), bore_label().c_str());
}

// The STANDARD line by `standard` 1 to 4.
constexpr std::array<const char*, 4> element_standards = {"ASME MFC-3M (1989)/ISO 5167", "API 2530/AGA 3 (1992)",
                                                          "API 2530/AGA 3 (1985)", "MFR STD"};

std::string_view element_standard_text() {
    // Decided first, so the record's standard code is not looked at for a critical calculation.
    if (critical()) return "CRITICAL DROP SIZING";
    // The ISO 5167 parts on the meters they govern; code 4 is the integral orifice's makers' standard.
    if (iso_device_of(rec())) return standard_names(rec().standard)->sheet_text;
    return text_of_code(element_standards, rec().standard, 1);
}

void element(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    b.section({"ELEMENT"});
    switch (r.meter_type) {
    case 1:
    case 9:
        b.line("ORIFICE TYPE          %c %s", v, r.meter_desc);
        b.line("ORIFICE MATERIAL      %c %s", v, r.ds_element_mat);
        b.line("PLATE THICKNESS       %c %s", v, r.ds_plate_thk);
        // Type 9 shares the three lines above but has neither segment nor hole line.
        if (r.meter_type == meter_orifice) segment_or_drain_line(b);
        break;
    case 2:
    case 7:
    case 8:
        b.line("NOZZLE TYPE           %c %s", v, r.meter_desc);
        b.line("NOZZLE MATERIAL       %c %s", v, r.ds_element_mat);
        b.line("NOZZLE CONSTRUCTION   %c %s", v, r.ds_construction);
        b.line("END CONNECTION        %c %s", v, r.ds_end_conn);
        break;
    case 3:
        b.line("ELEMENT TYPE          %c %s", v, r.meter_desc);
        b.line("END CONNECT & RATING  %c %s", v, r.ds_end_conn);
        b.line("BODY MATL \xB3 THRT MATL %c %-15s\xB3 %-15s", v, r.ds_body_mat, r.ds_element_mat);
        b.line("EXIT CONE             %c %s", v, exit_cone_text());
        break;
    case 4:
    case 5:
        b.line("ELEMENT TYPE          %c %s", v, r.meter_desc);
        // Fixed text: these two types do not show ds_construction, unlike types 6, 10, 11 and 12
        // below.
        b.line("CONSTRUCTION          %c %s", v, "MFR STD");
        b.line("BODY MATL \xB3 THRT MATL %c %-15s\xB3 %-15s", v, r.ds_body_mat, r.ds_element_mat);
        b.user_line(r.ds_user1_label, r.ds_user1_value);
        break;
    case 6:
    case 10:
    case 11:
    case 12:
        b.line("ELEMENT TYPE          %c %s", v, r.meter_desc);
        b.line("CONSTRUCTION          %c %s", v, r.ds_construction);
        b.line("MATERIAL              %c %s", v, r.ds_element_mat);
        b.user_line(r.ds_user1_label, r.ds_user1_value);
        break;
    default: break;
    }
    // Only the meter's own lines carry the section name.
    b.no_more_names();
    // The view is copied into a string because %s needs a terminated text. For a meter type the
    // switch does not know, this is the section's first line and carries no section name.
    b.line("STANDARD              %c %s", v, std::string(element_standard_text()).c_str());
    b.line("BETA, d/D \xB3 BORE      %c %-15.5f\xB3 %-9.4f %s", v, r.beta, shown_bore(r.bore), bore_label().c_str());
    b.line("MANUFACTURER          %c %s", v, r.ds_manufacturer);
    b.line("MODEL NUMBER          %c %s", v, r.ds_model);
}

void taps(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    b.section({"TAPS"});
    b.line("TYPE TAPS             %c %s", v, r.tap_desc);
    b.line("QUANTITY  \xB3 SIZE      %c %-15s\xB3 %s", v, r.ds_tap_qty, r.ds_tap_size);
    b.line("TAP ORIEN \xB3 LOCATION  %c %-15s\xB3 %s", v, r.ds_tap_orient, tap_location_text());
}

void pipe_and_meter_run(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    // The heading is spread over the first three lines, one name on each, so the section needs at
    // least three lines to show it whole.
    b.section({"PIPE &", "METER", "RUN"});
    b.line("PIPE SIZE & SCHEDULE  %c %.2f %s SCH. %s", v, shown_pipe(r.nominal_pipe_dia), pipe_label().c_str(),
           r.schedule);
    b.line("PIPE MATERIAL         %c %s", v, r.ds_pipe_mat);
    b.line("END CONNECT & RATING  %c %s", v, r.ds_end_rating);
    b.line("PIPE INNER DIAMETER   %c %-26.3f %s", v, shown_pipe(r.pipe_id), pipe_label().c_str());
    b.line("UP DIMEN  \xB3 DOWN DIMEN%c %-15s\xB3 %s", v, r.ds_up_dim, r.ds_down_dim);
    b.line("METER RUN BY          %c %s", v, r.ds_run_by);
    b.user_line(r.ds_user2_label, r.ds_user2_value);
}

void meter(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    b.section({"METER"});
    b.line("METER TYPE            %c %s", v, r.ds_meter_type);
    // A critical calculation still prints the line, with N/A, so that the lines below keep their
    // numbers.
    if (!critical())
        b.line("METER dP RANGE        %c 0-%.4f %s @ %.0f %s", v, shown_dp(r.dp_max), dp_label().c_str(),
               shown_dp_ref_temp(), normal_temp_label());
    else
        b.line("METER dP RANGE        %c N/A", v);
    b.line("CHART OR SCALE RANGE  %c %s", v, r.ds_chart_range);
    b.line("MULTIPLIER            %c %s", v, r.ds_multiplier);
    // A density of zero or less means there is no seal to show, and the line is given to the
    // user's third label and value instead; either way one line is printed.
    if (r.seal_density > 0.0)
        b.line("SEAL DENSITY @ METER  %c %7.2f %-6s", v, shown_density(r.seal_density), density_label().c_str());
    else
        b.user_line(r.ds_user3_label, r.ds_user3_value);
}

void options(Body& b) {
    const CalcRecord& r = rec();
    const int v = vbar();
    b.section({"OPTIONS"});
    // The lambdas print nothing until called; the order of the calls further down is the order on
    // the form.
    const auto vanes = [&] { b.line("STRAIGHTENING VANES   %c %s", v, r.ds_vanes); };
    const auto studs = [&] { b.line("STUD MAT'L \xB3 NUT MAT'L%c %-15s\xB3 %-15s", v, r.ds_stud_mat, r.ds_nut_mat); };
    const auto gaskets = [&] { b.line("GASKETS               %c %s", v, r.ds_gaskets); };
    const auto user_lines_4_5 = [&] {
        b.user_line(r.ds_user4_label, r.ds_user4_value);
        b.user_line(r.ds_user5_label, r.ds_user5_value);
    };
    const int t = r.meter_type;
    if (t == 1 || t == 9 || t == 11 || t == 12) {
        // Both formats must take the same arguments, the divider and one string, since they share
        // one argument list.
        b.line(critical() ? "TYPE ORIFICE HOLDER   %c %s" : "ORIFICE FLANGES BY    %c %s", v, r.ds_flanges_by);
        b.line("RATING \xB3 TYPE  \xB3 MAT'L%c %-9s \xB3 %-9s \xB3 %-9s", v, r.ds_flange_rating, r.ds_flange_type,
               r.ds_flange_mat);
        // Each path through this function prints five lines: here 2 + 3, for a critical
        // calculation 2 + 1 + 2 with the user lines in place of vanes and gaskets, and for other
        // meters 3 + 2.
        if (!critical()) {
            vanes();
            studs();
            gaskets();
        } else {
            studs();
            user_lines_4_5();
        }
        return;
    }
    vanes();
    studs();
    gaskets();
    user_lines_4_5();
}

void notes_box(PrintStream& out) {
    const CalcRecord& r = rec();
    // The notes bypass Body and so have no line numbers. The heading's 7 characters and 63 of text
    // make 70, the width the fourth note has to itself.
    print_field_line(out, "NOTES: %-63s", r.ds_note1);
    print_field_line(out, "       %-63s", r.ds_note2);
    print_field_line(out, "       %-63s", r.ds_note3);
    print_field_line(out, "%-70s", r.ds_note4);
    print_rule(out, form_char(form_bottom_left), form_char(form_horizontal), form_char(form_bottom_right));
}

}  // namespace

void write_data_sheet(PrintStream& out) {
    out.sheet_begins(SheetKind::data);
    title_block(out);
    out.header_ends();
    // Opens the body frame; it must come before the first section, which draws no rule of its own.
    tee_rule(out, form_top_left, form_top_right, form_top_middle, body_columns);
    // A new Body for each sheet, so the line numbers start again at 1.
    Body body(out);
    service(body);
    fluid(body);
    element(body);
    taps(body);
    pipe_and_meter_run(body);
    meter(body);
    options(body);
    // Its tees point upward only, ending the body's dividers, while the side pieces carry the
    // frame on into the notes, which notes_box closes.
    tee_rule(out, form_middle_left, form_middle_right, form_bottom_middle, body_columns);
    notes_box(out);
}

void print_data_sheet_to(PrintStream& out) {
    send_printer_init(out, false);
    write_data_sheet(out);
    print_end(out);
}

void print_data_sheet(PrintDestination where) {
    // When no destination could be opened the pointer is null and the function returns without
    // printing or telling the caller. Otherwise the stream is released on return, after print_end
    // has run.
    const std::unique_ptr<PrintStream> out = open_print_destination(where);
    if (out) print_data_sheet_to(*out);
}
