#include "shell/script_commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "config/config_files.h"
#include "config/settings.h"
#include "config/uncertainty_settings.h"
#include "config/units.h"
#include "dialogs/project_dialogs.h"
#include "messages/file_errors.h"
#include "messages/message_collector.h"
#include "platform/text_encoding.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "record/calc_file.h"
#include "record/fixed_text.h"
#include "record/project_file.h"
#include "reports/print_destination.h"
#include "reports/project_transfer.h"
#include "reports/sheets.h"
#include "screen/screen.h"
#include "shell/batch_calculation.h"
#include "shell/json_text.h"
#include "shell/gas_command.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "shell/print_pdf_command.h"
#include "shell/script_messages.h"
#include "shell/script_output.h"
#include "shell/sizing_driver.h"
#include "shell/steam_command.h"
#include "sizing/coefficient_uncertainty.h"
#include "sizing/tag_uncertainty.h"

namespace {

constexpr int error_not_calculated = 14;  // "Sizing parameter not  calculated or fluid data has"

// The Calculated Results window of the main screen.
constexpr int results_top = 5, results_bottom = 24, results_left = 56, results_right = 79;

// The settings of the current directory's quorvel.ini, read only when it is
// a whole settings image (the full-screen program repairs a damaged one; a
// script must not delete it).
void load_settings() {
    settings_defaults();
    struct stat st {};
    if (::stat(configuration_path().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size == static_cast<off_t>(settings_image_size))
        load_configuration_file();
    record_new_defaults();
}

// A failed operation on a project, with the message the menu shows for it.
void write_project_failure(std::FILE* err, const ProjectFile& project, const std::string& path, ProjectStatus s) {
    MessageCollector collector;
    project_failure_retry(s, project);
    write_messages(collector, err, path);
}

// The Calculated Results window as drawn on the in-memory screen, one line
// per row that holds anything.
std::string results_text() {
    draw_main_frame();
    redraw_main_screen();
    std::string out;
    for (int row = results_top; row <= results_bottom; ++row) {
        std::string line;
        for (int col = results_left; col <= results_right; ++col)
            line.push_back(static_cast<char>(video.at(row, col) & 0xFF));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        out += cp437_to_utf8(line.substr(first)) + "\n";
    }
    return out;
}

// One result: its value in the current units with the unit's label.
std::string json_result(double shown, const std::string& unit) { return json_quantity(json_number(shown), unit); }

// A stated uncertainty in percent, or null where none is stated.
std::string json_percent(bool known, double pct) { return known ? json_number(pct) : "null"; }

// The flow-rate budget's combined (k = 1) and expanded (k = 2) figures at
// the normal and the maximum flow, percent; null where the tag's meter and
// standard state none.
std::string flow_uncertainty_json(bool solved) {
    if (!solved) return "null";
    const TagUncertainty t = tag_uncertainty(calc_record, uncertainty_settings());
    if (t.status != TagUncertaintyStatus::given) return "null";
    const auto point = [](const OperatingPointUncertainty& p) {
        return "{\"combined_pct\": " + json_number(p.budget.combined_pct) +
               ", \"expanded_pct\": " + json_number(p.budget.expanded_pct) + "}";
    };
    return "{\"normal\": " + point(t.normal) + ", \"maximum\": " + point(t.maximum) + "}";
}

std::string results_json(bool solved, const std::vector<MessageText>& messages) {
    const CalcRecord& r = calc_record;
    const int flow_q = flow_category(r.flow_equation);
    const std::string flow_unit = unit_label(flow_q);
    const CoefficientUncertainty u = iso_5167_uncertainty(r);
    std::string out = "{\n";
    out += "  \"tag\": " + json_string(text_of(r.tag)) + ",\n";
    out += "  \"service\": " + json_string(text_of(r.service)) + ",\n";
    out += "  \"calculated\": " + std::string(solved ? "true" : "false") + ",\n";
    out += "  \"calc_type\": " + std::to_string(r.calc_type) + ",\n";
    out += "  \"flow_equation\": " + std::to_string(r.flow_equation) + ",\n";
    out += "  \"results\": {\n";
    const std::pair<const char*, std::string> rows[] = {
        {"bore", json_result(to_display(q_bore, r.bore), unit_label(q_bore))},
        {"beta", json_number(r.beta)},
        {"discharge_coefficient", json_number(r.disch_coef)},
        {"expansion_factor", json_number(r.exp_factor)},
        {"reynolds", json_number(r.reynolds)},
        {"size_factor", json_number(r.size_factor)},
        {"flow_max", json_result(to_display(flow_q, r.flow_max), flow_unit)},
        {"flow_norm", json_result(to_display(flow_q, r.flow_norm), flow_unit)},
        {"dp_max", json_result(to_display(q_dp, r.dp_max), unit_label(q_dp))},
        {"dp_norm", json_result(to_display(q_dp, r.dp_norm), unit_label(q_dp))},
        {"pipe_id", json_result(to_display(q_pipe, r.pipe_id), unit_label(q_pipe))},
        {"discharge_coefficient_uncertainty_pct", json_percent(solved && u.c_known, u.c_pct)},
        {"expansion_factor_uncertainty_pct", json_percent(solved && u.y_known, u.y_pct)},
        {"flow_uncertainty", flow_uncertainty_json(solved)},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
        out += "    \"" + std::string(rows[i].first) + "\": " + rows[i].second + (i + 1 < std::size(rows) ? ",\n" : "\n");
    out += "  },\n  \"messages\": [";
    for (std::size_t i = 0; i < messages.size(); ++i)
        out += std::string(i ? ", " : "") + "{\"title\": " + json_string(messages[i].title) +
               ", \"text\": " + json_string(messages[i].text()) + "}";
    out += "]\n}\n";
    return out;
}

int usage_error(std::FILE* err) {
    std::fputs("Usage: quorvel ", err);
    const std::string_view lines = script_command_forms;
    std::fwrite(lines.data(), 1, lines.size(), err);
    std::fputs("Try 'quorvel --help' for more information.\n", err);
    return 2;
}

int calc_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    bool json = false;
    std::string file;
    for (const auto a : args) {
        if (a == "--json")
            json = true;
        else if (file.empty() && !a.empty() && a.front() != '-')
            file = a;
        else
            return usage_error(err);
    }
    if (file.empty()) return usage_error(err);
    MessageCollector collector;
    const CalcFileResult read = read_calc_file(file, calc_record);
    if (read.status != CalcFileStatus::ok) {
        report_read_failure(read);
        write_messages(collector, err, file);
        return 1;
    }
    last_flow_equation = calc_record.flow_equation;
    const CalcOutcome outcome = calculate_current_tag();
    std::vector<MessageText> messages;
    for (const CalcMessage& m : outcome.messages) messages.push_back(message_text(m));
    write_messages(messages, err, file);
    const std::string text = json ? results_json(outcome.solved(), messages) : results_text();
    std::fputs(text.c_str(), out);
    return outcome.solved() ? 0 : 1;
}

// Opens an existing project; its failure written as the program would show it.
bool open_project(ProjectFile& project, const std::string& path, std::FILE* err) {
    const ProjectStatus s = project.open(path);
    if (s == ProjectStatus::ok) return true;
    write_project_failure(err, project, path, s);
    return false;
}

// The check file's name as ERROR #36 puts it, before its ".chk.".
std::string check_file_stem(const std::string& check_path) {
    constexpr std::string_view extension = ".chk";
    return check_path.ends_with(extension) ? check_path.substr(0, check_path.size() - extension.size()) : check_path;
}

int batch_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    if (args.size() != 1) return usage_error(err);
    const std::string path(args[0]);
    ProjectFile project;
    if (!open_project(project, path, err)) return 1;
    const BatchSummary s = batch_calculate(project);
    std::fprintf(out, "%s\n", batch_summary_line(s).c_str());
    if (s.check_error != 0) {
        MessageCollector collector;
        error_check_file(check_file_stem(s.check_path).c_str());
        write_messages(collector, err, s.check_path);
    }
    if (s.saved != ProjectStatus::ok) {
        // Why first (a full disk, a read-only file, a lock), then what it cost.
        write_project_failure(err, project, path, s.saved);
        std::fprintf(err, "quorvel: %s: the results could not be saved\n", path.c_str());
        return 1;
    }
    return s.failed == 0 && s.check_error == 0 ? 0 : 1;
}

int export_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    std::string project_name, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (project_name.empty())
            project_name = args[i];
        else
            return usage_error(err);
    }
    if (project_name.empty()) return usage_error(err);
    ProjectFile project;
    if (!open_project(project, project_name, err)) return 1;
    const ProjectExport exported = export_project_csv(project);
    if (exported.read != ProjectStatus::ok) {
        write_project_failure(err, project, project_name, exported.read);
        return 1;
    }
    for (const std::string& tag : exported.damaged)
        std::fprintf(err, "quorvel: %s: tag %s is damaged and was left out\n", project_name.c_str(),
                     cp437_to_utf8(tag).c_str());
    if (!deliver_output(output, exported.text, out, err)) return 1;
    // A tag left out is a failure, whatever was written.
    return exported.damaged.empty() ? 0 : 1;
}

// Why a CSV header was refused.
std::string header_refusal(const CsvImporter& importer, CsvStatus status) {
    const std::string column = "(column \"" + importer.bad_column() + "\")";
    switch (status) {
    case CsvStatus::empty: return "the file has no header";
    case CsvStatus::unknown_field: return "the header names a field the program does not have " + column;
    case CsvStatus::wrong_units: return "the header names a unit no unit system has " + column;
    case CsvStatus::missing_tag: return "the header has no tag column";
    case CsvStatus::repeated_column: return "the header names a column twice " + column;
    case CsvStatus::bad_header: return "the header breaks the rules of CSV " + column;
    default: return "the header cannot be read";
    }
}

int import_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    if (args.size() != 2) return usage_error(err);
    const std::string path(args[0]), csv_path(args[1]);
    // The CSV may be a pipe or /dev/stdin: it is read once, row by row.
    const int fd = open_stream_for_reading(csv_path);
    if (fd < 0) {
        write_file_error(err, csv_path, errno);
        return 1;
    }
    const FileDescriptor csv_file(fd);
    CsvImporter importer(csv_descriptor_source(csv_file.fd));
    // A file that is refused is refused before anything is made.
    if (const CsvStatus h = importer.read_header(); h != CsvStatus::ok) {
        if (h == CsvStatus::unreadable)
            write_file_error(err, csv_path, importer.read_error());
        else
            std::fprintf(err, "quorvel: %s: %s\n", csv_path.c_str(), header_refusal(importer, h).c_str());
        return 1;
    }
    // A script may import into a project that does not exist yet: it is
    // made under a temporary name and given its name only once it holds
    // tags, so a failed import leaves nothing, and never removes a project
    // another import made meanwhile.
    ProjectFile project;
    bool fresh = false;
    ProjectStatus s = project.open(path);
    if (s == ProjectStatus::not_found) {
        s = project.create_unpublished(path);
        fresh = s == ProjectStatus::ok;
        if (s == ProjectStatus::exists) s = project.open(path);
    }
    if (s != ProjectStatus::ok) {
        write_project_failure(err, project, path, s);
        return 1;
    }
    const auto on_skip = [&](const CsvSkip& skip) {
        MessageCollector collector;
        // The tag as the file spells it (UTF-8); messages hold CP437.
        warn_import_failed(utf8_to_cp437(skip.tag, '?').c_str(), utf8_to_cp437(skip.reason, '?').c_str());
        write_messages(collector, err, csv_path + ": line " + std::to_string(skip.line));
    };
    const ProjectImport imported = import_project_csv(project, importer, on_skip);
    const CsvImport& result = imported.csv;
    if (result.status == CsvStatus::unreadable) {
        write_file_error(err, csv_path, result.read_error);
        return 1;
    }
    if (imported.saved != ProjectStatus::ok) {
        write_project_failure(err, project, path, imported.saved);
        std::fprintf(err, "quorvel: %s: the tags could not be saved\n", path.c_str());
        return 1;
    }
    if (fresh && result.imported > 0) {
        s = project.publish();
        if (s == ProjectStatus::exists) {
            // Another import made the project meanwhile: these tags join it.
            ProjectFile made;
            s = made.open(path);
            if (s == ProjectStatus::ok) s = copy_project_tags(project, made);
            if (s != ProjectStatus::ok) write_project_failure(err, made, path, s);
        } else if (s != ProjectStatus::ok) {
            write_project_failure(err, project, path, s);
        }
        if (s != ProjectStatus::ok) {
            std::fprintf(err, "quorvel: %s: the tags could not be saved\n", path.c_str());
            return 1;
        }
    }
    project.close();  // an unpublished project without tags goes
    std::fprintf(out, "%d tags imported, %ld skipped.\n", result.imported, result.skipped_count);
    if (result.repeated > 0)
        std::fprintf(out, "%d rows gave a tag an earlier row had; the last row of each tag was kept.\n",
                     result.repeated);
    return result.skipped_count == 0 ? 0 : 1;
}

// A report kept whole, to be written where the command was asked to: UTF-8,
// no printer control strings, as the file destination writes it.
class CapturedPrint final : public PrintStream {
public:
    CapturedPrint() : PrintStream(false) {}
    void put(std::string_view b) override { bytes_.append(b); }
    void deliver() override {}
    std::string text() const { return print_file_text(bytes_); }

private:
    std::string bytes_;
};

int print_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    if (is_picture_print(args)) {
        const int status = print_picture_command(args, out, err);
        return status == 2 ? usage_error(err) : status;
    }
    std::string sheet, file, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (sheet.empty())
            sheet = args[i];
        else if (file.empty())
            file = args[i];
        else
            return usage_error(err);
    }
    const std::optional<SheetKind> kind = sheet_kind_of(sheet);
    if (!kind || file.empty()) return usage_error(err);
    MessageCollector collector;
    const CalcFileResult read = read_calc_file(file, calc_record);
    bool written = true;
    if (read.status != CalcFileStatus::ok) {
        report_read_failure(read);
    } else if (calc_record.calculated != 1) {
        show_error(error_not_calculated);  // as the Print menu refuses it
    } else {
        prepare_record_for_sheets();
        CapturedPrint sheet_text;
        print_sheet_to(*kind, sheet_text);
        written = deliver_output(output, sheet_text.text(), out, err);
    }
    write_messages(collector, err, file);
    // Printing shows only failures (ERROR #10, a line too wide, is one too).
    return written && collector.messages().empty() ? 0 : 1;
}

// The commands by their first word.
using ScriptCommand = int (*)(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);
struct ScriptCommandWord {
    std::string_view word;
    ScriptCommand run;
};
constexpr ScriptCommandWord script_commands[] = {
    {"calc", calc_command},     {"batch", batch_command}, {"export", export_command}, {"import", import_command},
    {"print", print_command},   {"steam", steam_command}, {"gas", gas_command},
};

ScriptCommand script_command_of(std::string_view word) {
    for (const ScriptCommandWord& c : script_commands)
        if (c.word == word) return c.run;
    return nullptr;
}

}  // namespace

bool is_script_command(std::string_view word) { return script_command_of(word) != nullptr; }

int run_script_command(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const ScriptCommand command = argc < 2 ? nullptr : script_command_of(argv[1]);
    if (command == nullptr) return usage_error(err);
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    // The calculation and its messages draw on an in-memory screen.
    HeadlessBackend screen;
    set_backend(&screen);
    load_settings();
    int status = command(args, out, err);
    set_backend(nullptr);
    // The result on standard output is what a script asked for: when it
    // could not all be written (a full disk behind a redirection, a closed
    // pipe) the command has failed, whatever it did besides.
    if (std::fflush(out) != 0) {
        const int e = errno;
        std::fprintf(err, "quorvel: cannot write the output: %s\n", cp437_to_utf8(file_error_text(e)).c_str());
        status = 1;
    } else if (std::ferror(out)) {  // an earlier write failed; its errno is gone
        std::fputs("quorvel: cannot write the output\n", err);
        status = 1;
    }
    return status;
}
