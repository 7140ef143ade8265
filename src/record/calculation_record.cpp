/*
 * Holds the current calculation record and converts it to and from the two stored blocks, using
 * two tables that pair a byte position in the file with a member of the struct. The same tables
 * drive the block codecs, the checks on stored reals and the clearing of the data sheet texts, so
 * a changed row affects all three. The functions taking a CalcRecord work on whatever record they
 * are given; those without such an argument act on calc_record, and two of them also lower its
 * calculated mark and saved_flag. The resets nest: reset_fluid runs reset_results first and then
 * clears the inputs that belong to the fluid.
 */
#include "record/calculation_record.h"

#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <type_traits>

#include "numeric/finite.h"
#include "record/byte_codec.h"
#include "record/fixed_text.h"
#include "record/materials.h"

// The one record the argument-free functions below work on. Code that needs a second record, for
// instance to try a file before accepting it, uses the variants that take a reference.
CalcRecord calc_record;
// Zero means the record has changes that are not saved; mark_record_unsaved sets it back to zero.
// It is kept outside CalcRecord, so encoding or decoding a block never touches it.
int16_t saved_flag = 0;
int16_t calc_since_print = 0;
int16_t fluid_since_print = 0;
int16_t last_flow_equation = 0;
int16_t prev_meter_type = 0;

namespace {

// Each position is the previous position plus the previous size: tag starts at 2 and takes 13
// bytes, so service starts at 15. Text sizes include the terminator, so tag holds at most 12
// characters. The reals start at 218, which is not a multiple of 8, so the block cannot be
// overlaid with a struct of naturally aligned doubles and goes through the codec field by field.
// Moving or resizing a row changes the file format and makes existing files decode wrongly.
constexpr FieldDesc kBlockA[] = {
    {0, FieldKind::i16, 2, offsetof(CalcRecord, calculated)},
    {2, FieldKind::text, 13, offsetof(CalcRecord, tag)},
    {15, FieldKind::text, 27, offsetof(CalcRecord, service)},
    {42, FieldKind::text, 19, offsetof(CalcRecord, line)},
    {61, FieldKind::text, 16, offsetof(CalcRecord, fluid_name)},
    {77, FieldKind::text, 31, offsetof(CalcRecord, meter_desc)},
    {108, FieldKind::text, 31, offsetof(CalcRecord, tap_desc)},
    {139, FieldKind::text, 8, offsetof(CalcRecord, schedule)},
    {147, FieldKind::text, 15, offsetof(CalcRecord, calc_date)},
    {162, FieldKind::text, 26, offsetof(CalcRecord, calc_by)},
    {188, FieldKind::i16, 2, offsetof(CalcRecord, pipe_mat)},
    {190, FieldKind::i16, 2, offsetof(CalcRecord, meter_mat)},
    {192, FieldKind::i16, 2, offsetof(CalcRecord, fluid_tap)},
    {194, FieldKind::i16, 2, offsetof(CalcRecord, use_manometer)},
    {196, FieldKind::i16, 2, offsetof(CalcRecord, use_drain_vent)},
    {198, FieldKind::i16, 2, offsetof(CalcRecord, use_water_vapor)},
    {200, FieldKind::i16, 2, offsetof(CalcRecord, use_sat_liquid)},
    {202, FieldKind::i16, 2, offsetof(CalcRecord, use_quality)},
    {204, FieldKind::i16, 2, offsetof(CalcRecord, meter_type)},
    {206, FieldKind::i16, 2, offsetof(CalcRecord, meter_style)},
    {208, FieldKind::i16, 2, offsetof(CalcRecord, tap_style)},
    {210, FieldKind::i16, 2, offsetof(CalcRecord, calc_type)},
    {212, FieldKind::i16, 2, offsetof(CalcRecord, standard)},
    {214, FieldKind::i16, 2, offsetof(CalcRecord, flow_equation)},
    {216, FieldKind::i16, 2, offsetof(CalcRecord, print_count)},
    {218, FieldKind::f64, 8, offsetof(CalcRecord, flow_max)},
    {226, FieldKind::f64, 8, offsetof(CalcRecord, flow_norm)},
    {234, FieldKind::f64, 8, offsetof(CalcRecord, dp_max)},
    {242, FieldKind::f64, 8, offsetof(CalcRecord, dp_norm)},
    {250, FieldKind::f64, 8, offsetof(CalcRecord, base_pressure)},
    {258, FieldKind::f64, 8, offsetof(CalcRecord, base_temp)},
    {266, FieldKind::f64, 8, offsetof(CalcRecord, base_prop)},
    {274, FieldKind::f64, 8, offsetof(CalcRecord, viscosity)},
    {282, FieldKind::f64, 8, offsetof(CalcRecord, k_or_fp)},
    {290, FieldKind::f64, 8, offsetof(CalcRecord, flow_pressure)},
    {298, FieldKind::f64, 8, offsetof(CalcRecord, flow_temp)},
    {306, FieldKind::f64, 8, offsetof(CalcRecord, flow_prop)},
    {314, FieldKind::f64, 8, offsetof(CalcRecord, mw_or_vapor)},
    {322, FieldKind::f64, 8, offsetof(CalcRecord, nominal_pipe_dia)},
    {330, FieldKind::f64, 8, offsetof(CalcRecord, pipe_id)},
    {338, FieldKind::f64, 8, offsetof(CalcRecord, beta_calc_pct)},
    {346, FieldKind::f64, 8, offsetof(CalcRecord, fad)},
    {354, FieldKind::f64, 8, offsetof(CalcRecord, fapd)},
    {362, FieldKind::f64, 8, offsetof(CalcRecord, f_drain)},
    {370, FieldKind::f64, 8, offsetof(CalcRecord, f_water_vapor)},
    {378, FieldKind::f64, 8, offsetof(CalcRecord, f_sat_quality)},
    {386, FieldKind::f64, 8, offsetof(CalcRecord, f_manometer)},
    {394, FieldKind::f64, 8, offsetof(CalcRecord, size_factor)},
    {402, FieldKind::f64, 8, offsetof(CalcRecord, reynolds)},
    {410, FieldKind::f64, 8, offsetof(CalcRecord, exp_factor)},
    {418, FieldKind::f64, 8, offsetof(CalcRecord, disch_coef)},
    {426, FieldKind::f64, 8, offsetof(CalcRecord, quality_pct)},
    {434, FieldKind::f64, 8, offsetof(CalcRecord, seal_density)},
    {442, FieldKind::f64, 8, offsetof(CalcRecord, seal_temp)},
    {450, FieldKind::f64, 8, offsetof(CalcRecord, gravity_local)},
    {458, FieldKind::f64, 8, offsetof(CalcRecord, water_vapor_p)},
    {466, FieldKind::f64, 8, offsetof(CalcRecord, drain_hole_dia)},
    {474, FieldKind::f64, 8, offsetof(CalcRecord, k0_or_quad_r)},
    {482, FieldKind::f64, 8, offsetof(CalcRecord, k_flow)},
    {490, FieldKind::f64, 8, offsetof(CalcRecord, ep_or_ftp)},
    {498, FieldKind::f64, 8, offsetof(CalcRecord, beta)},
    {506, FieldKind::f64, 8, offsetof(CalcRecord, bore)},
    {514, FieldKind::f64, 8, offsetof(CalcRecord, hs)},
    {522, FieldKind::f64, 8, offsetof(CalcRecord, dc)},
    {530, FieldKind::f64, 8, offsetof(CalcRecord, dp_ref_temp)},
    {538, FieldKind::f64, 8, offsetof(CalcRecord, dp_ref_factor)},
    {546, FieldKind::f64, 8, offsetof(CalcRecord, atm_pressure)},
};
// Follows block A in a calculation file. One integer comes first, then the text slots, then two
// reals at 1320 and 1328, which ends the block at 1336 bytes; with the 554 bytes of block A that
// gives the 1890 of a whole file.
constexpr FieldDesc kBlockB[] = {
    {0, FieldKind::i16, 2, offsetof(CalcRecord, ds_reserved)},
    {2, FieldKind::text, 12, offsetof(CalcRecord, ds_spec_req)},
    {14, FieldKind::text, 3, offsetof(CalcRecord, ds_rev1_no)},
    {17, FieldKind::text, 3, offsetof(CalcRecord, ds_rev2_no)},
    {20, FieldKind::text, 3, offsetof(CalcRecord, ds_rev3_no)},
    {23, FieldKind::text, 4, offsetof(CalcRecord, ds_rev1_by)},
    {27, FieldKind::text, 4, offsetof(CalcRecord, ds_rev2_by)},
    {31, FieldKind::text, 4, offsetof(CalcRecord, ds_rev3_by)},
    {35, FieldKind::text, 9, offsetof(CalcRecord, ds_rev1_date)},
    {44, FieldKind::text, 9, offsetof(CalcRecord, ds_rev2_date)},
    {53, FieldKind::text, 9, offsetof(CalcRecord, ds_rev3_date)},
    {62, FieldKind::text, 4, offsetof(CalcRecord, ds_sheet)},
    {66, FieldKind::text, 4, offsetof(CalcRecord, ds_sheet_of)},
    {70, FieldKind::text, 3, offsetof(CalcRecord, ds_rev)},
    {73, FieldKind::text, 10, offsetof(CalcRecord, ds_date)},
    {83, FieldKind::text, 4, offsetof(CalcRecord, ds_by)},
    {87, FieldKind::text, 4, offsetof(CalcRecord, ds_chk)},
    {91, FieldKind::text, 16, offsetof(CalcRecord, ds_pid)},
    {107, FieldKind::text, 31, offsetof(CalcRecord, ds_element_mat)},
    {138, FieldKind::text, 31, offsetof(CalcRecord, ds_body_mat)},
    {169, FieldKind::text, 31, offsetof(CalcRecord, ds_plate_thk)},
    {200, FieldKind::text, 31, offsetof(CalcRecord, ds_construction)},
    {231, FieldKind::text, 31, offsetof(CalcRecord, ds_end_conn)},
    {262, FieldKind::text, 31, offsetof(CalcRecord, ds_manufacturer)},
    {293, FieldKind::text, 31, offsetof(CalcRecord, ds_model)},
    {324, FieldKind::text, 16, offsetof(CalcRecord, ds_tap_qty)},
    {340, FieldKind::text, 16, offsetof(CalcRecord, ds_tap_size)},
    {356, FieldKind::text, 16, offsetof(CalcRecord, ds_tap_orient)},
    {372, FieldKind::text, 31, offsetof(CalcRecord, ds_pipe_mat)},
    {403, FieldKind::text, 31, offsetof(CalcRecord, ds_end_rating)},
    {434, FieldKind::text, 16, offsetof(CalcRecord, ds_up_dim)},
    {450, FieldKind::text, 16, offsetof(CalcRecord, ds_down_dim)},
    {466, FieldKind::text, 31, offsetof(CalcRecord, ds_run_by)},
    {497, FieldKind::text, 31, offsetof(CalcRecord, ds_meter_type)},
    {528, FieldKind::text, 31, offsetof(CalcRecord, ds_chart_range)},
    {559, FieldKind::text, 31, offsetof(CalcRecord, ds_multiplier)},
    {590, FieldKind::text, 31, offsetof(CalcRecord, ds_flanges_by)},
    {621, FieldKind::text, 11, offsetof(CalcRecord, ds_flange_rating)},
    {632, FieldKind::text, 11, offsetof(CalcRecord, ds_flange_type)},
    {643, FieldKind::text, 11, offsetof(CalcRecord, ds_flange_mat)},
    {654, FieldKind::text, 31, offsetof(CalcRecord, ds_vanes)},
    {685, FieldKind::text, 16, offsetof(CalcRecord, ds_stud_mat)},
    {701, FieldKind::text, 16, offsetof(CalcRecord, ds_nut_mat)},
    {717, FieldKind::text, 31, offsetof(CalcRecord, ds_gaskets)},
    {748, FieldKind::text, 31, offsetof(CalcRecord, ds_user1_label)},
    {779, FieldKind::text, 31, offsetof(CalcRecord, ds_user1_value)},
    {810, FieldKind::text, 31, offsetof(CalcRecord, ds_user2_label)},
    {841, FieldKind::text, 31, offsetof(CalcRecord, ds_user2_value)},
    {872, FieldKind::text, 31, offsetof(CalcRecord, ds_user3_label)},
    {903, FieldKind::text, 31, offsetof(CalcRecord, ds_user3_value)},
    {934, FieldKind::text, 31, offsetof(CalcRecord, ds_user4_label)},
    {965, FieldKind::text, 31, offsetof(CalcRecord, ds_user4_value)},
    {996, FieldKind::text, 31, offsetof(CalcRecord, ds_user5_label)},
    {1027, FieldKind::text, 31, offsetof(CalcRecord, ds_user5_value)},
    {1058, FieldKind::text, 64, offsetof(CalcRecord, ds_note1)},
    {1122, FieldKind::text, 64, offsetof(CalcRecord, ds_note2)},
    {1186, FieldKind::text, 64, offsetof(CalcRecord, ds_note3)},
    {1250, FieldKind::text, 70, offsetof(CalcRecord, ds_note4)},
    {1320, FieldKind::f64, 8, offsetof(CalcRecord, ds_max_press)},
    {1328, FieldKind::f64, 8, offsetof(CalcRecord, ds_max_temp)},
};

// A mistyped position or size stops the build here: a row that leaves a gap or overlaps its
// neighbour fails the first pair, a wrong total fails the second. The checks look at positions and
// sizes only, so a row naming the wrong member or kind still compiles.
static_assert(layout_is_contiguous(kBlockA));
static_assert(layout_is_contiguous(kBlockB));
static_assert(layout_size(kBlockA) == block_a_size);
static_assert(layout_size(kBlockB) == block_b_size);

}  // namespace

// The rows cover the block without gaps, so the result depends on the record alone and carries
// over no bytes from an earlier image.
std::array<uint8_t, block_a_size> encode_block_a(const CalcRecord& rec) {
    std::array<uint8_t, block_a_size> out{};
    encode_fields(&rec, kBlockA, out.data());
    return out;
}

std::array<uint8_t, block_b_size> encode_block_b(const CalcRecord& rec) {
    std::array<uint8_t, block_b_size> out{};
    encode_fields(&rec, kBlockB, out.data());
    return out;
}

// The caller must supply at least block_a_size bytes, since only a pointer arrives and no length
// can be checked. The fields of this block are overwritten at once and their values are not
// judged, so a caller that must be able to refuse the data decodes into a spare record first.
// Members outside the block keep their values.
void decode_block_a(CalcRecord& rec, const uint8_t* bytes) { decode_fields(&rec, kBlockA, bytes); }
void decode_block_b(CalcRecord& rec, const uint8_t* bytes) { decode_fields(&rec, kBlockB, bytes); }

namespace {

// Adds the comparison result as 0 or 1. It has to be constexpr because its result becomes an array
// size.
constexpr std::size_t count_reals(std::span<const FieldDesc> layout) {
    std::size_t n = 0;
    for (const FieldDesc& f : layout) n += f.kind == FieldKind::f64;
    return n;
}

// Where every real of the two stored blocks lives in the record, found from
// the codec tables once at compile time: the solver's clean-up after each
// calculation walks this list instead of the whole layout.
constexpr std::size_t stored_real_count = count_reals(kBlockA) + count_reals(kBlockB);
// Holds member offsets in the struct, not byte positions in the file. Block A gives 42 entries and
// block B gives 2, so there are 44. The array size and the fill loop read the same tables, so a
// new f64 row is picked up by itself and the list cannot run over or keep an unused entry.
constexpr std::array<std::size_t, stored_real_count> kStoredReals = [] {
    std::array<std::size_t, stored_real_count> at{};
    std::size_t i = 0;
    // The two tables are arrays of different lengths; wrapping both as spans gives the list a
    // single element type to loop over.
    for (std::span<const FieldDesc> layout : {std::span<const FieldDesc>(kBlockA), std::span<const FieldDesc>(kBlockB)})
        for (const FieldDesc& f : layout)
            if (f.kind == FieldKind::f64) at[i++] = f.member;
    return at;
}();

// Calls visit(value) for every real of the two stored blocks.
template <typename Record, typename Visit>
void for_each_stored_real(Record& rec, Visit visit) {
    // Offsets count bytes, so the record is viewed as bytes. The const of Record is carried over,
    // which lets one template serve both the read-only check and the clean-up that writes.
    auto* base = reinterpret_cast<std::conditional_t<std::is_const_v<Record>, const unsigned char, unsigned char>*>(&rec);
    for (std::size_t member : kStoredReals) visit(base + member);
}

}  // namespace

// Looks at the reals of both blocks, inputs as well as results; a single infinity or NaN makes the
// answer false. It goes through all of them without stopping early.
bool stored_reals_finite(const CalcRecord& rec) {
    bool finite = true;
    for_each_stored_real(rec, [&](const unsigned char* p) {
        double v;
        // The visitor gets a byte address, so the value is copied out instead of being read
        // through a cast pointer, which keeps to the aliasing rules.
        std::memcpy(&v, p, sizeof v);
        finite &= finite_bits(v);
    });
    return finite;
}

// Replaces each infinity or NaN with 0.0 and leaves finite values as they are. Factors that
// normally rest at 1.0 also become 0.0 here, not 1.0.
void clear_non_finite_reals(CalcRecord& rec) {
    // The usual case ends here after one reading pass, with nothing written to the record.
    if (stored_reals_finite(rec)) return;
    for_each_stored_real(rec, [](unsigned char* p) {
        double v;
        std::memcpy(&v, p, sizeof v);
        if (!std::isfinite(v)) {
            v = 0.0;
            std::memcpy(p, &v, sizeof v);
        }
    });
}

int flow_category(int flow_equation) {
    // GAS VOL-..-BASE 0, GAS VOL-..-FLOW 1, VAPOR MASS 2, LIQ VOL-..-BASE 3,
    // LIQ VOL-..-FLOW 4, liquid mass 5.
    static constexpr int kCategory[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    return flow_equation >= 0 && flow_equation < 12 ? kCategory[flow_equation] : 0;
}

// For changes that make the results out of date: the record counts as neither calculated nor saved
// afterwards. The result values themselves stay in place until one of the resets clears them.
void mark_record_changed() {
    calc_record.calculated = 0;
    mark_record_unsaved();
}

// For changes that do not affect the calculation: calculated keeps its value, so existing results
// still count.
void mark_record_unsaved() { saved_flag = 0; }

// The marking is needed because apply_new_defaults works on any record and so leaves saved_flag
// alone.
void record_new_defaults() {
    mark_record_changed();
    apply_new_defaults(calc_record);
}

// Sets up a new calculation in r without touching the globals. It is not a full wipe: meter_desc,
// tap_desc, calc_date, calc_by and the data sheet fields other than the two material names and
// ds_reserved keep what they held.
void apply_new_defaults(CalcRecord& r) {
    r.calculated = 0;
    r.meter_mat = 2;
    r.pipe_mat = r.meter_type = r.meter_style = r.tap_style = r.standard = 1;
    r.fluid_tap = 0;
    r.use_manometer = r.use_drain_vent = r.use_water_vapor = r.use_sat_liquid = r.use_quality = 0;
    r.calc_type = calc_bore;
    r.flow_equation = eq_gas_vol_pvt_base;
    r.print_count = 0;
    set_text(r.tag, "");
    set_text(r.service, "");
    set_text(r.line, "");
    set_text(r.fluid_name, "");
    set_text(r.schedule, "STD");
    for (double* d : {&r.flow_max, &r.flow_norm, &r.dp_max, &r.dp_norm, &r.base_prop, &r.viscosity,
                      &r.k_or_fp, &r.flow_pressure, &r.flow_temp, &r.flow_prop, &r.mw_or_vapor,
                      &r.pipe_id, &r.beta_calc_pct, &r.size_factor, &r.reynolds, &r.exp_factor,
                      &r.disch_coef, &r.quality_pct, &r.seal_density, &r.seal_temp, &r.gravity_local,
                      &r.water_vapor_p, &r.drain_hole_dia, &r.k0_or_quad_r, &r.k_flow, &r.ep_or_ftp,
                      &r.beta, &r.bore, &r.hs, &r.dc})
        *d = 0.0;
    r.base_pressure = 14.69595;
    r.base_temp = 519.67;
    r.nominal_pipe_dia = 2.0;
    r.fad = r.fapd = r.f_drain = r.f_water_vapor = r.f_sat_quality = r.f_manometer = 1.0;
    r.dp_ref_factor = 1.0;
    r.dp_ref_temp = 527.67;
    r.atm_pressure = 14.696;
    // The names are looked up from the codes, so these calls must come after meter_mat and
    // pipe_mat have been set above; otherwise the data sheet would show the materials of the
    // previous record.
    material_name(r.ds_element_mat, sizeof r.ds_element_mat, r.meter_mat, 0);
    material_name(r.ds_pipe_mat, sizeof r.ds_pipe_mat, r.pipe_mat, 0);
    r.ds_reserved = 1;
}

// Clears what a solution produces and keeps the entered values. Which quantities count as results
// depends on calc_type and meter_type, so both must still hold the values the calculation ran
// with. For calc_bore the bore becomes 0 while the entered flow and differential pressure stay.
void reset_results(CalcRecord& r) {
    r.fad = r.fapd = r.size_factor = r.reynolds = r.exp_factor = 0.0;
    // An entered (types 6, 10) or fixed (11, 12) coefficient is an input of
    // the meter, not a result: it survives a failed solution.
    if (!coefficient_is_given(r.meter_type)) r.disch_coef = 0.0;
    r.beta = r.hs = r.dc = 0.0;
    // The solved-for quantities; the critical-drop calculations solve for the
    // bore (3) or the flow (4) too, so no intermediate value of a failed
    // iteration stays behind.
    switch (r.calc_type) {
    case calc_bore:
    case calc_crit_bore: r.bore = 0.0; break;
    case calc_flow:
    case calc_crit_flow: r.flow_max = r.flow_norm = 0.0; break;
    case calc_dp: r.dp_max = r.dp_norm = 0.0; break;
    // Any other code has no known solved-for quantity, so bore, flow and differential pressure are
    // all kept unless the loop below finds one that is not finite.
    default: break;
    }
    // No value that is not finite stays behind a failed solution: a factor
    // of its preparation, an input a damaged file brought.
    for (double* d : {&r.fad, &r.fapd, &r.f_drain, &r.f_water_vapor, &r.f_sat_quality, &r.f_manometer,
                      &r.disch_coef, &r.bore, &r.flow_max, &r.flow_norm, &r.dp_max, &r.dp_norm, &r.k_flow,
                      &r.k0_or_quad_r, &r.ep_or_ftp, &r.beta_calc_pct})
        if (!std::isfinite(*d)) *d = 0.0;
}

// Leaves calculated and saved_flag as they are; marking the change is a separate call to
// mark_record_changed.
void record_reset_fluid() { reset_fluid(calc_record); }

// Clears the fluid and its operating conditions but keeps the pipe and meter: pipe_id,
// nominal_pipe_dia, the material and meter codes, calc_type and flow_equation are not touched, nor
// are the base and atmospheric pressures and the base temperature.
void reset_fluid(CalcRecord& r) {
    reset_results(r);
    set_text(r.fluid_name, "");
    r.use_manometer = r.use_drain_vent = r.use_water_vapor = r.use_sat_liquid = r.use_quality = 0;
    // disch_coef is left out of this list on purpose of the rule below: zeroing it here would lose
    // a given coefficient before the meter type is looked at.
    for (double* d : {&r.flow_max, &r.flow_norm, &r.dp_max, &r.dp_norm, &r.base_prop, &r.viscosity,
                      &r.k_or_fp, &r.flow_pressure, &r.flow_temp, &r.flow_prop, &r.mw_or_vapor,
                      &r.beta_calc_pct, &r.fad, &r.fapd, &r.size_factor, &r.reynolds, &r.exp_factor,
                      &r.quality_pct, &r.seal_density, &r.seal_temp, &r.gravity_local,
                      &r.water_vapor_p, &r.drain_hole_dia, &r.k0_or_quad_r, &r.k_flow, &r.ep_or_ftp,
                      &r.beta, &r.bore, &r.hs, &r.dc})
        *d = 0.0;
    // These four go back to 1.0 as in a new record, while fad and fapd stay at 0.0 from the loop
    // above, unlike in apply_new_defaults.
    r.f_drain = r.f_water_vapor = r.f_sat_quality = r.f_manometer = 1.0;
    // A new fluid does not change the meter: an entered or fixed coefficient stays.
    if (!coefficient_is_given(r.meter_type)) r.disch_coef = 0.0;
}

// Empties the data sheet of calc_record, including the two material names that apply_new_defaults
// fills in. Block A, calculated and saved_flag are not touched.
void record_reset_datasheet() {
    CalcRecord& r = calc_record;
    // Walking the table means a text slot added to block B is cleared without a change here. The
    // whole slot is zeroed, so no old characters remain behind the terminator. The kind test also
    // spares ds_reserved, which keeps its value.
    for (const auto& f : kBlockB)
        if (f.kind == FieldKind::text)
            std::memset(reinterpret_cast<unsigned char*>(&r) + f.member, 0, f.size);
    // The loop handles text only, so the two reals of the block are cleared by name; a further
    // real in the table would need its own line here.
    r.ds_max_press = 0.0;
    r.ds_max_temp = 0.0;
}
