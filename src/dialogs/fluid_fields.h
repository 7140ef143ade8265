// The editable fields of the fluid data: twenty field kinds (what a field
// holds, how it is shown and the limits of its entry) and the field list of
// every flow equation on the Fluid Data window.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "record/calculation_record.h"

enum FluidFieldKind : int {
    fk_fluid = 1,
    fk_mw = 2,
    fk_zb = 3,
    fk_zf = 4,
    fk_pf = 5,
    fk_tf = 6,
    fk_viscosity = 7,
    fk_k = 8,
    fk_db_gas = 9,
    fk_df_gas = 10,
    fk_db_liquid = 11,
    fk_df_liquid = 12,
    fk_quality_vapor = 13,
    fk_quality_liquid = 14,
    fk_gb = 15,
    fk_gf = 16,
    fk_fp = 17,
    fk_pv = 18,
    fk_dvap = 19,
    fk_dliq = 20,
};
inline constexpr int fluid_field_kinds = 20;

// How a shown value relates to the internal one.
enum class FieldScale : int16_t {
    none,           // dimensionless: shown as held
    factor,         // times the unit factor of the quantity
    pressure,       // gauge or absolute by the pressure mode, then the factor
    abs_pressure,   // always absolute, times the factor
    temperature,    // the current temperature scale
};

enum class AfterEntry : int16_t { none, k_check };

struct FluidFieldKindInfo {
    std::string_view label;
    double CalcRecord::*field;  // null for the fluid name (text)
    const char* format;
    FieldScale scale;
    int quantity;       // unit quantity for the scaled kinds
    double lower;       // fixed lower limit (pressure and temperature: see fluid_field_limits)
    double upper;       // in internal units for the scaled kinds (times the factor when shown)
    AfterEntry after;
};

const FluidFieldKindInfo& fluid_field_kind(int kind);

// The shown value of a kind and the internal value of a shown one.
double fluid_field_shown(int kind, double internal);
double fluid_field_internal(int kind, double shown);

struct FieldLimits {
    double lower;
    double upper;
};
// The entry limits of a kind in the shown unit.
FieldLimits fluid_field_limits(int kind);

// Edits one fluid field in place: draws the current value in attr_field,
// runs the field editor in the reverse colour with the kind's format and
// limits, and stores the entry in internal units (marking the record
// changed).  `key` receives the key that ended the edit.  Esc stores no
// number and leaves the record unmarked; the fluid name, edited in place by
// the text editor, keeps what was typed before Esc.
// The k field refuses a value above 0 and up to 1.0 with WARNING #11 and is
// edited again; a flowing temperature never entered opens at 0 in the shown
// scale.
void edit_fluid_field(int row, int col, int kind, int& key);

// One field of the entry screen.
struct FluidFieldSlot {
    int row;
    int kind;
    int col;
};

// The fields of the current flow equation in entry order, the fluid name
// first; rows that depend on calc_type, use_quality and use_sat_liquid are
// present only under their condition.  An unknown equation has only the
// fluid name.
std::vector<FluidFieldSlot> fluid_entry_fields();
