// The calculation record of a tag, and the one global record of the current
// tag that the screens edit.
//
// Stored block A (554 bytes) and stored block B (1336 bytes) are the two
// halves of a calculation file; their byte layouts are the codec tables in
// calculation_record.cpp.  Every real is held in the program's internal unit
// (psia, inches of water, degrees Rankine, inches, lb/ft3, centipoise; flows
// in the unit of their flow category).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/fluid_analysis.h"

// calc_type
enum CalcType : int16_t {
    calc_bore = 0,
    calc_flow = 1,
    calc_dp = 2,
    calc_crit_bore = 3,
    calc_crit_flow = 4,
};

// flow_equation
enum FlowEquation : int16_t {
    eq_gas_vol_pvt_base = 0,
    eq_gas_vol_dens_base = 1,
    eq_gas_vol_pvt_flow = 2,
    eq_gas_vol_dens_flow = 3,
    eq_vapor_mass_pvt = 4,
    eq_vapor_mass_density = 5,
    eq_liq_vol_sg_base = 6,
    eq_liq_vol_dens_base = 7,
    eq_liq_vol_sg_flow = 8,
    eq_liq_vol_dens_flow = 9,
    eq_liquid_mass_sg = 10,
    eq_liq_mass_density = 11,
};

// meter_type
enum MeterType : int16_t {
    meter_orifice = 1,
    meter_nozzle = 2,
    meter_venturi = 3,
    meter_uvt = 4,
    meter_lo_loss = 5,
    meter_special = 6,
    meter_crit_nozzle_7 = 7,
    meter_crit_nozzle_8 = 8,
    meter_crit_orifice_9 = 9,
    meter_crit_10 = 10,
    meter_crit_orifice_11 = 11,
    meter_crit_orifice_12 = 12,
};

// meter_style of an orifice plate (meter_type 1)
enum OrificeStyle : int16_t {
    orifice_concentric = 1,
    orifice_segmental = 2,
    orifice_eccentric = 3,
    orifice_integral = 4,
    orifice_honed = 5,
    orifice_quadrant = 6,
    orifice_conic = 7,
};

// standard of the meter.  Code 4 is the integral orifice assembly's, set
// with it and never offered in a list; code 5 is offered by no list (the
// meter check turns it into Stolz); the ISO 5167 codes, added later, take the
// next free codes, so every file written before keeps its meaning.
enum OrificeStandard : int16_t {
    standard_stolz = 1,          // ASME MFC-3M (1989) / ISO 5167
    standard_rhg = 2,            // API 2530/AGA 3 (1992)
    standard_buckingham = 3,     // API 2530/AGA 3 (1985)
    standard_ifoa = 4,           // integral orifice assembly
    standard_iso_5167_2003 = 6,  // ISO 5167-2:2003
    // ISO 5167-3:2003 for the long radius, ISA 1932 and venturi nozzles and
    // ISO 5167-4:2003 for the classical venturi tubes, added after it: the
    // next free codes.
    standard_iso_5167_3_2003 = 7,
    standard_iso_5167_4_2003 = 8,
};

inline constexpr std::size_t block_a_size = 554;
inline constexpr std::size_t block_b_size = 1336;

// The in-memory record.  Fields of the stored blocks first, in stored order,
// then the working fields that no calculation file holds.  The struct is
// standard layout so the codec tables can name members with offsetof.
struct CalcRecord {
    // ---- stored block A ----
    int16_t calculated = 0;
    char tag[13] = {};
    char service[27] = {};
    char line[19] = {};
    char fluid_name[16] = {};
    char meter_desc[31] = {};
    char tap_desc[31] = {};
    char schedule[8] = {};
    char calc_date[15] = {};
    char calc_by[26] = {};
    int16_t pipe_mat = 0;
    int16_t meter_mat = 0;
    int16_t fluid_tap = 0;
    int16_t use_manometer = 0;
    int16_t use_drain_vent = 0;
    int16_t use_water_vapor = 0;
    int16_t use_sat_liquid = 0;
    int16_t use_quality = 0;
    int16_t meter_type = 0;
    int16_t meter_style = 0;
    int16_t tap_style = 0;
    int16_t calc_type = 0;
    int16_t standard = 0;
    int16_t flow_equation = 0;
    int16_t print_count = 0;
    double flow_max = 0.0;
    double flow_norm = 0.0;
    double dp_max = 0.0;
    double dp_norm = 0.0;
    double base_pressure = 0.0;
    double base_temp = 0.0;
    double base_prop = 0.0;
    double viscosity = 0.0;
    double k_or_fp = 0.0;
    double flow_pressure = 0.0;
    double flow_temp = 0.0;
    double flow_prop = 0.0;
    double mw_or_vapor = 0.0;
    double nominal_pipe_dia = 0.0;
    double pipe_id = 0.0;
    double beta_calc_pct = 0.0;
    double fad = 0.0;
    double fapd = 0.0;
    double f_drain = 0.0;
    double f_water_vapor = 0.0;
    double f_sat_quality = 0.0;
    double f_manometer = 0.0;
    double size_factor = 0.0;
    double reynolds = 0.0;
    double exp_factor = 0.0;
    double disch_coef = 0.0;
    double quality_pct = 0.0;
    double seal_density = 0.0;
    double seal_temp = 0.0;
    double gravity_local = 0.0;
    double water_vapor_p = 0.0;
    double drain_hole_dia = 0.0;
    double k0_or_quad_r = 0.0;
    double k_flow = 0.0;
    double ep_or_ftp = 0.0;
    double beta = 0.0;
    double bore = 0.0;
    double hs = 0.0;
    double dc = 0.0;
    double dp_ref_temp = 0.0;
    double dp_ref_factor = 0.0;
    double atm_pressure = 0.0;
    // ---- stored block B ----
    int16_t ds_reserved = 0;
    char ds_spec_req[12] = {};
    char ds_rev1_no[3] = {};
    char ds_rev2_no[3] = {};
    char ds_rev3_no[3] = {};
    char ds_rev1_by[4] = {};
    char ds_rev2_by[4] = {};
    char ds_rev3_by[4] = {};
    char ds_rev1_date[9] = {};
    char ds_rev2_date[9] = {};
    char ds_rev3_date[9] = {};
    char ds_sheet[4] = {};
    char ds_sheet_of[4] = {};
    char ds_rev[3] = {};
    char ds_date[10] = {};
    char ds_by[4] = {};
    char ds_chk[4] = {};
    char ds_pid[16] = {};
    char ds_element_mat[31] = {};
    char ds_body_mat[31] = {};
    char ds_plate_thk[31] = {};
    char ds_construction[31] = {};
    char ds_end_conn[31] = {};
    char ds_manufacturer[31] = {};
    char ds_model[31] = {};
    char ds_tap_qty[16] = {};
    char ds_tap_size[16] = {};
    char ds_tap_orient[16] = {};
    char ds_pipe_mat[31] = {};
    char ds_end_rating[31] = {};
    char ds_up_dim[16] = {};
    char ds_down_dim[16] = {};
    char ds_run_by[31] = {};
    char ds_meter_type[31] = {};
    char ds_chart_range[31] = {};
    char ds_multiplier[31] = {};
    char ds_flanges_by[31] = {};
    char ds_flange_rating[11] = {};
    char ds_flange_type[11] = {};
    char ds_flange_mat[11] = {};
    char ds_vanes[31] = {};
    char ds_stud_mat[16] = {};
    char ds_nut_mat[16] = {};
    char ds_gaskets[31] = {};
    char ds_user1_label[31] = {};
    char ds_user1_value[31] = {};
    char ds_user2_label[31] = {};
    char ds_user2_value[31] = {};
    char ds_user3_label[31] = {};
    char ds_user3_value[31] = {};
    char ds_user4_label[31] = {};
    char ds_user4_value[31] = {};
    char ds_user5_label[31] = {};
    char ds_user5_value[31] = {};
    char ds_note1[64] = {};
    char ds_note2[64] = {};
    char ds_note3[64] = {};
    char ds_note4[70] = {};
    double ds_max_press = 0.0;
    double ds_max_temp = 0.0;

    // ---- working fields (not stored) ----
    char list_separator[3] = {};
    char data_dir[64] = {};
    char meter_mat_name[13] = {};
    char pipe_mat_name[13] = {};
    char meter_type_name[14] = {};
    char date_text[13] = {};
    struct {
        uint8_t day = 0;
        uint8_t month = 0;
        uint16_t year = 0;
    } today;
    char net_dir[64] = {};
    // The gas selection that filled the fluid data (record/fluid_analysis.h).
    FluidAnalysis fluid_analysis;
};

extern CalcRecord calc_record;

// Shared status flags, outside the record and never stored.
extern int16_t saved_flag;
extern int16_t calc_since_print;
extern int16_t fluid_since_print;
extern int16_t last_flow_equation;
extern int16_t prev_meter_type;

// Every change of an input of the calculation ends here: the results no
// longer belong to the inputs (calculated 0) and the tag is no longer saved
// (saved_flag 0).
void mark_record_changed();
// A change that is no input of the calculation (the data-sheet texts): the
// results still belong to the inputs, only the tag is no longer saved.
void mark_record_unsaved();

// The stored blocks as bytes.  decode keeps every byte of the block (text
// slots are copied whole, so bytes after a terminator survive a round trip).
std::array<uint8_t, block_a_size> encode_block_a(const CalcRecord& rec);
std::array<uint8_t, block_b_size> encode_block_b(const CalcRecord& rec);
void decode_block_a(CalcRecord& rec, const uint8_t* bytes);
void decode_block_b(CalcRecord& rec, const uint8_t* bytes);
// True when every real of the two stored blocks is a finite number.
bool stored_reals_finite(const CalcRecord& rec);
// Sets every real of the stored blocks that is not finite to 0.
void clear_non_finite_reals(CalcRecord& rec);

// New-record defaults (start-up): on the global record, which is marked changed.
void record_new_defaults();
// The same defaults on any record (a tag being built elsewhere); touches no flag.
void apply_new_defaults(CalcRecord& r);
// Fluid reset: results reset, then the fluid fields and correction switches.
void reset_fluid(CalcRecord& r);
// Result reset: the calculated values and the solved-for quantities; any
// result or factor left that is not finite becomes 0.
void reset_results(CalcRecord& r);
// The fluid reset of the current tag (the fLuid pull-down's clear all Data).
void record_reset_fluid();
// Data-sheet reset: every text of block B cleared, max press/temp 0.
void record_reset_datasheet();

// Flow category 0..5 of a flow equation (gas vol base, gas vol flowing,
// vapour mass, liquid vol base, liquid vol flowing, liquid mass).
int flow_category(int flow_equation);
// True for the gas and vapour equations 0..5.
inline bool is_gas_equation(int flow_equation) { return flow_equation >= 0 && flow_equation <= 5; }
// True for the liquid equations 6..11.
inline constexpr bool is_liquid_equation(int flow_equation) {
    return flow_equation >= eq_liq_vol_sg_base && flow_equation <= eq_liq_mass_density;
}
inline bool is_critical_calc(int calc_type) { return calc_type == calc_crit_bore || calc_type == calc_crit_flow; }
// Types 6 (special) and 10 (critical drop with a calibrated coefficient)
// take the coefficient the user enters.
inline bool coefficient_is_entered(int meter_type) {
    return meter_type == meter_special || meter_type == meter_crit_10;
}
// Meter types whose discharge coefficient is an input of the record: entered
// (6, 10) or fixed when the meter is chosen (11, 12).
inline bool coefficient_is_given(int meter_type) {
    return coefficient_is_entered(meter_type) || meter_type == meter_crit_orifice_11 ||
           meter_type == meter_crit_orifice_12;
}
// The fixed coefficients of the square-edged plates of a liquid's critical
// drop: thin (11) and thick (12).
inline constexpr double thin_plate_coefficient = 0.6;
inline constexpr double thick_plate_coefficient = 0.899;
