#include "shell/print_pdf_command.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dialogs/project_dialogs.h"
#include "messages/file_errors.h"
#include "messages/message_collector.h"
#include "messages/messages.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/project_file.h"
#include "reports/calibration_curve.h"
#include "reports/form_lines.h"
#include "reports/pdf_document.h"
#include "reports/pdf_library.h"
#include "reports/print_destination.h"
#include "reports/sheets.h"
#include "shell/open_project.h"
#include "shell/script_messages.h"
#include "shell/script_output.h"

namespace {

constexpr int error_not_calculated = 14;  // "Sizing parameter not  calculated or fluid data has"
constexpr int usage_status = 2;

struct PictureArgs {
    std::string sheet, file, output;
    SheetKind kind = SheetKind::calculation;
    bool pdf = false, svg = false;
};

bool parse(const std::vector<std::string_view>& args, PictureArgs& a) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            a.output = args[++i];
        else if (args[i] == "--pdf")
            a.pdf = true;
        else if (args[i] == "--svg")
            a.svg = true;
        else if (a.sheet.empty())
            a.sheet = args[i];
        else if (a.file.empty())
            a.file = args[i];
        else
            return false;
    }
    const std::optional<SheetKind> kind = sheet_kind_of(a.sheet);
    if (!kind) return false;
    a.kind = *kind;
    return !a.file.empty() && a.pdf != a.svg && (!a.svg || a.kind == SheetKind::calibration);
}

// A project by its extension ".prj" (any case).
bool is_project_name(const std::string& name) { return project_name_of(name) != name; }

// One calculation file: its sheet as a PDF, or its curve as SVG; false when
// there is no curve to draw.
bool print_calc_file(const PictureArgs& a, std::FILE* out, std::FILE* err) {
    const CalcFileResult read = read_calc_file(a.file, calc_record);
    if (read.status != CalcFileStatus::ok) {
        report_read_failure(read);
        return true;
    }
    if (calc_record.calculated != 1) {
        show_error(error_not_calculated);  // as the Print menu refuses it
        return true;
    }
    prepare_record_for_sheets();
    if (!pdf_output_ready()) return true;
    FormLines lines;
    write_sheet(a.kind, lines);
    const SheetLines& sheet = lines.sheet;
    std::string bytes;
    int status = 0;
    if (a.svg) {
        // A critical-drop meter's sheet has no table: there is no curve.
        if (!sheet.curve) {
            std::fprintf(err, "quorvel: %s: a critical-drop meter has no calibration curve\n", a.file.c_str());
            return false;
        }
        status = render_calibration_svg(*sheet.curve, bytes);
    } else {
        status = render_sheets_pdf({&sheet, 1}, sheet_document_title(sheet), pdf_paper_size(), bytes);
    }
    if (status != 0) {
        report_file_error(status);
        return true;
    }
    return deliver_output(a.output, bytes, out, err);
}

std::string plural_name(SheetKind kind) {
    std::string name(sheet_name(kind));
    return name + "s";
}

// Every calculated tag of a project in one document, read in one pass;
// true when no tag was left out.  A project that cannot be read to its end
// gives no document: a shortened one would pass for the whole.
bool print_project(const PictureArgs& a, std::FILE* out, std::FILE* err) {
    ProjectFile project;
    const ProjectStatus s = project.open(a.file);
    if (s != ProjectStatus::ok) {
        project_failure_retry(s, project);  // what the menu shows for it, collected
        return true;
    }
    if (!pdf_output_ready()) return true;
    std::vector<SheetLines> sheets;
    bool all = true;
    const auto left_out = [&](const std::string& tag, const char* why) {
        std::fprintf(err, "quorvel: %s: tag %s %s and was left out\n", a.file.c_str(), cp437_to_utf8(tag).c_str(), why);
        all = false;
    };
    const ProjectStatus read = project.for_each_tag([&](const ProjectTagInfo& t, const CalcFileBytes* bytes) {
        if (bytes == nullptr || decode_calc_file(*bytes, calc_record) != CalcFileStatus::ok) {
            left_out(t.tag, "is damaged");
        } else if (calc_record.calculated != 1) {
            left_out(t.tag, "is not calculated");
        } else {
            prepare_record_for_sheets();
            FormLines lines;
            write_sheet(a.kind, lines);
            sheets.push_back(std::move(lines.sheet));
        }
        return true;
    });
    if (read != ProjectStatus::ok) {
        project_failure_retry(read, project);  // collected, with the project's name
        return false;
    }
    if (sheets.empty()) {
        std::fprintf(err, "quorvel: %s has no calculated tag to print\n", a.file.c_str());
        return false;
    }
    std::string pdf;
    const std::string stem = project_name_of(base_name(a.file));
    const std::string title = cp437_to_utf8(stem) + " \u2014 " + plural_name(a.kind);
    if (const int e = render_sheets_pdf(sheets, title, pdf_paper_size(), pdf); e != 0) {
        report_file_error(e);
        return all;
    }
    return deliver_output(a.output, pdf, out, err) && all;
}

}  // namespace

bool is_picture_print(const std::vector<std::string_view>& args) {
    return std::any_of(args.begin(), args.end(), [](std::string_view a) { return a == "--pdf" || a == "--svg"; });
}

int print_picture_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    PictureArgs a;
    if (!parse(args, a)) return usage_status;
    MessageCollector collector;
    bool all = true;
    if (is_project_name(a.file)) {
        if (a.svg) return usage_status;
        all = print_project(a, out, err);
    } else {
        all = print_calc_file(a, out, err);
    }
    write_messages(collector, err, a.file);
    return all && collector.messages().empty() ? 0 : 1;
}
