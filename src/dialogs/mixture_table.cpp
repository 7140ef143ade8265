// The mixture table screen.
//
// The table is a continuous edit of the selected component's mole percent:
// the key that ends an entry is the next command, and after most commands
// the next one is Enter, which opens the entry again.
#include "dialogs/mixture_table.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/fluid_selection.h"
#include "dialogs/mixture_files.h"
#include "dialogs/property_browser.h"
#include "fluids/mixture_file.h"
#include "fluids/property_database.h"
#include "messages/messages.h"
#include "numeric/rounding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

// ---- Layout ----
constexpr int title_row = 2;
constexpr int box_top = 3, box_left = 4, box_bottom = 23, box_right = 77;
constexpr int heading_row = 4;
constexpr int heading_col = 21;
constexpr int upper_rule_row = 5, lower_rule_row = 21;
constexpr int weight_rule_col = 50, percent_rule_col = 64;
constexpr int first_component_row = 6;  // component k (from 1) on row 5 + k
constexpr int last_component_row = 20;
constexpr int name_col = 6, weight_col = 55, percent_col = 66;
constexpr int total_row = 22;
constexpr int help_row = 25;

// One text row, 11, lies between the window's top and bottom borders; delete_component writes to
// that row by number.
constexpr int delete_top = 10, delete_left = 13, delete_bottom = 12, delete_right = 67;
constexpr int delete_text_col = 15, delete_field_col = 64;

// The tone of a move past the ends of the table and of a full table.
void refuse() { tone(10, 250); }

struct Texts {
    std::string_view title;
    std::string_view heading;
    std::string_view exit_warning;
};
constexpr Texts gas_texts{"  MULTICOMPONENT VAPOR MIXTURE INPUT  ",
                          "Component                      Mol Weight      Mol %",
                          "All fluid vapor mixture information will be lost if"};
constexpr Texts liquid_texts{"  MULTICOMPONENT LIQUID MIXTURE INPUT  ",
                             "Component                      Mol Weight       Mol %",
                             "All fluid liquid mixture information will be lost if"};

constexpr std::string_view help_text =
    " F2->ADD COMPONENT  F3->DELETE COMPONENT  F4->SAVE  F5->RETRIEVE  F6->CALCULATE ";

// Holds the table being edited and turns keys into commands. run() dispatches a command;
// add_component and edit_percent return the key that ended an entry, and that key is the next
// command. The other commands go back to key_enter, which reopens the entry of selected_.
class MixtureScreen {
public:
    MixtureScreen(FluidKind kind, int eos_code)
        : kind_(kind), eos_code_(eos_code), texts_(kind == FluidKind::gas ? gas_texts : liquid_texts) {}

    MixtureOutcome run();

private:
    FluidKind kind_;
    int eos_code_;
    Texts texts_;
    ComponentTable table_;
    int selected_ = 0;           // 0-based
    // Starts true so that an untouched table can be left without a question; add_component is what
    // clears it.
    bool saved_since_add_ = true;
    // 1-based number last entered in the delete window, offered again next time; 0 means none.
    int last_delete_ = 0;

    int attr() const { return settings.attr_screen; }
    int row_of(int k) const { return first_component_row + k; }

    void draw_frame();
    void draw_total();
    void draw_row(int k);
    void clear_rows();
    int edit_percent(int k);
    void compute_vapor_pressures(MixtureComponent& c);
    void rebuild();

    int add_component();
    void delete_component();
    void save();
    void retrieve();
    bool confirm_exit();
};

void MixtureScreen::draw_frame() {
    const int a = attr();
    bkg_screen("\xB0", settings.bkg_color, 1);
    // A string_view need not end in a null, so the length is passed with the text.
    print_centered(title_row, reverse_attr(a), "%.*s", static_cast<int>(texts_.title.size()), texts_.title.data());
    draw_box(1, box_top, box_left, box_bottom, box_right, a, false);
    put_text(texts_.heading, heading_row, heading_col, a);
    draw_hline(1, box_left, box_right, upper_rule_row, a);
    draw_hline(1, box_left, box_right, lower_rule_row, a);
    // This rule stops at the lower rule, while the percent rule runs on to the bottom border and
    // so sets off the total in row 22.
    draw_vline(1, box_top, lower_rule_row, weight_rule_col, a);
    draw_vline(1, box_top, box_bottom, percent_rule_col, a);
    put_text("Total Mol Percent", total_row, name_col, a);
    fill_cells(help_row, 1, 80, ' ', settings.attr_menu);
    put_text(help_text, help_row, 1, settings.attr_menu);
}

void MixtureScreen::draw_total() {
    // Six decimals show a shortfall that the four-decimal rows can hide in rounding: 50 and
    // 49.9999 give 99.999900.
    print_fitted(total_row, percent_col, attr(), "%10.6f", table_.mole_fraction_sum() * 100.0);
}

void MixtureScreen::draw_row(int k) {
    const MixtureComponent& c = table_[k];
    // 40 characters and the terminator. With the four characters of "%2d. " the text fills columns
    // 6 to 49 and ends just before the rule at column 50.
    char name[41];
    set_text(name, text_of(c.record.name));
    print_at(row_of(k), name_col, attr(), "%2d. %-40s", k + 1, name);
    print_fitted(row_of(k), weight_col, attr(), "%8.3f", c.record.mol_weight);
    print_fitted(row_of(k), percent_col, attr(), "%8.4f", c.mole_fraction * 100.0);
}

void MixtureScreen::clear_rows() {
    const int a = attr();
    for (int r = first_component_row; r <= last_component_row; ++r) {
        // Blanks the cells between the rules and leaves the rules standing: columns 5 to 49 here,
        // then 51 to 63 and 65 to 76.
        fill_cells(r, box_left + 1, weight_rule_col - box_left - 1, ' ', a);
        fill_cells(r, weight_rule_col + 1, percent_rule_col - weight_rule_col - 1, ' ', a);
        fill_cells(r, percent_rule_col + 1, box_right - percent_rule_col - 1, ' ', a);
    }
}

// Edits the mole percent of component k; returns the key that ended it.
int MixtureScreen::edit_percent(int k) {
    MixtureComponent& c = table_[k];
    const double shown = c.mole_fraction * 100.0;
    int key = 0;
    const double entered =
        edit_number(row_of(k), percent_col, reverse_attr(settings.attr_field), key, shown, "%8.4f", 100.0, 0.0);
    // An entry left as shown keeps the stored fraction at full precision. A fraction of 0.33333333
    // shows as 33.3333; storing that back would cut it to 0.333333. Esc drops whatever was typed.
    if (key != key_esc && !number_unchanged(entered, shown, "%8.4f")) c.mole_fraction = round_to(entered, 4) / 100.0;
    // Puts the row back in the normal colour, with the stored value even after Esc.
    draw_row(k);
    return key;
}

void MixtureScreen::compute_vapor_pressures(MixtureComponent& c) {
    FluidMessages messages;
    // Works at the base and flowing temperatures in calc_record, so the pressure and temperature
    // form has to come before any component is added.
    component_vapor_pressures(c, kind_, false, calc_record.base_temp, calc_record.flow_temp, messages);
    show_calc_messages(messages);
}

// Every component read again from the database, its constants and vapour
// pressures computed again and its row drawn; the last one selected.
void MixtureScreen::rebuild() {
    // After a deletion the table has fewer rows than the screen, so the old last row must be
    // blanked first.
    clear_rows();
    for (int k = 0; k < table_.count; ++k) {
        MixtureComponent& c = table_[k];
        PropertyRecord record;
        clear_record(record);
        // A record that is not found leaves the component with the data it already had.
        if (find_record(c.record.record_number, record) != 0) set_component_record(c, record, kind_, eos_code_);
        compute_vapor_pressures(c);
        draw_row(k);
    }
    // An empty table gives 0, not -1, so selected_ stays a valid starting point for the next move.
    selected_ = table_.count > 0 ? table_.count - 1 : 0;
}

int MixtureScreen::add_component() {
    // Tested before the browser opens, so a full table costs the user no search. Returning
    // key_enter here and below reopens the entry of the selected component.
    if (table_.count >= max_mixture_components) {
        refuse();
        return key_enter;
    }
    const int number = browse_properties();
    if (number == 0) return key_enter;
    if (table_.holds(number)) {
        show_error(25);
        return key_enter;
    }
    PropertyRecord record;
    clear_record(record);
    if (find_record(number, record) == 0) return key_enter;
    // The natural-gas equations take their 21 components only.
    if (is_natural_gas_method(eos_code_) && natural_gas_component_of(record) < 0) {
        // The temporary string supplies the terminator that a string_view lacks, and it lives
        // until the call returns.
        error_not_natural_gas_component(std::string(text_of(record.name)).c_str());
        return key_enter;
    }
    // The old count is the new 0-based index: with two components in the table, k is 2 and the
    // count becomes 3.
    const int k = table_.count++;
    MixtureComponent& c = table_[k];
    // Resets the slot, so nothing from an earlier component, such as its fraction, carries over
    // into the new entry.
    c = MixtureComponent{};
    set_component_record(c, record, kind_, eos_code_);
    saved_since_add_ = false;
    selected_ = k;
    draw_row(k);
    draw_total();
    // The ending key goes back to run() as the next command, so F2 here adds another component
    // straight away.
    const int key = edit_percent(k);
    compute_vapor_pressures(c);
    return key;
}

void MixtureScreen::delete_component() {
    if (table_.count == 0) {
        refuse();
        return;
    }
    Window w;
    window_dn(1, w, delete_top, delete_left, delete_bottom, delete_right, settings.attr_menu, true);
    window_title(1, w, "DELETE COMPONENT", settings.attr_menu);
    print_at(11, delete_text_col, settings.attr_menu, "ENTER COMPONENT NUMBER TO DELETE (1 to %d) =", table_.count);
    // The remembered number may exceed a table that has shrunk: after deleting 3 of 3, two are
    // left and 0 is offered instead of 3.
    const int start = last_delete_ <= table_.count ? last_delete_ : 0;
    print_at(11, delete_field_col, settings.attr_field, "%2d", start);
    int key = 0;
    const double entered = edit_number(11, delete_field_col, reverse_attr(settings.attr_field), key, start, "%2d",
                                       table_.count, 0.0);
    window_up(w);
    // Esc leaves before last_delete_ is changed, so the earlier number is offered again.
    if (key == key_esc) return;
    const int k = static_cast<int>(entered);
    last_delete_ = k;
    if (k < 1 || k > table_.count) return;  // 0: nothing to delete
    // The user counts from 1 and the table from 0: entering 2 removes index 1. rebuild() then
    // renumbers the rows and selects the last component.
    table_.remove(k - 1);
    rebuild();
}

void MixtureScreen::save() {
    MixtureFile m;
    m.count = static_cast<int16_t>(table_.count);
    for (int k = 0; k < table_.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Just the record number and fraction are saved; the rest is read again from the database
        // by number on retrieval.
        m.record_numbers[i] = table_[k].record.record_number;
        m.mole_fractions[i] = table_[k].mole_fraction;
    }
    save_mixture_file(m);
}

// A file whose contents cannot form a table, or that names a record the
// database does not hold, is refused with ERROR #17 and the table stays.
void MixtureScreen::retrieve() {
    const std::optional<MixtureFileRead> r = retrieve_mixture_file();
    if (!r) return;
    // The file is loaded into a separate table, so a failure partway through leaves table_
    // untouched.
    ComponentTable loaded;
    // Starting from usable keeps the loop from running on an unusable file, whose count must not
    // serve as an index limit. The first missing record ends the loop as well.
    bool found = r->usable;
    for (int k = 0; found && k < r->mixture.count; ++k) {
        PropertyRecord record;
        clear_record(record);
        const auto i = static_cast<std::size_t>(k);
        found = find_record(r->mixture.record_numbers[i], record) != 0;
        loaded[k].record = record;
        loaded[k].mole_fraction = r->mixture.mole_fractions[i];
    }
    if (!found) {
        show_error(17);
        return;
    }
    loaded.count = r->mixture.count;
    // Only records and fractions are filled in so far; rebuild() has to follow to set the
    // constants and vapour pressures.
    table_ = loaded;
    rebuild();
}

bool MixtureScreen::confirm_exit() { return confirm_unsaved_exit("EXIT MIXTURE SELECTION?", texts_.exit_warning); }

MixtureOutcome MixtureScreen::run() {
    Window screen;
    // Covers the whole screen and keeps what was under it; both ways out of the loop must call
    // window_up to put it back.
    window_dn(0, screen, 1, 1, 25, 80, attr(), false);
    draw_frame();
    pressure_temperature_form();

    MixtureOutcome outcome;
    int command = key_enter;
    for (;;) {
        // Redrawn before each command, so the total already includes the entry that has just
        // ended.
        draw_total();
        switch (command) {
        case key_up:
        case key_down: {
            const int step = command == key_up ? -1 : 1;
            const int next = selected_ + step;
            // With an empty table both directions fail this test, so no entry is opened on a
            // component that does not exist.
            if (next < 0 || next >= table_.count) {
                refuse();
                command = key_enter;
            } else {
                selected_ = next;
                command = edit_percent(selected_);
            }
            break;
        }
        case key_f2:
            command = add_component();
            break;
        case key_f3:
            delete_component();
            command = key_enter;
            break;
        case key_f4:
            save();
            saved_since_add_ = true;
            command = key_enter;
            break;
        case key_f5:
            retrieve();
            // F5 counts as a save, even when the file was refused and the old table stayed.
            saved_since_add_ = true;
            command = key_enter;
            break;
        case key_f6: {
            FluidResult r = kind_ == FluidKind::gas ? gas_properties(calc_record, table_, eos_code_, false)
                                                    : liquid_properties(calc_record, table_, false);
            show_calc_messages(r.messages);
            // A refusal keeps the table open for correction, with its messages already shown. The
            // break leaves the switch, not the loop.
            if (r.sum_refused || r.refused) {
                command = key_enter;
                break;
            }
            outcome.calculated = true;
            outcome.result = r;
            outcome.table = table_;
            window_up(screen);
            return outcome;
        }
        case key_esc:
            // The tests run left to right, so the question appears only when there are components
            // and one was added since the flag was last set. Answering no returns to the entry.
            if (table_.count > 0 && !saved_since_add_ && !confirm_exit()) {
                command = key_enter;
                break;
            }
            window_up(screen);
            return outcome;
        default:  // Enter, and every other key
            // An empty table has no entry to edit, so a plain key is awaited as the command.
            // Otherwise a key without a case of its own just reopens the selected entry.
            command = table_.count == 0 ? get_key() : edit_percent(selected_);
            break;
        }
    }
}

}  // namespace

// The screen object lives for this one call, so a new call starts with an empty table.
MixtureOutcome mixture_table(FluidKind kind, int eos_code) {
    MixtureScreen screen(kind, eos_code);
    return screen.run();
}
