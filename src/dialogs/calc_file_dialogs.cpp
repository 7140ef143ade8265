/*
 * Runs the dialogs that open, save and delete calculation files. Opening goes through
 * retrieve_verified, which loads a pick straight into the shared record, shows it for approval and
 * puts the old record back unless it is accepted. Saving and deleting act on disk only after their
 * questions are answered. The last file name links the three: opening and saving set it, the save
 * prompt starts from it, and deleting that file clears it.
 */
#include "dialogs/calc_file_dialogs.h"

#include <array>
#include <functional>
#include <string_view>

#include "messages/file_errors.h"
#include "config/settings.h"
#include "messages/messages.h"
#include "platform/files.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "screen/file_selection.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"

std::string last_calc_file_name;

namespace {

constexpr std::string_view calc_pattern = "*.cal";
constexpr std::string_view calc_extension = "cal";
constexpr int err_not_calculated = 16;
constexpr int err_bad_calc_file = 17;

// The pick list returns the row counted from 1, so the order must match verify_open and
// verify_another. Cancel needs no constant, because any other value, Esc included, ends the
// retrieval.
constexpr std::array<std::string_view, 3> verify_items = {
    "Open this file", "Retrieve another file", "Cancel file retrieve",
};
constexpr int verify_open = 1;
constexpr int verify_another = 2;

constexpr std::array<std::string_view, 2> no_yes_items = {"          No             ", "          Yes"};
constexpr int choice_yes = 2;

FileListColours list_colours() { return {settings.attr_screen, settings.attr_alert, settings.bkg_color}; }

std::string data_dir() { return std::string(text_of(calc_record.data_dir)); }

std::string choose_calc_file() { return choose_data_file(calc_pattern); }

// Reads the chosen file into the record, retrying a device error when the
// user asks; false after the message of a failure (the record untouched).
bool load_calc_file(const std::string& path) {
    for (;;) {
        const CalcFileResult res = read_calc_file(path, calc_record);
        switch (res.status) {
            case CalcFileStatus::ok:
                return true;
            case CalcFileStatus::cannot_read:
                // This continue belongs to the for loop, not the switch: the file is read again
                // from the start.
                if (retry_device_error(res.err)) continue;
                report_file_error(res.err);
                return false;
            // Reading the same bytes again would not help, so no retry is offered for these.
            case CalcFileStatus::wrong_size:
            case CalcFileStatus::bad_values:
                show_error(err_bad_calc_file);
                return false;
        }
        return false;
    }
}

}  // namespace

int verify_loaded_file() {
    Window w;
    window_dn(1, w, 9, 10, 19, 69, settings.attr_field, true);
    window_title(6, w, "VERIFY FILE OPEN", settings.attr_field);
    // Shows what is in the record now, so the tag must be loaded before this window opens.
    print_at(11, 12, settings.attr_verify, "Tag:  %-12s  Service:  %-26s", calc_record.tag, calc_record.service);
    const int choice = picklist(1, 13, 28, verify_items, "", settings.attr_menu, settings.attr_menu_hot, true);
    window_up(w);
    return choice;
}

// Only the second row counts as yes; No and Esc both give false.
bool confirm_no_yes(std::string_view title) {
    return picklist(1, 11, 27, no_yes_items, title, settings.attr_menu, settings.attr_menu_hot, true) ==
           choice_yes;
}

std::string choose_data_file(std::string_view pattern) {
    std::string name;
    if (retry_or_report([&] { return select_file(name, data_dir(), pattern, list_colours()); }) != 0) return {};
    // Set only for a real choice, so leaving the list keeps the earlier name.
    if (!name.empty()) out_file_name = name;
    return name;
}

std::string name_in_title(const std::string& name) {
    constexpr std::size_t room = 16;
    // A name of 17 characters becomes its first 15 and "~", which fills the 16 places.
    return name.size() <= room ? name : name.substr(0, room - 1) + "~";
}

std::string tag_file_name(std::string_view tag) {
    std::string name;
    // Unfit characters are dropped before the length is cut, so they use up no places: "FT
    // 101/A-LONG" becomes "FT101A-LONG", then "FT101A-L". A tag with no usable character gives an
    // empty name.
    for (unsigned char c : tag)
        if (file_name_character(c)) name.push_back(static_cast<char>(c));
    if (name.size() > static_cast<std::size_t>(file_name_max)) name.resize(file_name_max);
    return name;
}

int retrieve_verified(const std::function<TagLoad()>& pick_and_load) {
    // What the retrieval gives back unless a loaded tag is accepted.
    const CalcRecord before = calc_record;
    // Kept apart from the record copy because it is a separate global, changed below before the
    // user has accepted anything.
    const int16_t before_last_equation = last_flow_equation;
    for (;;) {
        const TagLoad loaded = pick_and_load();
        if (loaded == TagLoad::left) break;
        // A failed load has already shown its message, so the list comes up again without the
        // verification window.
        if (loaded == TagLoad::failed) continue;
        last_flow_equation = calc_record.flow_equation;
        const int choice = verify_loaded_file();
        if (choice == verify_open) {
            // These change only on acceptance, so a cancelled retrieval leaves the unsaved state
            // of the old tag as it was.
            calc_since_print = 0;
            saved_flag = 0;
            fluid_since_print = 1;
            return 1;
        }
        if (choice != verify_another) break;
    }
    // The copy was taken before the loop, so the original tag returns even after several others
    // were loaded and turned down.
    calc_record = before;
    last_flow_equation = before_last_equation;
    return 0;
}

int open_calculation_file() {
    std::string name;
    // The lambda writes to name by reference, so after several picks it holds the last one, which
    // is the one accepted.
    const int accepted = retrieve_verified([&] {
        name = choose_calc_file();
        if (name.empty()) return TagLoad::left;
        return load_calc_file(build_data_path(data_dir(), name, "")) ? TagLoad::loaded : TagLoad::failed;
    });
    if (accepted == 1) last_calc_file_name = name;
    return accepted;
}

int save_calculation_file() {
    if (calc_record.calculated != 1) {
        show_error(err_not_calculated);
        return 0;
    }
    std::string name = last_calc_file_name.empty() ? tag_file_name(text_of(calc_record.tag)) : last_calc_file_name;
    // The prompt edits the bare name, as the extension is added again when the path is built.
    cut_extension(name);
    for (;;) {
        if (prompt_file_name(name, settings.attr_field) == 0) return 0;
        if (!name.empty()) break;
        beep();  // an empty name names no file
    }
    const std::string path = build_data_path(data_dir(), name, calc_extension);
    // A new file passes this test too, so confirm_overwrite must give 'O' when there is nothing to
    // overwrite.
    if (confirm_overwrite(path, "OC", settings.attr_alert) != 'O') return 0;
    // The names and saved_flag below change only after a successful write, so a failed save leaves
    // the tag marked as it was.
    if (retry_or_report([&path] { return write_calc_file(path, calc_record); }) != 0) return 0;
    // Kept with its extension, as the file list gives names, so that the comparison in
    // delete_calculation_file can match.
    last_calc_file_name = name + "." + std::string(calc_extension);
    out_file_name = last_calc_file_name;
    saved_flag = 1;
    return 1;
}

int delete_calculation_file() {
    const std::string name = choose_calc_file();
    if (name.empty()) return 0;
    if (!confirm_no_yes("DELETE " + name_in_title(name) + "?")) return 0;
    const std::string path = build_data_path(data_dir(), name, "");
    if (retry_or_report([&path] { return remove_file(path); }) != 0) return 0;
    // Without this the next save would offer the deleted name; now it starts from the tag.
    if (name == last_calc_file_name) last_calc_file_name.clear();
    return 1;
}

bool confirm_discard_unsaved() { return confirm_no_yes(discard_unsaved_question); }
