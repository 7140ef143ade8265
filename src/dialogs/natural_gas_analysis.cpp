// The natural gas analysis form and the selection it starts.
//
// The form is a continuous edit of the selected component's mole percent,
// as the mixture table is: the key that ends an entry is the next command.
#include "dialogs/natural_gas_analysis.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/data_files.h"
#include "config/settings.h"
#include "dialogs/fluid_selection.h"
#include "dialogs/mixture_files.h"
#include "fluids/database_fluids.h"
#include "fluids/equations_of_state.h"
#include "fluids/natural_gas_components.h"
#include "fluids/property_database.h"
#include "messages/messages.h"
#include "numeric/rounding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int n_comp = natural_gas_component_count;
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// ---- Layout ----
constexpr int title_row = 2;
constexpr int box_top = 3, box_left = 4, box_bottom = 19, box_right = 77;
constexpr int heading_row = 4;
constexpr int upper_rule_row = 5, lower_rule_row = 17;
constexpr int column_rule_col = 40;
constexpr int first_row = 6;
constexpr int left_count = 11;  // components 1 to 11 on the left, 12 to 21 on the right
constexpr int left_name_col = 6, left_percent_col = 30;
constexpr int right_name_col = 42, right_percent_col = 66;
constexpr int total_row = 18, total_col = 28;
constexpr int help_row = 25;

constexpr std::string_view title = "  NATURAL GAS ANALYSIS  ";
constexpr std::string_view help_text =
    " F2->NORMALISE TO 100 %   F4->SAVE   F5->RETRIEVE   F6->CALCULATE   Esc->EXIT ";
static_assert(help_text.size() <= 80);
constexpr const char* percent_format = "%8.4f";

bool database_checked = false;
uint32_t refused_records = 0;

class AnalysisForm {
public:
    void draw();
    // Runs until F6 finds 100 % (true) or the form is left with Esc (false).
    bool run();
    const GasComposition& composition() const { return x_; }

private:
    GasComposition x_{};
    int selected_ = 0;
    bool saved_ = true;  // nothing entered since the form opened, was saved or retrieved

    static int row_of(int k) { return first_row + (k < left_count ? k : k - left_count); }
    static int name_col(int k) { return k < left_count ? left_name_col : right_name_col; }
    static int percent_col(int k) { return k < left_count ? left_percent_col : right_percent_col; }
    int attr() const { return settings.attr_screen; }
    double sum() const;
    void draw_row(int k);
    void draw_total();
    int edit(int k);
    void normalise();
    void save();
    void retrieve();
};

double AnalysisForm::sum() const {
    double s = 0.0;
    for (const double v : x_) s += v;
    return s;
}

void AnalysisForm::draw() {
    const int a = attr();
    bkg_screen("\xB0", settings.bkg_color, 1);
    print_centered(title_row, reverse_attr(a), "%.*s", static_cast<int>(title.size()), title.data());
    draw_box(1, box_top, box_left, box_bottom, box_right, a, false);
    for (const int col : {left_name_col, right_name_col}) put_text("Component", heading_row, col + 4, a);
    for (const int col : {left_percent_col, right_percent_col}) put_text("Mol %", heading_row, col + 3, a);
    draw_hline(1, box_left, box_right, upper_rule_row, a);
    draw_hline(1, box_left, box_right, lower_rule_row, a);
    draw_vline(1, box_top, lower_rule_row, column_rule_col, a);
    put_text("Total Mol Percent", total_row, left_name_col, a);
    fill_cells(help_row, 1, 80, ' ', settings.attr_menu);
    put_text(help_text, help_row, 1, settings.attr_menu);
    for (int k = 0; k < n_comp; ++k) draw_row(k);
    draw_total();
}

void AnalysisForm::draw_row(int k) {
    print_at(row_of(k), name_col(k), attr(), "%2d. %-20s", k + 1,
             std::string(natural_gas_components[at(k)].name).c_str());
    print_fitted(row_of(k), percent_col(k), attr(), percent_format, x_[at(k)] * 100.0);
}

void AnalysisForm::draw_total() { print_fitted(total_row, total_col, attr(), "%10.6f", sum() * 100.0); }

// Edits the mole percent of component k; returns the key that ended it.
int AnalysisForm::edit(int k) {
    const double shown = x_[at(k)] * 100.0;
    int key = 0;
    const double entered = edit_number(row_of(k), percent_col(k), reverse_attr(settings.attr_field), key, shown,
                                       percent_format, 100.0, 0.0);
    if (key != key_esc && !number_unchanged(entered, shown, percent_format)) {
        x_[at(k)] = round_to(entered, 4) / 100.0;
        saved_ = false;
    }
    draw_row(k);
    return key;
}

// Every mole fraction divided by their sum (not rounded, so the sum is 1).
void AnalysisForm::normalise() {
    const double s = sum();
    if (!(s > 0.0)) {
        beep();
        return;
    }
    for (double& v : x_) v /= s;
    saved_ = false;
    for (int k = 0; k < n_comp; ++k) draw_row(k);
}

// The components with a mole fraction, by their database records; a mixture
// file holds 15 of them at most.
void AnalysisForm::save() {
    MixtureFile m;
    int n = 0;
    for (int k = 0; k < n_comp; ++k) {
        if (x_[at(k)] <= 0.0) continue;
        if (n < mixture_file_slots) {
            m.record_numbers[at(n)] = natural_gas_components[at(k)].record_number;
            m.mole_fractions[at(n)] = x_[at(k)];
        }
        ++n;
    }
    if (n > max_mixture_components) {
        warn_mixture_file_full(n);
        return;
    }
    m.count = static_cast<int16_t>(n);
    save_mixture_file(m);
    saved_ = true;
}

// A file that cannot form a table, or names a record the database does not
// hold, is refused with ERROR #17, and one with a component the natural-gas
// equations do not take with ERROR #38; the analysis stays as it was.
void AnalysisForm::retrieve() {
    const std::optional<MixtureFileRead> r = retrieve_mixture_file();
    if (!r) return;
    if (!r->usable) {
        show_error(17);
        return;
    }
    GasComposition loaded{};
    for (int k = 0; k < r->mixture.count; ++k) {
        PropertyRecord record;
        clear_record(record);
        if (find_record(r->mixture.record_numbers[at(k)], record) == 0) {
            show_error(17);
            return;
        }
        const int i = natural_gas_component_of(record);
        if (i < 0) {
            error_not_natural_gas_component(std::string(text_of(record.name)).c_str());
            return;
        }
        loaded[at(i)] = r->mixture.mole_fractions[at(k)];
    }
    x_ = loaded;
    saved_ = true;
    for (int k = 0; k < n_comp; ++k) draw_row(k);
}

bool AnalysisForm::run() {
    for (;;) {
        draw_total();
        const int key = edit(selected_);
        switch (key) {
        case key_enter:
        case key_tab:
        case key_down: selected_ = (selected_ + 1) % n_comp; break;
        case key_shift_tab:
        case key_up: selected_ = (selected_ + n_comp - 1) % n_comp; break;
        case key_left:
            if (selected_ >= left_count) selected_ -= left_count;
            break;
        case key_right:
            if (selected_ < left_count) selected_ = std::min(selected_ + left_count, n_comp - 1);
            break;
        case key_f2: normalise(); break;
        case key_f4: save(); break;
        case key_f5: retrieve(); break;
        case key_f6:
            if (fractions_complete(sum())) return true;
            show_error(26);
            break;
        case key_esc:
            if (!saved_ && sum() > 0.0 &&
                !confirm_unsaved_exit("EXIT NATURAL GAS ANALYSIS?", "All natural gas analysis data will be lost if"))
                break;
            return false;
        default: break;  // the entry opens again
        }
    }
}

// ERROR #38 for the first component with a mole fraction whose database
// record failed the check; true when there is none.
bool records_usable(const GasComposition& x) {
    const uint32_t refused = natural_gas_records_refused();
    for (int k = 0; k < n_comp; ++k) {
        if (x[at(k)] > 0.0 && ((refused >> k) & 1u) != 0) {
            error_not_natural_gas_component(std::string(natural_gas_components[at(k)].database_name).c_str());
            return false;
        }
    }
    return true;
}

// The component table of the analysis: each component with a mole fraction,
// its database record, its vapour pressures.  A record that cannot be read
// (the database changed since the start-up check) is ERROR #17.
bool build_table(const GasComposition& x, int eos_code, ComponentTable& table) {
    table = ComponentTable{};
    for (int k = 0; k < n_comp; ++k) {
        if (x[at(k)] <= 0.0) continue;
        PropertyRecord record;
        clear_record(record);
        if (find_record(natural_gas_components[at(k)].record_number, record) == 0) {
            show_error(17);  // the record is missing or cannot be read, as on F5
            return false;
        }
        MixtureComponent& c = table[table.count++];
        set_component_record(c, record, FluidKind::gas, eos_code);
        c.mole_fraction = x[at(k)];
        FluidMessages messages;
        component_vapor_pressures(c, FluidKind::gas, false, calc_record.base_temp, calc_record.flow_temp, messages);
        show_calc_messages(messages);
    }
    return true;
}

}  // namespace

void check_natural_gas_database() {
    refused_records =
        natural_gas_records_mismatched([](int number, PropertyRecord& r) { return find_record(number, r) != 0; });
    database_checked = true;
}

uint32_t natural_gas_records_refused() {
    if (!database_checked) check_natural_gas_database();
    return refused_records;
}

void natural_gas_analysis() {
    if (property_file_path().empty()) {
        error_missing_database(property_file_places());
        mark_record_changed();
        return;
    }
    Window screen;
    window_dn(0, screen, 1, 1, 25, 80, settings.attr_screen, false);
    AnalysisForm form;
    form.draw();
    while (form.run()) {
        const int eos_code = choose_natural_gas_equation();
        if (eos_code == 0 || !records_usable(form.composition())) continue;
        pressure_temperature_form();
        ComponentTable table;
        if (!build_table(form.composition(), eos_code, table)) continue;
        const FluidResult r = gas_properties(calc_record, table, eos_code, false);
        show_calc_messages(r.messages);
        if (r.refused || r.sum_refused) continue;
        window_up(screen);
        if (!r.ended) {
            choose_and_store_flow_equation(FluidKind::gas, r);
            remember_gas_selection(eos_code, table, true);
        }
        mark_record_changed();
        return;
    }
    window_up(screen);
    mark_record_changed();
}
