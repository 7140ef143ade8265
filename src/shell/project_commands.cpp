// The PROJECT MENU and the IMPORT/EXPORT MENU of the File pull-down: one
// project file open at a time, its tags saved, retrieved and deleted one by
// one, calculated all at once, and moved in and out as CSV.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/calc_file_dialogs.h"
#include "dialogs/project_dialogs.h"
#include "messages/file_errors.h"
#include "messages/messages.h"
#include "messages/notices.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/project_transfer.h"
#include "screen/file_prompts.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"
#include "shell/batch_calculation.h"
#include "shell/command_support.h"
#include "shell/file_commands.h"
#include "shell/menu_dispatch.h"
#include "shell/open_project.h"

namespace {

constexpr int err_not_calculated = 16;
constexpr int err_no_project = 32;
constexpr int err_project_open = 33;
constexpr int err_reindex = 34;
constexpr int err_no_name = 35;

constexpr std::string_view project_pattern = "*.prj";
constexpr std::string_view csv_pattern = "*.csv";
constexpr int light_shade = 0xB0;

std::string data_dir() { return std::string(text_of(calc_record.data_dir)); }

// The files SQLite may keep beside a project between or during transactions.
constexpr std::array<std::string_view, 3> side_files = {"-journal", "-wal", "-shm"};

// Removes what SQLite left beside a project file that is going away, so
// that no old journal is ever played into a new file of the same name.
void remove_side_files(const std::string& path) {
    for (std::string_view suffix : side_files) remove_file(path + std::string(suffix));
}

// An operation of the file system, repeated while the user asks for it
// after a device error; false after the message of a failure.
bool with_retry(const std::function<int()>& op) { return retry_or_report(op) == 0; }

// A project status, retried while the user asks for it; false after the
// message of a failure.
template <typename Operation>
bool project_ok(Operation op) {
    for (;;) {
        const ProjectStatus s = op();
        if (s == ProjectStatus::ok) return true;
        if (!project_failure_retry(s, project_file)) return false;
    }
}

// What an import did, for its notice: the counts, the first row skipped and
// why, the tags the file gave twice.
std::vector<std::string> import_summary(const CsvImport& csv, const std::string& file_name) {
    std::vector<std::string> lines{std::to_string(csv.imported) + (csv.imported == 1 ? " tag" : " tags") +
                                   " imported from " + file_name + ", " + std::to_string(csv.skipped_count) +
                                   " skipped."};
    if (!csv.skipped.empty()) {
        const CsvSkip& first = csv.skipped.front();
        lines.push_back("The first skipped: line " + std::to_string(first.line) + ", tag " +
                        utf8_to_cp437(first.tag, '?') + ".");
        lines.push_back(utf8_to_cp437(first.reason, '?'));
    }
    if (csv.repeated > 0)
        lines.push_back(std::to_string(csv.repeated) + (csv.repeated == 1 ? " row gave" : " rows gave") +
                        " a tag again: the last row of a tag was kept.");
    return lines;
}

bool require_project() {
    if (project_file.is_open()) return true;
    show_error(err_no_project);
    return false;
}

bool require_no_project() {
    if (!project_file.is_open()) return true;
    show_error(err_project_open);
    return false;
}

void set_open_name(std::string_view file_name) { project_name = utf8_to_cp437(project_name_of(file_name), '?'); }

// A new, empty project at path, open; false after the message of a
// failure.  A file already there (the user chose to overwrite it) is
// replaced only once the new project is complete: it is built under a
// temporary name and renamed over the old one.
bool create_project(const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0) return project_ok([&] { return project_file.create(path); });
    const std::string pattern = directory_of(path) + "/.quorvel-new-project.XXXXXX";
    std::string temp;
    int fd = -1;
    if (!with_retry([&] {
            temp = pattern;
            fd = ::mkstemp(temp.data());
            return fd < 0 ? errno : 0;
        }))
        return false;
    ::close(fd);
    ::unlink(temp.c_str());  // create() makes its own file under this free name
    if (!project_ok([&] { return project_file.create(temp); })) return false;
    project_file.close();
    remove_side_files(path);
    if (!with_retry([&] { return ::rename(temp.c_str(), path.c_str()) == 0 ? 0 : errno; })) {
        ::unlink(temp.c_str());
        return false;
    }
    return project_ok([&] { return project_file.open(path); });
}

// ---- project file Utilities ----

void reindex_project(MenuBar&) {
    const ProjectStatus s = project_file.check_and_reindex();
    if (s == ProjectStatus::not_a_project)
        show_error(err_reindex);
    else if (s != ProjectStatus::ok)
        project_failure_retry(s, project_file);
}

void compact_project(MenuBar&) {
    project_ok([] { return project_file.compact(); });
}

void show_batch_progress(int i, int n) {
    print_centered(25, settings.attr_alert, " Calculating tag %d of %d ", i, n);
    present_screen();
}

void batch_calculate_project(MenuBar&) {
    const BatchSummary summary = batch_calculate(project_file, show_batch_progress);
    fill_cells(25, 2, 78, light_shade, settings.attr_screen);
    redraw();
    if (summary.saved != ProjectStatus::ok) project_failure_retry(summary.saved, project_file);
    if (summary.check_error != 0) error_check_file(project_name.c_str());
    std::vector<std::string> lines{batch_summary_line(summary)};
    if (summary.saved != ProjectStatus::ok) lines.push_back("The results could not be saved.");
    if (summary.check_error == 0) lines.push_back("Check file: " + base_name(summary.check_path));
    show_notice("BATCH CALCULATION", lines);
}

void list_tags(MenuBar&) { list_project_tags(project_file); }

constexpr auto utility_items = std::to_array<MenuItem>({
    {"Reindex project file", reindex_project},
    {"Compact project file", compact_project},
    {"Batch calculate all tags", batch_calculate_project},
    {"List tags", list_tags},
});
constexpr PickMenu utilities_menu{"PROJECT FILE UTILITIES", 13, 30, utility_items};

}  // namespace

// ---- PROJECT MENU ----

void open_project_command(MenuBar&) {
    if (!require_no_project()) return;
    for (;;) {
        const std::string name = choose_data_file(project_pattern);
        if (name.empty()) return;
        const std::string path = build_data_path(data_dir(), name, "");
        if (project_ok([&] { return project_file.open(path); })) {
            set_open_name(name);
            redraw();
            return;
        }
        // A file that is not a project: its message, then the list again.
    }
}

void close_project_command(MenuBar&) {
    if (!require_project()) return;
    close_open_project();
    redraw();
}

void new_project_command(MenuBar&) {
    if (!require_no_project()) return;
    std::string name;
    if (prompt_file_name(name, settings.attr_field) == 0) return;
    if (name.empty()) {
        show_error(err_no_name);
        return;
    }
    const std::string path = build_data_path(data_dir(), name, "prj");
    if (confirm_overwrite(path, "OC", settings.attr_alert) != 'O') return;
    if (!create_project(path)) return;
    set_open_name(name);
    redraw();
}

void erase_project_command(MenuBar&) {
    if (!require_no_project()) return;
    const std::string name = choose_data_file(project_pattern);
    if (name.empty()) return;
    if (!confirm_no_yes("ERASE " + name_in_title(name) + "?")) return;
    const std::string path = build_data_path(data_dir(), name, "");
    if (with_retry([&] { return remove_file(path); })) remove_side_files(path);
}

void project_utilities_command(MenuBar& bar) {
    if (!require_project()) return;
    run_pick_menu(bar, utilities_menu);
}

void retrieve_project_calc_command(MenuBar&) {
    if (!require_project()) return;
    if (retrieve_project_calc(project_file) == 1) redraw();
}

void save_project_calc_command(MenuBar&) {
    if (!require_project()) return;
    if (calc_record.calculated != 1) {
        show_error(err_not_calculated);
        return;
    }
    if (project_file.contains(text_of(calc_record.tag)) &&
        ask_overwrite("Tag exists!", "OC", settings.attr_alert) != 'O')
        return;
    if (!project_ok([] { return project_file.store(calc_record); })) return;
    saved_flag = 1;
    redraw();
}

void delete_project_calc_command(MenuBar&) {
    if (!require_project()) return;
    const auto tag = choose_project_tag(project_file, "DELETE PROJECT CALC");
    if (!tag) return;
    if (!confirm_no_yes("DELETE " + name_in_title(*tag) + "?")) return;
    project_ok([&] { return project_file.remove(*tag); });
}

// ---- IMPORT/EXPORT MENU ----

void import_project_command(MenuBar&) {
    if (!require_project()) return;
    const std::string name = choose_data_file(csv_pattern);
    if (name.empty()) return;
    const std::string path = build_data_path(data_dir(), name, "");
    // Opened and read whole, or again after a device error the user retries:
    // a text that cannot be read to its end leaves the project as it was.
    ProjectImport result;
    if (!with_retry([&] {
            const FileDescriptor file(open_regular_for_reading(path));
            if (file.fd < 0) return errno;
            CsvImporter importer(csv_descriptor_source(file.fd));
            result = import_project_csv(project_file, importer);
            return result.csv.status == CsvStatus::unreadable ? result.csv.read_error : 0;
        }))
        return;
    const CsvImport& csv = result.csv;
    if (csv.status != CsvStatus::ok) {
        show_error(17);  // a file that is not an export of a project
        return;
    }
    if (result.saved != ProjectStatus::ok) {
        project_failure_retry(result.saved, project_file);
        return;
    }
    // The first row skipped with its reason; the counts say how many more.
    if (!csv.skipped.empty()) {
        const CsvSkip& first = csv.skipped.front();
        warn_import_failed(utf8_to_cp437(first.tag, '?').c_str(), utf8_to_cp437(first.reason, '?').c_str());
    }
    show_notice("IMPORT", import_summary(csv, name));
}

void export_project_command(MenuBar&) {
    if (!require_project()) return;
    // The name prompt starts from the project's name; the file goes into
    // the data directory beside it.
    std::string name = project_name;
    for (;;) {
        if (prompt_file_name(name, settings.attr_field) == 0) return;
        if (!name.empty()) break;
        beep();
    }
    const std::string file_name = name + std::string(csv_pattern.substr(1));
    const std::string path = build_data_path(data_dir(), file_name, "");
    if (confirm_overwrite(path, "OC", settings.attr_alert) != 'O') return;
    const ProjectExport out = export_project_csv(project_file);
    if (out.read != ProjectStatus::ok) {
        project_failure_retry(out.read, project_file);
        return;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(out.text.data());
    if (!with_retry([&] { return replace_file(path, {bytes, out.text.size()}); })) return;
    if (!out.damaged.empty()) show_error(17);
    std::vector<std::string> lines{std::to_string(out.exported) + (out.exported == 1 ? " tag" : " tags") +
                                   " exported to " + file_name + "."};
    if (!out.damaged.empty())
        lines.push_back(std::to_string(out.damaged.size()) + " damaged left out, the first " + out.damaged.front() + ".");
    show_notice("EXPORT", lines);
}
