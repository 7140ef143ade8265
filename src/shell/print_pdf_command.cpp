#include "shell/print_pdf_command.h"

#include <algorithm>
#include <cctype>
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
#include "reports/calculation_sheet.h"
#include "reports/calibration_curve.h"
#include "reports/calibration_sheet.h"
#include "reports/data_sheet.h"
#include "reports/form_lines.h"
#include "reports/pdf_document.h"
#include "reports/pdf_library.h"
#include "reports/print_destination.h"
#include "shell/meter_descriptions.h"
#include "shell/script_messages.h"

namespace {

constexpr int error_not_calculated = 14;  // "Sizing parameter not  calculated or fluid data has"
constexpr int error_bad_file = 17;        // "Invalid or corrupted data file.  Cannot retrieve"
constexpr int usage_status = 2;

struct PictureArgs {
    std::string sheet, file, output;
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
    const bool known = a.sheet == "calc" || a.sheet == "data" || a.sheet == "calibration";
    return known && !a.file.empty() && a.pdf != a.svg && (!a.svg || a.sheet == "calibration");
}

SheetKind kind_of(const std::string& sheet) {
    return sheet == "calc" ? SheetKind::calculation : sheet == "data" ? SheetKind::data : SheetKind::calibration;
}

void write_sheet(SheetKind kind, PrintStream& out) {
    switch (kind) {
    case SheetKind::calculation: write_calculation_sheet(out); break;
    case SheetKind::data: write_data_sheet(out); break;
    case SheetKind::calibration: write_calibration_sheet(out); break;
    }
}

bool is_project_name(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".prj") == 0;
}

// The meter's names as the main screen fills them in before the Print menu
// can be reached: the short type name is not stored.
void prepare_record() {
    fill_meter_type_name();
    fill_meter_descriptions();
}

// The document to -o, or to standard output.
// -o writes through a FIFO or a device as a redirection does.
bool deliver(const std::string& output, const std::string& bytes, std::FILE* out, std::FILE* err) {
    if (!output.empty()) {
        const int e = write_command_output(output, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        if (e != 0) write_file_error(err, output, e);
        return e == 0;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    return true;  // run_script_command checks that it was written
}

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
    prepare_record();
    if (!pdf_output_ready()) return true;
    FormLines lines;
    write_sheet(kind_of(a.sheet), lines);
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
    return deliver(a.output, bytes, out, err);
}

// "NAME" of ".../NAME.prj".
std::string project_stem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

std::string plural_name(SheetKind kind) {
    std::string name(sheet_name(kind));
    return name + "s";
}

// Every calculated tag of a project in one document; true when no tag was
// left out.
bool print_project(const PictureArgs& a, std::FILE* out, std::FILE* err) {
    ProjectFile project;
    const ProjectStatus s = project.open(a.file);
    if (s != ProjectStatus::ok) {
        project_failure_retry(s, project);  // what the menu shows for it, collected
        return true;
    }
    if (!pdf_output_ready()) return true;
    const SheetKind kind = kind_of(a.sheet);
    std::vector<SheetLines> sheets;
    bool all = true;
    for (const ProjectTagInfo& t : project.list()) {
        CalcFileBytes bytes{};
        if (project.load(t.tag, bytes) != ProjectStatus::ok || decode_calc_file(bytes, calc_record) != CalcFileStatus::ok) {
            std::fprintf(err, "quorvel: tag %s is damaged and was left out\n", cp437_to_utf8(t.tag).c_str());
            all = false;
            continue;
        }
        if (calc_record.calculated != 1) {
            std::fprintf(err, "quorvel: tag %s is not calculated and was left out\n", cp437_to_utf8(t.tag).c_str());
            all = false;
            continue;
        }
        prepare_record();
        FormLines lines;
        write_sheet(kind, lines);
        sheets.push_back(std::move(lines.sheet));
    }
    if (sheets.empty()) {
        std::fprintf(err, "quorvel: %s has no calculated tag to print\n", a.file.c_str());
        return false;
    }
    std::string pdf;
    const std::string title = cp437_to_utf8(project_stem(a.file)) + " \u2014 " + plural_name(kind);
    if (const int e = render_sheets_pdf(sheets, title, pdf_paper_size(), pdf); e != 0) {
        report_file_error(e);
        return all;
    }
    return deliver(a.output, pdf, out, err) && all;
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
