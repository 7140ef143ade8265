/*
 * Lets the user edit the working data directory in a small window with a path field, OK and
 * Cancel. The field works on a local buffer and copies it to calc_record.data_dir after each edit,
 * while settings.data_path keeps the last accepted path, from which Cancel restores the record. OK
 * accepts an existing absolute directory or offers to create a missing one, then writes the
 * configuration. A path that is not absolute or can't be created is replaced by the current
 * directory, and the dialog stays open.
 */
#include "dialogs/file_path_dialog.h"

#include <array>
#include <string>

#include "dialogs/configuration_files.h"
#include "config/settings.h"
#include "dialogs/focus_dialog.h"
#include "messages/messages.h"
#include "platform/files.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "screen/screen.h"

namespace {

constexpr int err_not_absolute = 102;
constexpr int err_path_invalid = 103;
constexpr int path_width = 63;  // the 64-byte slot less its terminator

using PathBuffer = std::array<char, path_width + 1>;

// The working directory when it fits the path slot, else "" (the current
// directory): a path is never cut.
std::string current_directory() {
    std::string dir = working_directory();
    return dir.size() <= static_cast<std::size_t>(path_width) ? dir : std::string{};
}

void put_path(PathBuffer& buf, std::string_view path) {
    // The copy adds no terminator and stops at 63 characters, so clearing all 64 bytes first is
    // what ends the string.
    buf.fill(0);
    path.copy(buf.data(), path_width);
}

// "Path does not exist!  Create(y/n)?": true for Y, false for N.
bool ask_create() {
    Window w;
    window_dn(2, w, 11, 21, 13, 60, settings.attr_alert, true);
    print_at(12, 23, settings.attr_alert, "Path does not exist!  Create(y/n)?");
    const bool yes = yes_no_key() == 1;
    window_up(w);
    return yes;
}

// After a refused path the working data directory is the current
// directory, and the field shows it.
void fall_back_to_current_directory(PathBuffer& buf) {
    set_text(calc_record.data_dir, current_directory());
    put_path(buf, text_of(calc_record.data_dir));
    // Column 15 is where the field starts, after the 11 characters of "File Path: " at column 4.
    // The padding erases a longer refused path.
    print_at(12, 15, settings.attr_menu, "%-63s", buf.data());
}

// OK: true when the dialog closes.
bool accept_path(PathBuffer& buf) {
    CalcRecord& r = calc_record;
    const std::string path(buf.data());
    set_text(r.data_dir, path);
    // The empty test must come first, because front() needs at least one character.
    if (path.empty() || path.front() != '/') {
        show_error(err_not_absolute);
        fall_back_to_current_directory(buf);
        return false;
    }
    if (dir_exists(path)) {
        set_text(settings.data_path, path);
        write_configuration();
        return true;
    }
    bool closes = true;
    if (ask_create()) {
        if (make_directories(path) == 0) {
            set_text(settings.data_path, path);
        } else {
            show_error(err_path_invalid);
            fall_back_to_current_directory(buf);
            closes = false;
        }
    } else {
        // Answering no still closes the dialog, with the record back on the last accepted path.
        set_text(r.data_dir, text_of(settings.data_path));
    }
    write_configuration();
    return closes;
}

}  // namespace

void file_path_dialog() {
    CalcRecord& r = calc_record;
    const int attr = settings.attr_menu;
    PathBuffer buf{};
    put_path(buf, settings.data_path[0] != 0 ? std::string(text_of(settings.data_path))
                                             : current_directory());

    Window w;
    window_dn(1, w, 10, 2, 15, 78, attr, true);
    window_title(6, w, "FILE PATH", attr);
    print_at(12, 4, attr, "File Path: %-63s", buf.data());
    draw_ok_cancel(14, attr);

    FocusStop field = text_field_stop(12, 15, buf.data(), path_width);
    // The original edit function is copied into the lambda before field.edit is replaced; calling
    // field.edit inside would make it call itself. The buffer is held by reference and must
    // outlive run_focus_dialog.
    field.edit = [edit = field.edit, &buf, &r] {
        const int key = edit();
        set_text(r.data_dir, std::string_view(buf.data()));
        return key;
    };
    std::array<FocusStop, 3> stops = {
        field,
        ok_stop(14,
                [&buf](int& focus) {
                    if (accept_path(buf)) return true;
                    focus = 0;  // back to the field
                    return false;
                }),
        cancel_stop(14,
                    [&r](int&) {
                        // Undoes the copies made after each edit.
                        set_text(r.data_dir, text_of(settings.data_path));
                        return true;
                    }),
    };
    run_focus_dialog({stops, attr, true, {}});
    window_up(w);
}
