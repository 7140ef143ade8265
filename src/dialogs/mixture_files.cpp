/*
 * Puts the file dialogs between a mixture table and its files on disk, and asks the question
 * before an unsaved table is dropped. Saving and retrieving share the global out_file_name, so the
 * name used in one is the starting name of the other, and both take the directory from
 * calc_record.
 */
#include "dialogs/mixture_files.h"

#include <string>
#include <string_view>

#include "config/settings.h"
#include "messages/file_errors.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "screen/file_selection.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

void save_mixture_file(const MixtureFile& m) {
    // A name picked from the "*.mix" list carries its extension, while build_data_path adds "mix"
    // here.
    cut_extension(out_file_name);
    if (prompt_file_name(out_file_name, settings.attr_menu) == 0 || out_file_name.empty()) return;
    const std::string path = build_data_path(text_of(calc_record.data_dir), out_file_name, "mix");
    if (confirm_overwrite(path, "OC", settings.attr_alert) != 'O') return;
    retry_or_report([&] { return write_mixture_file(path, m); });
}

std::optional<MixtureFileRead> retrieve_mixture_file() {
    const std::string_view dir = text_of(calc_record.data_dir);
    const FileListColours colours{settings.attr_screen, settings.attr_alert, settings.bkg_color};
    if (retry_or_report([&] { return select_file(out_file_name, dir, "*.mix", colours); }) != 0) return std::nullopt;
    if (out_file_name.empty()) return std::nullopt;
    const std::string path = build_data_path(dir, out_file_name, "");
    MixtureFileRead r;
    // The lambda stores the whole result in r and returns its error, so a retry replaces r
    // completely.
    if (retry_or_report([&] { return (r = read_mixture_file(path)).error; }) != 0) return std::nullopt;
    return r;
}

bool confirm_unsaved_exit(std::string_view title, std::string_view warning) {
    constexpr int top = 12, left = 13, bottom = 15, right = 67, text_col = 15;
    tone(10, 250);
    Window w;
    window_dn(1, w, top, left, bottom, right, settings.attr_alert, true);
    window_title(1, w, title, settings.attr_alert);
    put_text(warning, 13, text_col, settings.attr_alert);
    put_text("you exit now!  Do you still want to exit (y/n)?", 14, text_col, settings.attr_alert);
    const int yes = yes_no_key();
    window_up(w);
    return yes == 1;
}
