// The datasheet data form: six pages of labelled fields, one per line of the
// data sheet that prints a text the user types.
#include "dialogs/datasheet_form.h"

#include <array>
#include <cstddef>
#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "dialogs/fluid_fields.h"
#include "messages/help_screens.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

using V = DatasheetValue;

// Offset and size both come from the named CalcRecord member, so an entry follows its slot if the
// record layout changes. The size includes the terminator, which is why later code takes size - 1
// as the number of characters that can be typed.
#define DS_TEXT(page, label, slot) \
    DatasheetField { page, label, V::text, offsetof(CalcRecord, slot), sizeof(CalcRecord{}.slot) }

constexpr std::array<std::string_view, 6> page_titles = {
    "TITLE BLOCK", "SERVICE, FLUID AND ELEMENT", "TAPS, PIPE AND METER RUN", "METER AND OPTIONS",
    "USER LINES",  "NOTES",
};

// The order here is the order of the form: Enter and Up step through neighbouring indexes, and
// row_of counts the entries of the same page that stand before a field. Entries of a page must
// therefore stay together. The two number fields carry offset 0 and size 0 and are reached through
// number_of, never through slot_of.
constexpr auto fields = std::to_array<DatasheetField>({
    DS_TEXT(0, "SPEC/REQ#", ds_spec_req),
    DS_TEXT(0, "REVISION 1 NO", ds_rev1_no),
    DS_TEXT(0, "REVISION 1 BY", ds_rev1_by),
    DS_TEXT(0, "REVISION 1 DATE", ds_rev1_date),
    DS_TEXT(0, "REVISION 2 NO", ds_rev2_no),
    DS_TEXT(0, "REVISION 2 BY", ds_rev2_by),
    DS_TEXT(0, "REVISION 2 DATE", ds_rev2_date),
    DS_TEXT(0, "REVISION 3 NO", ds_rev3_no),
    DS_TEXT(0, "REVISION 3 BY", ds_rev3_by),
    DS_TEXT(0, "REVISION 3 DATE", ds_rev3_date),
    DS_TEXT(0, "SHT", ds_sheet),
    DS_TEXT(0, "OF", ds_sheet_of),
    DS_TEXT(0, "REV", ds_rev),
    DS_TEXT(0, "DATE", ds_date),
    DS_TEXT(0, "BY", ds_by),
    DS_TEXT(0, "CHK", ds_chk),

    DS_TEXT(1, "P&ID/FLOWSHEET NUMBER", ds_pid),
    DatasheetField{1, "MAX PRESS", V::max_pressure, 0, 0},
    DatasheetField{1, "MAX TEMP", V::max_temperature, 0, 0},
    DS_TEXT(1, "ELEMENT/THROAT MATL", ds_element_mat),
    DS_TEXT(1, "BODY MATL", ds_body_mat),
    DS_TEXT(1, "PLATE THICKNESS", ds_plate_thk),
    DS_TEXT(1, "CONSTRUCTION", ds_construction),
    DS_TEXT(1, "END CONNECTION", ds_end_conn),
    DS_TEXT(1, "MANUFACTURER", ds_manufacturer),
    DS_TEXT(1, "MODEL NUMBER", ds_model),

    DS_TEXT(2, "TAPS QUANTITY", ds_tap_qty),
    DS_TEXT(2, "TAPS SIZE", ds_tap_size),
    DS_TEXT(2, "TAP ORIENTATION", ds_tap_orient),
    DS_TEXT(2, "PIPE MATERIAL", ds_pipe_mat),
    DS_TEXT(2, "END CONNECT & RATING", ds_end_rating),
    DS_TEXT(2, "UP DIMEN", ds_up_dim),
    DS_TEXT(2, "DOWN DIMEN", ds_down_dim),
    DS_TEXT(2, "METER RUN BY", ds_run_by),

    DS_TEXT(3, "METER TYPE", ds_meter_type),
    DS_TEXT(3, "CHART OR SCALE RANGE", ds_chart_range),
    DS_TEXT(3, "MULTIPLIER", ds_multiplier),
    DS_TEXT(3, "ORIFICE FLANGES BY", ds_flanges_by),
    DS_TEXT(3, "FLANGE RATING", ds_flange_rating),
    DS_TEXT(3, "FLANGE TYPE", ds_flange_type),
    DS_TEXT(3, "FLANGE MAT'L", ds_flange_mat),
    DS_TEXT(3, "STRAIGHTENING VANES", ds_vanes),
    DS_TEXT(3, "STUD MAT'L", ds_stud_mat),
    DS_TEXT(3, "NUT MAT'L", ds_nut_mat),
    DS_TEXT(3, "GASKETS", ds_gaskets),

    DS_TEXT(4, "USER LINE 1 LABEL", ds_user1_label),
    DS_TEXT(4, "USER LINE 1 VALUE", ds_user1_value),
    DS_TEXT(4, "USER LINE 2 LABEL", ds_user2_label),
    DS_TEXT(4, "USER LINE 2 VALUE", ds_user2_value),
    DS_TEXT(4, "USER LINE 3 LABEL", ds_user3_label),
    DS_TEXT(4, "USER LINE 3 VALUE", ds_user3_value),
    DS_TEXT(4, "USER LINE 4 LABEL", ds_user4_label),
    DS_TEXT(4, "USER LINE 4 VALUE", ds_user4_value),
    DS_TEXT(4, "USER LINE 5 LABEL", ds_user5_label),
    DS_TEXT(4, "USER LINE 5 VALUE", ds_user5_value),

    DS_TEXT(5, "NOTE 1", ds_note1),
    DS_TEXT(5, "NOTE 2", ds_note2),
    DS_TEXT(5, "NOTE 3", ds_note3),
    DS_TEXT(5, "NOTE 4", ds_note4),
});
#undef DS_TEXT

constexpr int page_count = static_cast<int>(page_titles.size());
constexpr int first_field_row = 4;
constexpr int label_col = 4;
constexpr int value_col = 28;
constexpr int notes_value_col = 11;  // the long note lines start further left
// Zero-based index of "NOTES" in page_titles. It selects the left-hand value column and the double
// row spacing, so it must move with that page.
constexpr int notes_page = 5;
constexpr int last_col = 79;         // inside the frame
constexpr int hint_row = 24;
constexpr int frame_double = 2;
constexpr int title_centred_without_tees = 6;

// Pages in order, none empty, every field on a row of its own inside the
// frame above the hint line.
constexpr bool fields_fit() {
    // Starting at -1 makes the first field prove that it is on page 0.
    int row = 0, page = -1;
    for (const DatasheetField& f : fields) {
        if (f.page != page) {
            if (f.page != page + 1) return false;  // pages in order, none empty
            page = f.page;
            row = first_field_row;
        }
        const int col = f.page == notes_page ? notes_value_col : value_col;
        // A number field is given 20 columns, enough for its widest value (9), a blank and the
        // 8-column unit.
        const int width = f.kind == V::text ? static_cast<int>(f.size) - 1 : 20;
        // The last usable row is 22, which leaves row 23 blank above the hint. A 70-byte note
        // shows 69 characters from column 11 and ends at 11 + 69 - 1 = 79, exactly the last column
        // allowed.
        if (row >= hint_row - 1 || col + width - 1 > last_col) return false;
        row += f.page == notes_page ? 2 : 1;
    }
    // The last field has to be on the last page, otherwise a title would have no fields and paging
    // to it would find nothing to edit.
    return page == page_count - 1;
}
static_assert(fields_fit());

// Maximum pressure and temperature are shown and entered as the flowing
// pressure and temperature of the fluid data: the same scales and limits.
constexpr const char* pressure_format = "%9.3f";
constexpr const char* temperature_format = "%6.1f";
// These widths must agree with the two formats above, because draw_value places the unit one blank
// after the number: column 28 + 9 + 1 = 38 for pressure, 28 + 6 + 1 = 35 for temperature.
constexpr int pressure_width = 9;
constexpr int temperature_width = 6;

// Valid for text fields only. A number field has offset 0 and would give the start of the record.
char* slot_of(const DatasheetField& f) { return reinterpret_cast<char*>(&calc_record) + f.offset; }

// Here and in the two functions below, whatever is not max_pressure is taken as the temperature,
// so callers must deal with text fields first.
int field_kind(const DatasheetField& f) { return f.kind == V::max_pressure ? fk_pf : fk_tf; }
double& number_of(const DatasheetField& f) {
    return f.kind == V::max_pressure ? calc_record.ds_max_press : calc_record.ds_max_temp;
}
const char* format_of(const DatasheetField& f) {
    return f.kind == V::max_pressure ? pressure_format : temperature_format;
}

// Counts back over the preceding fields of the same page. MAX TEMP is the third field of its page
// and lands on row 4 + 1 + 1 = 6; NOTE 3 lands on 4 + 2 + 2 = 8. The row step must stay equal to
// the one in fields_fit, or the compile-time check no longer describes what is drawn.
int row_of(int index) {
    const int page = fields[static_cast<std::size_t>(index)].page;
    int row = first_field_row;
    for (int i = index - 1; i >= 0 && fields[static_cast<std::size_t>(i)].page == page; --i)
        row += page == notes_page ? 2 : 1;
    return row;
}
int col_of(const DatasheetField& f) { return f.page == notes_page ? notes_value_col : value_col; }

int first_of_page(int page) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].page == page) return static_cast<int>(i);
    // Not reached for a valid page, since fields_fit guarantees that each page has a field.
    return 0;
}

void draw_value(int index) {
    const DatasheetField& f = fields[static_cast<std::size_t>(index)];
    const int row = row_of(index);
    const int col = col_of(f);
    if (f.kind == V::text) {
        const int width = static_cast<int>(f.size) - 1;
        const std::string_view text = text_of(slot_of(f), f.size);
        // Padding to the full slot width wipes the remains of a longer text; the precision stops
        // printing at the end of the view.
        print_at(row, col, settings.attr_field, "%-*.*s", width, static_cast<int>(text.size()), text.data());
        return;
    }
    // The record holds internal units, so the value is converted to the user's scale before it is
    // formatted.
    print_fitted(row, col, settings.attr_field, format_of(f), fluid_field_shown(field_kind(f), number_of(f)));
    const std::string unit = f.kind == V::max_pressure ? unit_label(q_pressure) : std::string(temp_label());
    const int width = f.kind == V::max_pressure ? pressure_width : temperature_width;
    print_at(row, col + width + 1, settings.attr_screen, "%-8s", unit.c_str());
}

void draw_page(int page) {
    clear_area(2, 2, hint_row, last_col, settings.attr_screen);
    print_centered(2, settings.attr_screen, "PAGE %d OF %d:  %s", page + 1, page_count,
                   std::string(page_titles[static_cast<std::size_t>(page)]).c_str());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].page != page) continue;
        const int index = static_cast<int>(i);
        put_text(fields[i].label, row_of(index), label_col, settings.attr_screen);
        draw_value(index);
    }
    print_at(hint_row, 3, settings.attr_menu, "%s", "<Press F1 for help>");
    print_at(hint_row, 24, settings.attr_screen, "%s", "PgDn/PgUp: page   Enter/Up/Down: field   Esc: done");
}

// Edits one field; returns the key that ended the entry.
int edit_field(int index, int start_key) {
    const DatasheetField& f = fields[static_cast<std::size_t>(index)];
    const int row = row_of(index);
    const int col = col_of(f);
    const int attr = reverse_attr(settings.attr_field);
    int key = start_key;
    if (f.kind == V::text) {
        // The slot itself is the edit buffer, so typed text is already in the record when Esc ends
        // the entry. The key goes in as the first keystroke and comes back as the one that ended
        // the field.
        edit_text(row, col, attr, key, slot_of(f), static_cast<int>(f.size) - 1);
        return key;
    }
    const int kind = field_kind(f);
    const FieldLimits limits = fluid_field_limits(kind);
    double& value = number_of(f);
    const double shown = fluid_field_shown(kind, value);
    // The number as shown is the starting value and is also what the result is compared with
    // below. Converting a rounded display value back would otherwise shift the stored one slightly
    // each time the user passed through the field.
    const double entered = edit_number(row, col, attr, key, shown, format_of(f), limits.upper, limits.lower);
    // Esc, or Enter on the number as shown, keeps the stored value exactly.
    if (key != key_esc && !number_unchanged(entered, shown, format_of(f))) value = fluid_field_internal(kind, entered);
    // Redraws in the normal field colour and shows the stored value again, also when Esc discarded
    // the entry.
    draw_value(index);
    return key;
}

int wrap(int index) {
    const int n = static_cast<int>(fields.size());
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder. With 59 fields, Up from field 0 gives -1, then 58, the last note.
    return (index % n + n) % n;
}

}  // namespace

std::span<const std::string_view> datasheet_form_pages() { return page_titles; }
std::span<const DatasheetField> datasheet_form_fields() { return fields; }

bool enter_datasheet_data() {
    // Changes are found by comparing encoded bytes before and after, so a text that is altered and
    // then typed back as it was counts as unchanged.
    const auto before = encode_block_b(calc_record);
    Window w;
    window_dn(frame_double, w, 1, 1, 25, 80, settings.attr_screen, false);
    window_title(title_centred_without_tees, w, " DATASHEET DATA ", settings.attr_screen);

    int current = 0;
    // No page has this number, so the first pass always draws.
    int page = -1;
    int start_key = 0;
    for (bool done = false; !done;) {
        // The page follows from the current field. Stepping past the last field of a page
        // therefore turns the page, and moves within a page don't redraw it.
        const int shown_page = fields[static_cast<std::size_t>(current)].page;
        if (shown_page != page) {
            page = shown_page;
            draw_page(page);
        }
        const int key = edit_field(current, start_key);
        // A start key serves one entry only; the cases below set it again where needed.
        start_key = 0;
        switch (key) {
        case key_enter:
        case key_down:
        case key_tab: current = wrap(current + 1); break;
        case key_up:
        case key_shift_tab: current = wrap(current - 1); break;
        case key_pgdn: current = first_of_page((page + 1) % page_count); break;
        // Adding page_count - 1 instead of subtracting 1 keeps the operand from going negative:
        // page 0 gives 5 % 6 = 5, the notes.
        case key_pgup: current = first_of_page((page + page_count - 1) % page_count); break;
        case key_f1:
            help_datasheet_form();
            // The same field is entered again with End as its first key, so the user carries on
            // with the existing content.
            start_key = key_end;
            break;
        case key_esc: done = true; break;
        default: start_key = key_end; break;  // a key without a meaning here stays on the field
        }
    }
    window_up(w);
    return encode_block_b(calc_record) != before;
}
