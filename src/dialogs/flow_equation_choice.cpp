// The flow-equation choice of the fLuid pull-down.
#include "dialogs/flow_equation_choice.h"

#include "config/settings.h"
#include "fluids/flow_converters.h"
#include "screen/menus.h"

namespace {

// The chosen item (1 or 2) of a two-item pick list, 0 for none.
int ask(const EquationList& list, int top, int left) {
    const int item = picklist(1, top, left, list.items, list.title, settings.attr_menu, settings.attr_menu_hot, true);
    // Other results, such as a cancelled list, become 0, so callers test for 0 alone and can then
    // index two-element arrays with the result minus one.
    return item == 1 || item == 2 ? item : 0;
}

}  // namespace

void liquid_flow_converter() {
    // The old equation comes from last_flow_equation and the new one from the record, so both must
    // be set before this runs.
    convert_liquid_flows(calc_record, last_flow_equation);
    mark_record_changed();
}

void gas_flow_converter() {
    convert_gas_flows(calc_record, last_flow_equation);
    mark_record_changed();
}

const EquationItem gas_volume_item{
    &gas_volume_list, {&gas_volume_pvt_list, &gas_volume_density_list}, gas_flow_converter,
    {&CalcRecord::use_quality, &CalcRecord::use_sat_liquid}};
// use_quality is not in this list, so a quality correction survives the change to a vapor mass
// equation.
const EquationItem vapor_mass_item{
    &vapor_mass_list, {nullptr, nullptr}, gas_flow_converter, {&CalcRecord::use_sat_liquid, nullptr}};
const EquationItem liquid_volume_item{
    &liquid_volume_list, {&liquid_volume_sg_list, &liquid_volume_density_list}, liquid_flow_converter,
    {&CalcRecord::use_quality, &CalcRecord::use_water_vapor}};
const EquationItem liquid_mass_item{
    &liquid_mass_list, {nullptr, nullptr}, liquid_flow_converter,
    {&CalcRecord::use_quality, &CalcRecord::use_water_vapor}};

bool choose_flow_equation(const EquationItem& item) {
    CalcRecord& r = calc_record;
    // Saved before the lists open, because flow_equation is overwritten below and the converter
    // still needs the old code.
    last_flow_equation = r.flow_equation;
    const int first = ask(*item.first, first_list_top, first_list_left);
    if (first == 0) return false;

    // A new equation starts a new fluid description: the print counters go.
    r.print_count = 0;
    fluid_since_print = 0;
    calc_since_print = 0;
    mark_record_changed();

    // Answer 2 for gas_volume_item leads to gas_volume_density_list, while answer 2 for
    // liquid_mass_item finds null and takes codes[1], eq_liq_mass_density, directly.
    const EquationList* second = item.second[static_cast<std::size_t>(first - 1)];
    if (second == nullptr) {
        r.flow_equation = item.first->codes[static_cast<std::size_t>(first - 1)];
    } else if (const int choice = ask(*second, second_list_top, second_list_left); choice != 0) {
        r.flow_equation = second->codes[static_cast<std::size_t>(choice - 1)];
    }

    // Runs after flow_equation is settled; after Esc in the second list the old and new codes are
    // equal.
    item.converter();
    for (int16_t CalcRecord::*sw : item.switches_off)
        if (sw != nullptr) r.*sw = 0;
    return true;
}
