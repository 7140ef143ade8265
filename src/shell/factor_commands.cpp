// The fActors pull-down: each correction is offered only where it applies;
// a refusal shows its error and changes nothing.
#include <algorithm>
#include <array>

#include "dialogs/correction_dialogs.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "shell/command_support.h"
#include "shell/commands.h"

namespace {

// Orifice styles that may carry a drain or vent hole: concentric, segmental,
// eccentric, quadrant-edged and conic.
constexpr std::array<int16_t, 5> drain_orifice_styles = {1, 2, 3, 6, 7};
// Other meter types that may carry one.
constexpr std::array<int16_t, 4> drain_meter_types = {meter_special, meter_crit_orifice_9, meter_crit_orifice_11,
                                                      meter_crit_orifice_12};

template <std::size_t N>
bool contains(const std::array<int16_t, N>& list, int16_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool drain_hole_applies() {
    const CalcRecord& r = calc_record;
    if (r.meter_type == meter_orifice) return contains(drain_orifice_styles, r.meter_style);
    return contains(drain_meter_types, r.meter_type);
}

bool critical_drop() { return calc_record.calc_type > calc_dp; }

void changed_and_redrawn() {
    mark_record_changed();
    redraw();
}

int16_t toggled(int16_t flag) { return flag == 0 ? 1 : 0; }

}  // namespace

void manometer_command(MenuBar&) {
    if (critical_drop()) return show_error(9);
    manometer_dialog();
    changed_and_redrawn();
}

void drain_vent_command(MenuBar&) {
    if (!drain_hole_applies()) return show_error(12);
    calc_record.drain_hole_dia = drain_hole_dialog();
    changed_and_redrawn();
}

void water_vapor_command(MenuBar&) {
    if (calc_record.flow_equation > eq_vapor_mass_density) return show_error(6);
    water_vapor_dialog();
    changed_and_redrawn();
}

void sat_liquid_command(MenuBar&) {
    CalcRecord& r = calc_record;
    if (r.flow_equation < eq_liq_vol_sg_base || critical_drop()) return show_error(7);
    r.use_sat_liquid = toggled(r.use_sat_liquid);
    changed_and_redrawn();
}

void quality_command(MenuBar&) {
    CalcRecord& r = calc_record;
    const bool vapor_mass = r.flow_equation == eq_vapor_mass_pvt || r.flow_equation == eq_vapor_mass_density;
    if (!vapor_mass || critical_drop()) return show_error(4);
    r.use_quality = toggled(r.use_quality);
    changed_and_redrawn();
}
