#include "shell/startup_configuration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <span>
#include <string_view>

#include "config/config_files.h"
#include "config/settings.h"
#include "dialogs/configuration_files.h"
#include "messages/messages.h"
#include "platform/files.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/screen.h"

namespace {

constexpr int err_path_invalid = 103;

// Makes the shared configuration directory when it is missing; false when it
// neither exists nor can be created.
bool ensure_directory(std::string_view dir) {
    if (dir.empty() || dir_exists(dir)) return true;  // empty: the current directory
    const std::string path(dir);
    return ::mkdir(path.c_str(), 0777) == 0 || dir_exists(dir);
}

// The files the program writes into the data directory: calculation,
// mixture, print, project, check and CSV files.
constexpr std::string_view data_file_extensions_list[] = {"cal", "mix", "ptr", "prj", "chk", "csv"};
constexpr std::span<const std::string_view> data_file_extensions{data_file_extensions_list};

}  // namespace

std::string current_directory_for_settings() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) return {};
    std::string cwd(buf);
    return cwd.size() < sizeof settings.data_path ? cwd : std::string{};
}

void load_startup_configuration() {
    settings_defaults();
    remove_stale_temporaries(configuration_path());  // left by a save that was killed
    if (!read_configuration()) {
        clear_screen();
        set_text(settings.data_path, current_directory_for_settings());
        write_configuration();
    }
    if (settings.network_install == 1) {
        read_network_file();
        if (!ensure_directory(text_of(calc_record.net_dir))) show_error(err_path_invalid);
        remove_stale_temporaries(configuration_path());
        if (!read_configuration()) {
            clear_screen();
            set_text(settings.data_path, "");
            set_text(calc_record.data_dir, "");
            write_configuration();
        }
    }
    set_text(calc_record.data_dir, text_of(settings.data_path));
    if (!dir_exists(text_of(calc_record.data_dir))) {
        set_text(calc_record.data_dir, current_directory_for_settings());
        set_text(settings.data_path, text_of(calc_record.data_dir));
    }
    // The record's data directory follows the settings' data path.
    set_text(calc_record.data_dir, text_of(settings.data_path));
    // What killed saves of the data files left there.
    remove_stale_temporaries_in(std::string(text_of(calc_record.data_dir)), data_file_extensions);
}
