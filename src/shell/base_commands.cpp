// The Base pull-down: tap location, base pressure and temperature, the dP
// reference temperature and the atmospheric pressure.
#include "config/settings.h"
#include "config/units.h"
#include "dialogs/dp_reference_dialog.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "shell/command_support.h"
#include "shell/commands.h"

namespace {

constexpr double zero_deg_f_rankine = 459.67;
constexpr int dp_kind_pressure = 2;  // dP in pressure units: no column, no reference temperature

// Flows of a gas volume at base conditions are held at the base pressure and
// temperature; a new base scales them.
bool flows_at_base() {
    const int16_t eq = calc_record.flow_equation;
    return eq == eq_gas_vol_pvt_base || eq == eq_gas_vol_dens_base;
}

void scale_flows(double ratio) {
    calc_record.flow_max *= ratio;
    calc_record.flow_norm *= ratio;
}

}  // namespace

void tap_location_command(MenuBar&) {
    CalcRecord& r = calc_record;
    if (r.calc_type > calc_dp) {
        show_error(8);
    } else {
        r.fluid_tap = r.fluid_tap == 0 ? 1 : 0;
        mark_record_changed();
    }
    redraw();
}

void base_pressure_command(MenuBar&) {
    CalcRecord& r = calc_record;
    const double old = r.base_pressure;
    // The base pressure is always shown and entered absolute.
    const double v = edit_positive_quantity(21, 36, q_pressure, old, "%9.5f", 999.99999, 0.0);
    if (v != old) {
        r.base_pressure = v;
        mark_record_changed();
        // Volume at base is inversely proportional to the base pressure (ideal gas law).
        if (flows_at_base() && old > 0.0) scale_flows(old / v);
    }
    redraw();
}

void base_temperature_command(MenuBar&) {
    CalcRecord& r = calc_record;
    const double old = r.base_temp;
    const double start = temp_to_display(old);
    int key = 0;
    constexpr const char* format = "%6.2f";
    const double shown = edit_number(22, 39, edit_field_attr(), key, start, format, 999.99, 0.0);
    double t = number_unchanged(shown, start, format) ? old : temp_from_display(shown);
    if (settings.temp_absolute[current_unit_system()] != 0 && t < zero_deg_f_rankine) {
        t = old;
        tone(10, 150);
    }
    if (t != old) {
        r.base_temp = t;
        mark_record_changed();
        // Volume at base is proportional to the absolute base temperature (ideal gas law).
        if (flows_at_base() && old > 0.0) scale_flows(t / old);
    }
    redraw();
}

void dp_ref_temperature_command(MenuBar&) {
    if (settings.dp_unit_kind == dp_kind_pressure) return show_warning(14);
    dp_ref_temp_dialog();
    redraw();
}

void atm_pressure_command(MenuBar&) {
    // Stored as it is: the atmospheric pressure only shifts gauge readings.
    calc_record.atm_pressure =
        edit_positive_quantity(24, 36, q_pressure, calc_record.atm_pressure, "%9.5f", 999.99999, 1e-07);
}
