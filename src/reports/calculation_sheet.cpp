// The calculation sheet, section by section in the order of the form.
#include "reports/calculation_sheet.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "config/units.h"
#include "fluids/equations_of_state.h"
#include "platform/program_title.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/fluid_analysis.h"
#include "reports/form_geometry.h"
#include "reports/sheet_values.h"
#include "config/uncertainty_settings.h"
#include "sizing/coefficient_standards.h"
#include "sizing/coefficient_uncertainty.h"
#include "sizing/expansion_factors.h"
#include "sizing/limits.h"
#include "sizing/solvers.h"
#include "sizing/tag_uncertainty.h"

namespace {

// A one-space text for the "%Ns" placeholders that only fill their width.
constexpr const char* sp = " ";

// The sections take no record argument; they read the global calc_record through this reference,
// so it must hold the finished calculation before the sheet is written.
const CalcRecord& rec() { return calc_record; }
// A string_view need not end in a null character, so text bound for a "%s" is copied into a
// std::string first. The c_str() of such a temporary holds until the end of the statement that
// makes the call.
std::string text(std::string_view t) { return std::string(t); }

bool gas() { return is_gas_equation(rec().flow_equation); }
// The test rests on the order of the calculation types: whatever is numbered above calc_dp counts
// as a critical drop calculation. A new type's number therefore decides which lines it gets in
// several sections.
bool critical() { return rec().calc_type > calc_dp; }

// The rule starts and ends with the middle tees, so it closes the section above and opens the next
// one inside the same box. The box must already be open, which service_data sees to.
void heading(PrintStream& out, std::string_view name) {
    print_heading(out, form_char(form_middle_left), form_char(form_horizontal), form_char(form_middle_right), name);
}

// ---- heading box and service data ----

void heading_box(PrintStream& out) {
    print_rule(out, form_char(form_top_left), form_char(form_horizontal), form_char(form_top_right));
    print_centred_line(out, "%s", settings.company_name);
    print_centred_line(out, "%s", settings.company_address);
    print_centred_line(out, "%s", settings.company_phone);
    print_rule(out, form_char(form_middle_left), form_char(form_horizontal), form_char(form_middle_right));
    print_centred_line(out, "%s", text(program_title).c_str());
    print_rule(out, form_char(form_bottom_left), form_char(form_horizontal), form_char(form_bottom_right));
}

// Opens the main box of the form with top corners, where the later sections use heading() and its
// tees. The bottom rule in signature_block closes it.
void service_data(PrintStream& out) {
    const CalcRecord& r = rec();
    print_heading(out, form_char(form_top_left), form_char(form_horizontal), form_char(form_top_right), " SERVICE DATA ");
    // The left label and its value fill 33 columns in all three lines (6 + 27, 6 + 27 and 10 +
    // 23), which keeps the right-hand labels under each other. Changing a label means changing the
    // width beside it.
    print_field_line(out, "Tag:  %-27sClient:  %-30s", r.tag, settings.client_name);
    print_field_line(out, "Serv: %-27sProject: %-30s", r.service, settings.project_name);
    print_field_line(out, "Line No.: %-23sJ.O./P.O. No.:  %-16s", r.line, settings.jo_po_number);
}

// ---- method and base conditions ----

constexpr std::array<const char*, 5> sizing_parameters = {"BORE", "FLOW", "METER DIFFERENTIAL",
                                                          "CRITICAL DROP BORE", "CRITICAL DROP FLOW"};

// The texts are picked by the calc_type code, so their order in sizing_parameters has to follow
// the order of the calculation types.
const char* sizing_parameter_text() { return text_of_code(sizing_parameters, rec().calc_type, 0); }

// Works by replacement: the text of the standard, or the critical drop text, is set first, and the
// meter type tests after it overwrite it. The last matching test wins, so a critical drop run on a
// universal venturi tube shows the tube's name and not "CRITICAL DROP".
std::string c_standard_text() {
    const CalcRecord& r = rec();
    const StandardNames* names = standard_names(r.standard);
    // The ISO 5167 parts are named only on the meters they govern; code 4 (the
    // integral orifice's) has no text of its own.
    const bool iso_code = r.standard == standard_iso_5167_2003 || is_iso_5167_3_or_4(r.standard);
    // An unknown standard has no names, and an ISO code on a meter that no ISO part governs counts
    // as unnamed. Both leave the text empty, unless the calculation is a critical drop or a test
    // below sets a text.
    const bool named = names != nullptr && (!iso_code || iso_device_of(r).has_value());
    std::string t = critical() ? "CRITICAL DROP" : named ? text(names->sheet_text) : "";
    if (r.meter_type == meter_orifice && r.meter_style == 4) t = text(ifoa_standard_text);
    if (r.meter_type == meter_venturi)
        t = iso_nozzle_or_venturi(r) ? text(names->sheet_text) : "ASME MFC-3M/ISO 5167";
    if (r.meter_type == meter_uvt) t = "UNIVERSAL VENTURI TUBE";
    if (r.meter_type == meter_lo_loss) t = "LO-LOSS FLOW TUBE";
    if (r.meter_type == meter_special) t = "CALIBRATED C COEFF";
    return t;
}

void method_and_base(PrintStream& out) {
    const CalcRecord& r = rec();
    heading(out, " CALC METHOD & BASE CONDITIONS ");
    print_field_line(out, "Sizing Parameter:%1s%-21s C-std:%2s%-23s", sp, sizing_parameter_text(), sp,
                     c_standard_text().c_str());
    print_field_line(out, "Base Press, Pb:%2s%9.5f %-13sBase Temp, Tb:%2s%6.2f %-6s", sp,
                     shown_abs_pressure(r.base_pressure), absolute_pressure_label().c_str(), sp, shown_temp(r.base_temp),
                     temp_label());
    print_field_line(out, "Atm Press, Patm:%1s%9.5f %-13sPress Tap Location:  %s", sp,
                     shown_abs_pressure(r.atm_pressure), absolute_pressure_label().c_str(), tap_location_text());
}

// ---- meter and pipe ----

// Read from the top: the first row of the meter whose style and standard
// match gives the text, so a row for one standard stands before the row for
// any other.
struct StyleText {
    int16_t meter_type;
    int16_t meter_style;  // 0: any style
    int16_t standard;     // 0: any standard
    const char* text;
};
// Meter type 2, style 1 shows how the order matters: under standard_iso_5167_3_2003 the ISO row is
// met first, while any other standard passes it by and takes "ASME LONG RADIUS". With the two rows
// swapped, the ISO text could never be reached. Orifice style 4 has no row because
// meter_style_text answers for it before the search.
constexpr auto style_texts = std::to_array<StyleText>({
    {1, 1, 0, "CONCENTRIC"},         {1, 2, 0, "SEGMENTAL"},        {1, 3, 0, "ECCENTRIC"},
    {1, 5, 0, "HONED METER RUN"},    {1, 6, 0, "QUADRANT ORIFICE"}, {1, 7, 0, "CONIC ORIFICE"},
    // The long radius nozzle of ISO 5167-3 stands in the ASME nozzle's place.
    {2, 1, standard_iso_5167_3_2003, "ISO LONG RADIUS"},
    {2, 1, 0, "ASME LONG RADIUS"},   {2, 2, 0, "ASME THROAT TAP"},  {2, 3, 0, "ISA NOZZLE"},
    {2, 4, 0, "ISA INLET"},          {3, 1, 0, "MACHINED INLET"},   {3, 2, 0, "ROUGH-CAST INLET"},
    {3, 3, 0, "ROUGH-WELDED INLET"}, {4, 0, 0, "FLOW TUBE"},        {5, 0, 0, "FLOW TUBE"},
    {6, 0, 0, "SPECIAL"},            {10, 0, 0, "SPECIAL"},         {7, 0, 0, "CYLINDRICAL THROAT"},
    {8, 0, 0, "TOROIDAL THROAT"},    {9, 0, 0, "SQUARE-EDGED"},
});

const char* meter_style_text() {
    const CalcRecord& r = rec();
    // The integral orifice is named by its edge.
    if (r.meter_type == meter_orifice && r.meter_style == 4) return r.tap_style > 1 ? "SQUARE-EDGED" : "QUADRANT-EDGED";
    for (const StyleText& s : style_texts)
        if (s.meter_type == r.meter_type && (s.meter_style == 0 || s.meter_style == r.meter_style) &&
            (s.standard == 0 || s.standard == r.standard))
            return s.text;
    // A type and style without a row give an empty text and not a null pointer, since the result
    // goes straight to a "%s".
    return "";
}

void meter_pipe_data(PrintStream& out) {
    const CalcRecord& r = rec();
    heading(out, " METER/PIPE DATA ");
    print_field_line(out, "Meter Type:%3s%-26sMeter Mat'l:%1s%-15s", sp, r.meter_type_name, sp,
                     material_text(r.meter_mat, 1).c_str());
    // A critical drop calculation does not use the meter's taps, so the recorded tap description
    // is held back.
    print_field_line(out, "Meter Style:%2s%-26sTap Style:%3s%-18s", sp, meter_style_text(), sp,
                     critical() ? "NOT APPLICABLE" : r.tap_desc);
    print_field_line(out, "Nom Pipe Size:%2s%6.1f %-17sPipe Mat'l:%2s%-15s", sp, shown_pipe(r.nominal_pipe_dia),
                     pipe_label().c_str(), sp, material_text(r.pipe_mat, 1).c_str());
    print_field_line(out, "Pipe I.D., D:%1s%8.3f %-17sPipe Sched:%2s%-7s", sp, shown_pipe(r.pipe_id),
                     pipe_label().c_str(), sp, r.schedule);
}

// ---- sizing data ----

void max_flow_line(PrintStream& out, const char* format = "Maximum Flow, %cm:%30s%11.1f %s") {
    // A format passed in must take the same arguments in the same order: a character, the filler,
    // a double and the unit label. The label and blanks make 47 columns (17 + 30) and the value
    // 11, so the number ends at column 58. Most single-value lines of the sheet are spaced to end
    // there, so a longer label needs a narrower filler.
    print_field_line(out, format, flow_symbol(), sp, shown_flow(rec().flow_max), flow_label().c_str());
}
void norm_flow_line(PrintStream& out) {
    // The label is one character shorter than the one for maximum flow, so the filler is one
    // wider: 16 + 31 is again 47.
    print_field_line(out, "Normal Flow, %cn:%31s%11.1f %s", flow_symbol(), sp, shown_flow(rec().flow_norm),
                     flow_label().c_str());
}
void single_flow_line(PrintStream& out) {
    // The critical drop calculations have one flow instead of a maximum and a normal one, and it
    // is kept in flow_max.
    print_field_line(out, "Flow, %c:%39s%11.1f %s", flow_symbol(), sp, shown_flow(rec().flow_max),
                     flow_label().c_str());
}
void dp_max_line(PrintStream& out) {
    print_field_line(out, "Maximum Differential, dPm (%4.1f %s):%9s%10.4f %s", shown_dp_ref_temp(),
                     normal_temp_label(), sp, shown_dp(rec().dp_max), dp_label().c_str());
}
void dp_norm_line(PrintStream& out) {
    print_field_line(out, "Normal Differential, dPn (%4.1f %s):%10s%10.4f %s", shown_dp_ref_temp(),
                     normal_temp_label(), sp, shown_dp(rec().dp_norm), dp_label().c_str());
}
void orifice_bore_line(PrintStream& out) {
    print_field_line(out, "Orifice Bore, d:%33s%9.4f %s", sp, shown_bore(rec().bore), bore_label().c_str());
}
void beta_line(PrintStream& out) { print_field_line(out, "Beta, B:%43s%7.5f", sp, rec().beta); }

// Prints what was given for the calculation; calculated_results prints what was found from it. For
// a bore calculation the two flows and the maximum differential stand here, and the bore, beta and
// normal differential come later. The two switches have to be changed together, or a value appears
// twice or not at all.
void sizing_data(PrintStream& out) {
    const CalcRecord& r = rec();
    heading(out, " SIZING DATA ");
    switch (r.calc_type) {
    case calc_bore:
        max_flow_line(out);
        norm_flow_line(out);
        dp_max_line(out);
        break;
    case calc_flow:
        orifice_bore_line(out);
        dp_max_line(out);
        dp_norm_line(out);
        break;
    case calc_dp:
        // Liquid volume at base conditions takes one more blank.
        if (flow_category(r.flow_equation) == 3)
            max_flow_line(out, "Maximum Flow, %cm:%31s%11.1f %s");
        else
            max_flow_line(out);
        norm_flow_line(out);
        orifice_bore_line(out);
        break;
    case calc_crit_bore: single_flow_line(out); break;
    case calc_crit_flow:
        beta_line(out);
        orifice_bore_line(out);
        break;
    default: break;
    }
    // The downstream pressure limit has a meaning only for a gas at critical flow, so liquids and
    // the other calculations leave it out.
    if (critical() && gas())
        print_field_line(out, "Maximum Downstream Pressure, Pf2:%17s%8.2f %s", sp, shown_max_downstream_pressure(),
                         pressure_label().c_str());
}

// ---- fluid data ----

// The lines of the fluid data, named as on the form.
enum class FluidLine { mw, zb, zf19, zf20, pf, tf, u, k, db_gas, df_gas, db_liquid, df_liquid, gb, gf, fp, dv,
                       liquid_density, quality, pv };

// Several record fields hold different quantities depending on the flow equation: base_prop is Zb,
// Db, Gb or a liquid density, flow_prop is Zf, Df or Gf, and k_or_fp is k or Fp. Nothing here
// checks which one applies. The lists in fluid_data must ask only for lines that suit the
// equation, or a number is printed under the wrong label.
void fluid_line(PrintStream& out, FluidLine line) {
    const CalcRecord& r = rec();
    const char t = tap_digit();
    switch (line) {
    case FluidLine::mw: print_field_line(out, "Molecular Weight, Mw:%29s%8.4f", sp, r.mw_or_vapor); break;
    case FluidLine::zb: print_field_line(out, "Compressibility (Base), Zb:%24s%7.5f", sp, r.base_prop); break;
    case FluidLine::zf19:
        // Nineteen blanks and the space before the number fill the same 20 columns as the wider
        // filler of zf20, so both lines put the value in the same place.
        print_field_line(out, "Compressibility (Flowing), Zf%c:%19s %7.5f", t, sp, r.flow_prop);
        break;
    case FluidLine::zf20:
        print_field_line(out, "Compressibility (Flowing), Zf%c:%20s%7.5f", t, sp, r.flow_prop);
        break;
    case FluidLine::pf:
        print_field_line(out, "Pressure (Flowing), Pf%c:%25s%9.3f %s", t, sp, shown_pressure(r.flow_pressure),
                         pressure_label().c_str());
        break;
    case FluidLine::tf:
        print_field_line(out, "Temperature (Flowing), Tf%c:%25s%6.1f %s", t, sp, shown_temp(r.flow_temp),
                         temp_label());
        break;
    case FluidLine::u: {
        // The choice of format is made on the converted number, so it can change with the display
        // unit. Above 0.009 five decimals are enough; below it they would lose digits, as 0.000012
        // would come out as 0.00001, so it is written as 1.200e-05.
        const double u = to_display(q_viscosity, r.viscosity);
        print_field_line(out, u > 0.009 ? "Viscosity, U:%35s%10.5f %s" : "Viscosity, U:%35s%6.3e %s", sp, u,
                         unit_label(q_viscosity).c_str());
        break;
    }
    case FluidLine::k:
        // The natural-gas equations give the isentropic exponent, not Cp/Cv.
        if (const FluidAnalysis* a = current_fluid_analysis(r); a != nullptr && is_natural_gas_method(a->eos_method))
            print_field_line(out, "Isentropic Exponent, kappa:%25s%6.4f", sp, r.k_or_fp);
        else
            print_field_line(out, "Specific Heat Ratio (Cp/Cv), k:%21s%6.4f", sp, r.k_or_fp);
        break;
    case FluidLine::db_gas:
        print_field_line(out, "Density (Base), Db:%28s%11.5f %s", sp, shown_density(r.base_prop),
                         density_label().c_str());
        break;
    case FluidLine::df_gas:
        print_field_line(out, "Density (Flowing), Df%c:%24s%11.5f %s", t, sp, shown_density(r.flow_prop),
                         density_label().c_str());
        break;
    case FluidLine::db_liquid:
        print_field_line(out, "Density (Base), Db:%29s%10.4f %s", sp, shown_density(r.base_prop),
                         density_label().c_str());
        break;
    case FluidLine::df_liquid:
        // Unlike the gas line, this label has no tap digit, and the filler is wider to make up for
        // it.
        print_field_line(out, "Density (Flowing), Df:%26s%10.4f %s", sp, shown_density(r.flow_prop),
                         density_label().c_str());
        break;
    case FluidLine::gb: print_field_line(out, "Specific Gravity (Base), Gb:%23s%7.5f", sp, r.base_prop); break;
    case FluidLine::gf: print_field_line(out, "Specific Gravity (Flowing), Gf:%20s%7.5f", sp, r.flow_prop); break;
    case FluidLine::fp: print_field_line(out, "Liquid Compressibility, Fp:%25s%6.4f", sp, r.k_or_fp); break;
    case FluidLine::dv:
        print_field_line(out, "Vapor Density, Dv:%30s%10.5f %-6s", sp, shown_density(r.mw_or_vapor),
                         density_label().c_str());
        break;
    case FluidLine::liquid_density:
        // Read from base_prop, which the lists for equations 4 and 5 leave unused. Those are the
        // equations for which fluid_data asks for this line.
        print_field_line(out, "Liquid Density, Df:%29s%10.4f %s", sp, shown_density(r.base_prop),
                         density_label().c_str());
        break;
    case FluidLine::quality: print_field_line(out, "Quality, x:%42s%5.2f %c", sp, r.quality_pct, '%'); break;
    case FluidLine::pv:
        print_field_line(out, "Liquid Vapor Pressure, Pv:%23s%9.3f %s", sp, shown_abs_pressure(r.mw_or_vapor),
                         absolute_pressure_label().c_str());
        break;
    }
}

// The gas selection that gave the fluid data, while they are still its own:
// the equation of state and, for a mixture, each component with its mole
// percent, two to a line.
void gas_selection_lines(PrintStream& out) {
    const FluidAnalysis* a = current_fluid_analysis(rec());
    if (a == nullptr) return;
    print_field_line(out, "Equation of State:%22s%s", sp, text(equation_of_state_name(a->eos_method)).c_str());
    // An analysis without components still names its equation of state, but has no composition to
    // list.
    if (a->count == 0) return;
    print_field_line(out, "Composition, Mol %%:");
    for (int k = 0; k < a->count; k += 2) {
        const auto i = static_cast<std::size_t>(k);
        // With an odd count the last component stands alone. For five components k runs 0, 2, 4,
        // and at 4 there is no index 5 to read, so the second half of the line must be left out.
        if (k + 1 < a->count)
            print_field_line(out, "  %-22.22s%9.4f %%   %-22.22s%9.4f %%", a->names[i].data(),
                             a->mole_fractions[i] * 100.0, a->names[i + 1].data(), a->mole_fractions[i + 1] * 100.0);
        else
            print_field_line(out, "  %-22.22s%9.4f %%", a->names[i].data(), a->mole_fractions[i] * 100.0);
    }
}

// The flow equation alone picks the list of lines and their order; the quality, saturated liquid
// and critical drop lines are added after it.
void fluid_data(PrintStream& out) {
    using L = FluidLine;
    const CalcRecord& r = rec();
    heading(out, " FLUID DATA ");
    const int eq = r.flow_equation;
    print_field_line(out, "Fluid:%34s%s", sp, r.fluid_name);
    print_field_line(out, "State-Units-Equation-Condition:%9s%s", sp,
                     flow_equation_text());
    gas_selection_lines(out);
    auto lines = [&](std::initializer_list<L> list) {
        for (L l : list) fluid_line(out, l);
    };
    const bool quality = r.use_quality == 1;
    const bool sat_liquid = r.use_sat_liquid == 1;
    switch (eq) {
    case 0: lines({L::mw, L::zb, L::zf19, L::pf, L::tf, L::u, L::k}); break;
    case 1: lines({L::db_gas, L::df_gas, L::pf, L::tf, L::u, L::k}); break;
    case 2:
    case 4: lines({L::mw, L::zf20, L::pf, L::tf, L::u, L::k}); break;
    case 3: lines({L::mw, L::df_gas, L::pf, L::tf, L::u, L::k}); break;
    case 5: lines({L::df_gas, L::pf, L::tf, L::u, L::k}); break;
    case 6: lines({L::gb, L::gf, L::pf, L::tf, L::u, L::fp}); break;
    case 7: lines({L::db_liquid, L::df_liquid, L::pf, L::tf, L::u, L::fp}); break;
    case 8:
    case 10: lines({L::gf, L::pf, L::tf, L::u, L::fp}); break;
    case 9:
    case 11: lines({L::df_liquid, L::pf, L::tf, L::u, L::fp}); break;
    // An equation code outside 0 to 11 ends the section here, with the fluid and equation lines
    // printed but no property lines and none of the additions below.
    default: return;
    }
    if (eq < 6) {
        if ((eq == 1 || eq == 3 || eq == 5) && critical()) lines({L::mw});
        // Wet gas lines belong to equations 4 and 5 only, where base_prop is free to carry the
        // liquid density.
        if ((eq == 4 || eq == 5) && quality) lines({L::liquid_density, L::quality});
        return;
    }
    if (sat_liquid) lines({L::dv, L::quality});
    if (critical()) lines({L::pv});
}

// ---- factors ----

void factors(PrintStream& out) {
    const CalcRecord& r = rec();
    // Leaves before the heading is printed, so a tag without any of these corrections gets no
    // empty section.
    if (r.use_manometer != 1 && r.use_drain_vent != 1 && r.use_water_vapor != 1 && r.use_sat_liquid != 1 &&
        r.use_quality != 1)
        return;
    heading(out, " FACTORS ");
    if (r.use_manometer == 1) print_field_line(out, "Manometer Factor, Fm:%29s%8.6f", sp, r.f_manometer);
    if (r.use_water_vapor == 1) print_field_line(out, "Water Vapor Correction, Fwv:%22s%8.6f", sp, r.f_water_vapor);
    if (r.use_sat_liquid == 1)
        print_field_line(out, "Saturated Liquid Correction, Fsat:%16s%8.6f", sp, r.f_sat_quality);
    // The same field as the saturated liquid correction above; the flag that is set decides the
    // name it is printed under.
    if (r.use_quality == 1) print_field_line(out, "Vapor Quality Correction, Fx:%21s%8.6f", sp, r.f_sat_quality);
    if (r.use_drain_vent == 1) {
        // Gas meters have a drain hole and liquid meters a vent hole, but both use the same two
        // fields. The vent label is one character shorter and its unit one column wider, so the
        // second half of the line starts at column 41 either way.
        print_field_line(out,
                         gas() ? "Drain Dia, ddh:%2s%7.4f %-15sDrain Factor, Fdh:%2s%8.6f"
                               : "Vent Dia, ddh:%2s%7.4f %-16sVent Factor, Fdh:%2s%8.6f",
                         sp, shown_bore(r.drain_hole_dia), bore_label().c_str(), sp, r.f_drain);
    }
}

// ---- calculated results ----

void calculated_results(PrintStream& out) {
    const CalcRecord& r = rec();
    heading(out, " CALCULATED RESULTS ");
    // Only a gas at critical drop has no sizing factor line; a liquid at critical drop still shows
    // it.
    if (!(critical() && gas())) print_field_line(out, "Sizing Factor, Sm:%32s%8.6f", sp, r.size_factor);
    switch (r.calc_type) {
    case calc_bore:
        // The record keeps one Reynolds number, which for a bore calculation is the one at normal
        // flow. The value at maximum flow is worked out here from flow_max.
        print_field_line(out, "Pipe Reynolds Number @ Maximum Flow, Rd:%10s%8.0f", sp, pipe_reynolds(r, r.flow_max));
        print_field_line(out, "Pipe Reynolds Number @ Normal Flow, Rd:%11s%8.0f", sp, r.reynolds);
        break;
    case calc_flow:
    case calc_dp: print_field_line(out, "Pipe Reynolds Number, Rd:%25s%8.0f", sp, r.reynolds); break;
    // For the critical drop calculations the reynolds field refers to the bore and not the pipe,
    // hence the other label.
    default: print_field_line(out, "Bore Reynolds Number, Rd:%25s%8.0f", sp, r.reynolds); break;
    }
    print_field_line(out, "Discharge Coefficient, C:%25s%8.6f", sp, r.disch_coef);
    // The uncertainties an ISO 5167 choice states, at about 95 %.
    const CoefficientUncertainty u = iso_5167_uncertainty(r);
    if (u.c_known) print_field_line(out, "Uncertainty of C (95 %%), U(C):%19s%9.2f %%", sp, u.c_pct);
    // The exp_factor field holds Y for ordinary gas calculations and the critical flow function
    // for critical drop. Liquids have neither line.
    if (gas()) {
        if (!critical())
            print_field_line(out, "Expansion Factor, Y%c:%29s%8.6f", tap_digit(), sp, r.exp_factor);
        else
            print_field_line(out, "Critical Flow Function, Ycr:%22s%8.6f", sp, r.exp_factor);
    }
    if (u.y_known) print_field_line(out, "Uncertainty of Y%c (95 %%), U(Y%c):%17s%9.2f %%", tap_digit(), tap_digit(), sp, u.y_pct);
    print_field_line(out, "Bore Expansion Factor, Fad:%23s%8.6f", sp, r.fad);
    print_field_line(out, "Pipe Expansion Factor, FaD:%23s%8.6f", sp, r.fapd);
    if (!critical())
        print_field_line(out, "Permanent dP Loss @ dPm:%25s%9.2f %s", sp, shown_dp(permanent_pressure_loss(r)),
                         dp_label().c_str());
    switch (r.calc_type) {
    case calc_bore:
        // Style 2 is the segmental orifice, whose opening is described by the height and diameter
        // of the segment, so these come before beta.
        if (r.meter_type == meter_orifice && r.meter_style == 2) {
            print_field_line(out, "Height of Segment, Hs:%27s%9.4f %s", sp, shown_bore(r.hs), bore_label().c_str());
            print_field_line(out, "Diameter of Segment, Dc:%25s%9.4f %s", sp, shown_bore(r.dc), bore_label().c_str());
            print_field_line(out, "Beta (Segment), B:%33s%7.5f", sp, r.beta);
        } else {
            beta_line(out);
        }
        print_field_line(out, "Bore, d:%41s%9.4f %s", sp, shown_bore(r.bore), bore_label().c_str());
        dp_norm_line(out);
        // Style 6 is the quadrant orifice. The field has another use, as its name says, so it is
        // read as a radius for this style only.
        if (r.meter_type == meter_orifice && r.meter_style == 6)
            print_field_line(out, "Radius of Quadrant, r:%27s%9.4f %s", sp, shown_bore(r.k0_or_quad_r),
                             bore_label().c_str());
        break;
    case calc_flow:
        max_flow_line(out);
        norm_flow_line(out);
        break;
    case calc_dp:
        dp_max_line(out);
        dp_norm_line(out);
        break;
    case calc_crit_bore:
        beta_line(out);
        orifice_bore_line(out);
        break;
    case calc_crit_flow: single_flow_line(out); break;
    default: break;
    }
}

// ---- flow uncertainty ----

// The ISO 5167-1 budget of a tag calculated under an ISO 5167 choice, at the
// normal and the maximum flow; nothing for any other meter or standard.
void flow_uncertainty_section(PrintStream& out) {
    const CalcRecord& r = rec();
    const UncertaintySettings s = uncertainty_settings();
    const TagUncertainty t = tag_uncertainty(r, s);
    // Returning before the heading keeps the section off the sheet entirely, while the case below
    // prints the heading and says why there are no figures.
    if (t.status == TagUncertaintyStatus::no_iso_standard) return;
    heading(out, " FLOW UNCERTAINTY (ISO 5167-1) ");
    print_field_line(out, "Standard:%2s%s", sp, text(iso_device_name(t.device)).c_str());
    // The budgets are read only when the status is given; the return in this branch keeps the
    // table from being printed without them.
    if (t.status != TagUncertaintyStatus::given) {
        print_field_line(out, "The standard states no uncertainty of C or Y for this tag.");
        return;
    }
    // Columns: the label to 25, the sensitivity to 31, then u and s x u ending
    // at 39 and 48 for the normal flow, at 59 and 68 for the maximum flow.
    print_field_line(out, "Relative Uncertainty, %%:%2sSens.%6sNormal Flow%8sMaximum Flow", sp, sp, sp);
    // The fillers follow the row format below: 35 + 4 ends at 39 and nine more at 48, then 7 + 4
    // ends at 59 and nine more at 68. A change to one format needs the same change in the other.
    print_field_line(out, "%35su, %% s x u, %%%7su, %% s x u, %%", sp, sp);
    // Matched to the budget lines by index alone, so the order must be that of the terms in the
    // budget. If budget_terms grows, the missing label is an empty string and the compiler does
    // not complain.
    const std::array<std::string, budget_terms> labels = {
        "Discharge Coefficient, C", std::string("Expansion Factor, Y") + tap_digit(), "Bore, d", "Pipe I.D., D",
        "Differential, dP", "Flowing Density, Df"};
    for (std::size_t i = 0; i < budget_terms; ++i) {
        const BudgetLine& n = t.normal.budget.lines[i];
        const BudgetLine& m = t.maximum.budget.lines[i];
        // One sensitivity is printed for both flows, taken from the normal flow's budget; the
        // uncertainties and contributions are each flow's own.
        print_field_line(out, "%-25s%6.4f%8.3f%9.3f%11.3f%9.3f", labels[i].c_str(), n.sensitivity, n.u_pct,
                         n.contribution_pct, m.u_pct, m.contribution_pct);
    }
    print_field_line(out, "Combined, u(qm), k = 1:%15s%9.3f%11s%9.3f", sp, t.normal.budget.combined_pct, sp,
                     t.maximum.budget.combined_pct);
    // The coverage factor k = 2 doubles the combined figure for about 95 % confidence, so a
    // combined 0.350 % corresponds to an expanded 0.700 %.
    print_field_line(out, "Expanded, U(qm), k = 2 (95 %%):%8s%9.3f%11s%9.3f", sp, t.normal.budget.expanded_pct, sp,
                     t.maximum.budget.expanded_pct);
    // These are the same settings that were handed to tag_uncertainty, so the sheet states what
    // its budget rests on. The differential's figure is a percentage of span, not of the reading,
    // which is why its u in the table can differ between the two flows.
    print_field_line(out, "Inputs (k = 1): d %.3f %%, D %.3f %%, dP %.3f %% of span, Df %.3f %%", s.bore_pct,
                     s.pipe_pct, s.dp_span_pct, s.density_pct);
}

// ---- warnings ----

void warning_line(PrintStream& out, int n, const LimitViolation& v) {
    switch (v.check) {
    case LimitCheck::drain_factor:
        print_field_line(out, "%1d. Exceeded maximum vent/drain hole factor of 1.02.", n);
        break;
    case LimitCheck::drain_small_bore:
        // The 1.0 is in the record's own bore unit and is converted like any other bore, so the
        // limit is shown in the user's unit.
        print_field_line(out, "%1d. Vent/drain holes not recommended for bores < %.1f %s", n, shown_bore(1.0),
                         bore_label().c_str());
        break;
    case LimitCheck::dp_ratio:
        // The limit holds only for these two units together, so they are fixed in the text and do
        // not follow the unit settings.
        print_field_line(out, "%1d. Exceeded standard ratio limit of dP (in. wc)/P1 (psia) <= 1.0", n);
        break;
    case LimitCheck::min_pipe:
        print_field_line(out, "%1d. Recommended minimum pipe I.D. is %4.1f %s for meter type.", n,
                         shown_pipe(v.limit), pipe_label().c_str());
        break;
    case LimitCheck::max_pipe:
        print_field_line(out, "%1d. Recommended maximum pipe I.D. is %4.1f %s for meter type.", n,
                         shown_pipe(v.limit), pipe_label().c_str());
        break;
    case LimitCheck::min_reynolds:
        print_field_line(out, "%1d. Minimum %4s Reynolds number recommended for meter type is %6.0f.", n, v.kind,
                         v.limit);
        break;
    case LimitCheck::max_reynolds:
        print_field_line(out, "%1d. Maximum %4s Reynolds number recommended for meter type is %6.0f.", n, v.kind,
                         v.limit);
        break;
    case LimitCheck::max_beta:
        print_field_line(out, "%1d. Recommended max beta for meter type is %4.2f.", n, v.limit);
        break;
    case LimitCheck::pressure_ratio:
        // The violation carries only the limit; the actual ratio is worked out again from the
        // record for the message.
        print_field_line(out, "%1d. Pressure ratio p2/p1 is %5.3f; the standard needs p2/p1 >= %4.2f.", n,
                         pressure_ratio_at_dp_max(rec()), v.limit);
        break;
    case LimitCheck::beta_range:
        // Both wordings print the same pair, limit as the lower end and high as the upper; the
        // flag only tells advice from a stated range.
        if (v.recommended)
            print_field_line(out, "%1d. Recommended beta range is %3.2f <= beta <= %3.2f.", n, v.limit, v.high);
        else
            print_field_line(out, "%1d. Maximum beta range for meter type is %3.2f <= beta <= %3.2f.", n, v.limit,
                             v.high);
        break;
    }
}

void warnings(PrintStream& out) {
    int n = 0;
    for (const LimitViolation& v : limit_violations(rec(), LimitRules::sheet)) {
        // The heading waits for the first violation, so a tag within its limits has no warnings
        // section. The number is raised as each line is printed and starts at 1.
        if (n == 0) heading(out, " WARNINGS ");
        warning_line(out, ++n, v);
    }
}

// ---- signature block ----

void signature_block(PrintStream& out) {
    // Must come last, since its bottom rule closes the box that service_data opened.
    const CalcRecord& r = rec();
    print_rule(out, form_char(form_middle_left), form_char(form_horizontal), form_char(form_middle_right));
    const std::string_view number = text_of(settings.calc_number);
    // Without a calculation number a blank line of underscores is printed, to be filled in by
    // hand. The temporary string made in the other case lives until the call returns, so its
    // pointer holds.
    print_field_line(out, "Calc Number: %-31sSht: ___ of ___  Chk: ______",
                     number.empty() ? "_______________" : text(number).c_str());
    // The revision shown is the record's print count, cast to int because "%2d" takes exactly that
    // type.
    print_field_line(out, "By: %-38s  Rev: %2d  Date: %12s", r.calc_by, static_cast<int>(r.print_count),
                     r.calc_date);
    print_rule(out, form_char(form_bottom_left), form_char(form_horizontal), form_char(form_bottom_right));
}

}  // namespace

// Writes the sheet alone, without printer set-up or ending. The stream is told of the sheet before
// the first line and of the end of the header right after the heading box. Factors, flow
// uncertainty and warnings may print nothing; since the sections are joined by tee rules, the box
// stays whole without them.
void write_calculation_sheet(PrintStream& out) {
    out.sheet_begins(SheetKind::calculation);
    heading_box(out);
    out.header_ends();
    service_data(out);
    method_and_base(out);
    meter_pipe_data(out);
    sizing_data(out);
    fluid_data(out);
    factors(out);
    calculated_results(out);
    flow_uncertainty_section(out);
    warnings(out);
    signature_block(out);
}

// Wraps the sheet in what a print job of its own needs: the printer set-up has to come before the
// first line and the ending after the last.
void print_calculation_sheet_to(PrintStream& out) {
    send_printer_init(out, true);
    write_calculation_sheet(out);
    print_end(out);
}

// If no destination could be opened the pointer is null and the call does nothing, with no message
// from here. Otherwise the stream is owned here and is destroyed on return, after the print has
// been ended.
void print_calculation_sheet(PrintDestination where) {
    const std::unique_ptr<PrintStream> out = open_print_destination(where);
    if (out) print_calculation_sheet_to(*out);
}
