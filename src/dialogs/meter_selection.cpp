// The meter selection dialog.
#include "dialogs/meter_selection.h"

#include "config/settings.h"
#include "dialogs/meter_lists.h"
#include "dialogs/pipe_id_dialog.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"
#include "sizing/coefficient_standards.h"

namespace {

constexpr double dp_ref_60f = 519.67;  // deg R
constexpr double dp_ref_68f = 527.67;  // deg R
constexpr int short_name_length = 13;  // the meter name field of the main screen

// Shows one of the selection's pick lists; 0 when it was left without a choice.
int choose(const meter_lists::PickList& list) {
    return picklist(1, meter_lists::top_row, list.left, list.items, list.title, settings.attr_menu,
                    settings.attr_menu_hot, true);
}

// A user's meter name longer than the main screen shows is dropped, so the
// short name and the long description start afresh.
void drop_long_description() {
    if (text_of(calc_record.meter_desc).size() > short_name_length) {
        set_text(calc_record.meter_type_name, "");
        set_text(calc_record.meter_desc, "");
    }
}

// Each standard expects the differential at its own reference temperature:
// 60 deg F for the API/AGA equations, 68 deg F for Stolz and the ISO 5167 parts.
void check_dp_reference() {
    const CalcRecord& r = calc_record;
    if ((r.standard == standard_rhg || r.standard == standard_buckingham) && r.dp_ref_temp != dp_ref_60f) {
        show_warning(15);
    } else if (expects_68f_reference(r) && r.dp_ref_temp != dp_ref_68f) {
        show_warning(16);
    }
}

void choose_concentric_taps() {
    CalcRecord& r = calc_record;
    const int taps = choose(meter_lists::concentric_taps);
    if (taps == 0) return;
    r.tap_style = static_cast<int16_t>(taps);
    const meter_lists::StandardList& standards = meter_lists::standards_for_taps(taps);
    const int k = choose(standards.list);
    if (k == 0) return;
    r.standard = standards.codes[static_cast<std::size_t>(k - 1)];
    check_dp_reference();
}

// Tap lists whose choice also sets the Stolz standard.
void choose_taps_with_stolz(const meter_lists::PickList& list) {
    const int taps = choose(list);
    if (taps == 0) return;
    calc_record.tap_style = static_cast<int16_t>(taps);
    calc_record.standard = standard_stolz;
}

// An integral orifice assembly comes with its own standard-weight pipe.
void choose_ifoa_style() {
    CalcRecord& r = calc_record;
    const int style = choose(meter_lists::ifoa_style);
    if (style == 0) return;
    set_text(r.schedule, "STD");
    r.tap_style = static_cast<int16_t>(style);
    r.nominal_pipe_dia = meter_lists::ifoa_nominal_pipe[static_cast<std::size_t>(style - 1)];
    r.pipe_id = lookup_pipe_id(r.nominal_pipe_dia, r.schedule);
    r.standard = standard_ifoa;
}

void choose_orifice(Redraw redraw) {
    CalcRecord& r = calc_record;
    const int style = choose(meter_lists::orifice_style);
    if (style == 0) return;
    r.meter_style = static_cast<int16_t>(style);
    mark_record_changed();
    redraw();
    switch (style) {
    case orifice_concentric: choose_concentric_taps(); break;
    case orifice_segmental: choose_taps_with_stolz(meter_lists::segmental_taps); break;
    case orifice_eccentric: choose_taps_with_stolz(meter_lists::eccentric_taps); break;
    case orifice_integral: choose_ifoa_style(); break;
    default: choose_taps_with_stolz(meter_lists::plain_taps); break;
    }
    // The segment dimensions belong to the segmental plate only.
    if (style != orifice_segmental) {
        r.hs = 0.0;
        r.dc = 0.0;
    }
}

// Critical drop of a liquid: a thin or a thick square-edged plate with its
// fixed coefficient.
void choose_critical_orifice() {
    CalcRecord& r = calc_record;
    const int k = choose(meter_lists::critical_orifice_style);
    if (k == 0) return;
    r.meter_type = static_cast<int16_t>(10 + k);
    r.meter_style = 1;
    r.disch_coef = r.meter_type == meter_crit_orifice_11 ? thin_plate_coefficient : thick_plate_coefficient;
    r.tap_style = 0;
    mark_record_changed();
}

// The style and standard of a nozzle or venturi item.  An ISO item sets its
// standard and checks the differential's reference temperature as the
// orifice standards do; an ASME item leaves the standard of the tag as it is
// (the equations take none), except that an ISO code of these meters goes
// back to Stolz, ASME MFC-3M (1989).
void set_style(const meter_lists::StyleChoice& c) {
    CalcRecord& r = calc_record;
    r.meter_style = c.meter_style;
    if (c.iso_standard != 0) {
        r.standard = c.iso_standard;
        check_dp_reference();
    } else if (is_iso_5167_3_or_4(r.standard)) {
        r.standard = standard_stolz;
    }
}

void choose_nozzle() {
    const int item = choose(meter_lists::nozzle_style);
    if (item == 0) return;
    mark_record_changed();
    set_style(meter_lists::nozzle_style_choices[static_cast<std::size_t>(item - 1)]);
    calc_record.use_drain_vent = 0;
}

void choose_venturi() {
    CalcRecord& r = calc_record;
    const int item = choose(meter_lists::venturi_style);
    if (item == 0) return;
    mark_record_changed();
    set_style(meter_lists::venturi_style_choices[static_cast<std::size_t>(item - 1)]);
    r.tap_style = choose(meter_lists::venturi_exit) == 2 ? 2 : 1;  // Esc: the 15 deg exit cone
    r.use_drain_vent = 0;
}

// The entered (calibrated) coefficient of types 6 and 10 and the two texts
// under which the meter is shown and printed.
void enter_coefficient() {
    CalcRecord& r = calc_record;
    const int edit_attr = reverse_attr(settings.attr_field);
    const double kept = r.disch_coef;
    int key = 0;
    const double entered = edit_number(7, 71, edit_attr, key, r.disch_coef, "%8.6f", 0.999999, 0.0);
    if (entered > 0.0) {
        r.disch_coef = entered;
        mark_record_changed();
    } else {
        r.disch_coef = kept;
    }
    if (r.meter_type == meter_crit_10) {
        print_at(18, 31, settings.attr_field, "%-23s", "CALIBRATED C COEFF");
        drop_long_description();
    }
    key = 0;
    edit_text(5, 41, edit_attr, key, r.meter_desc, short_name_length);
    key = 0;
    edit_text(9, 31, edit_attr, key, r.tap_desc, 23);
}

// Critical drop of a gas or vapour: nozzles, the square-edged plate or an
// entered coefficient.
void select_critical_gas_meter() {
    const int k = choose(meter_lists::critical_meter_type);
    if (k == 0) return;
    calc_record.meter_type = static_cast<int16_t>(k + 6);
    if (calc_record.meter_type == meter_crit_10) {
        enter_coefficient();
        return;
    }
    mark_record_changed();
}

}  // namespace

void select_meter(Redraw redraw) {
    CalcRecord& r = calc_record;
    if (r.meter_type != meter_special && r.meter_type != meter_crit_10) prev_meter_type = r.meter_type;

    const bool critical = is_critical_calc(r.calc_type);
    if (critical && is_gas_equation(r.flow_equation)) {
        select_critical_gas_meter();
        return;
    }

    const int type = choose(meter_lists::meter_type);
    if (type == 0) return;
    mark_record_changed();
    // The ISO codes of nozzles and venturi tubes belong to their meter: a new
    // meter type starts from Stolz, whatever its lists leave.
    if (type != r.meter_type && is_iso_5167_3_or_4(r.standard)) r.standard = standard_stolz;
    r.meter_type = static_cast<int16_t>(type);
    if (type == meter_special) drop_long_description();
    redraw();

    switch (type) {
    case meter_orifice:
        if (critical) choose_critical_orifice();
        else choose_orifice(redraw);
        break;
    case meter_nozzle: choose_nozzle(); break;
    case meter_venturi: choose_venturi(); break;
    case meter_uvt:
    case meter_lo_loss:
        mark_record_changed();
        r.use_drain_vent = 0;
        break;
    default: enter_coefficient(); break;
    }
}
