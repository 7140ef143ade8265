#include "reports/print_destination.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include "messages/file_errors.h"
#include "config/settings.h"
#include "messages/critical_error.h"
#include "messages/messages.h"
#include "messages/notices.h"
#include "platform/files.h"
#include "platform/spooler.h"
#include "platform/text_encoding.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "reports/form_lines.h"
#include "reports/pdf_document.h"
#include "reports/pdf_library.h"
#include "reports/printer_command.h"
#include "screen/file_prompts.h"
#include "screen/keyboard.h"
#include "screen/menus.h"

namespace {

constexpr int printer_open_error = 100;  // DOS ERROR #7 "Error opening print device for printing file!"

constexpr std::array<std::string_view, 3> destination_items = {"Printer", "File", "PDF file"};
constexpr std::string_view destination_title = "PRINT";
constexpr int destination_row = 13, destination_col = 34;
constexpr int frame_single = 1;

// The report as the printer takes it, piped to the spooler at the end.
class PrinterPrint final : public PrintStream {
public:
    PrinterPrint() : PrintStream(true) {}
    void put(std::string_view b) override { bytes_.append(b); }
    void deliver() override {
        for (;;) {
            switch (spool_job(printer_argv(), bytes_)) {
            case SpoolResult::done:
                return;
            case SpoolResult::not_started:
            case SpoolResult::refused:
                show_dos_error(printer_open_error);
                return;
            case SpoolResult::broken_pipe:
                // SYSTEM ERROR #4 "Printer not ready!": retry sends the whole job again.
                if (!critical_error_for_errno(EPIPE)) return;
                break;
            }
        }
    }

private:
    std::string bytes_;
};

// The report as a text file: UTF-8 after the old content (append), written
// whole at the end.
class FilePrint final : public PrintStream {
public:
    FilePrint(std::string path, std::string old_content)
        : PrintStream(false), path_(std::move(path)), old_(std::move(old_content)) {}
    void put(std::string_view b) override { bytes_.append(b); }
    void deliver() override { write_print_file(path_, old_ + print_file_text(bytes_)); }

private:
    std::string path_;
    std::string old_;
    std::string bytes_;
};

// The sheet as a PDF document, rendered in memory at the end and then
// written whole.
class PdfFilePrint final : public FormLines {
public:
    explicit PdfFilePrint(std::string path) : path_(std::move(path)) {}
    void deliver() override {
        std::string pdf;
        const int err = render_sheets_pdf({&sheet, 1}, sheet_document_title(sheet),
                                          pdf_paper_size(), pdf);
        if (err != 0) {
            report_file_error(err);
            return;
        }
        write_print_file(path_, pdf);
    }

private:
    std::string path_;
};

// 0, or the errno that keeps path from being written (an existing file the
// user may not write, a directory in its place, a directory without write
// permission), before anything is printed.
int writable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        if (::access(path.c_str(), W_OK) != 0) return errno;
    }
    return ::access(directory_of(path).c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// The old content of a file printed after; 0 or the errno.
int read_old_content(const std::string& path, std::string& content) {
    return read_whole_file(path, content);
}

// The print file's name from the prompt; false after Esc.  An empty name
// names no file: the prompt comes back after the beep.
bool ask_file_name() {
    cut_extension(out_file_name);
    for (;;) {
        if (prompt_file_name(out_file_name, settings.attr_field) == 0) return false;
        if (!out_file_name.empty()) return true;
        beep();
    }
}

std::unique_ptr<PrintStream> open_chosen_pdf() {
    if (!pdf_output_ready() || !ask_file_name()) return nullptr;
    const std::string path = build_data_path(text_of(calc_record.data_dir), out_file_name, pdf_file_extension);
    if (confirm_overwrite(path, "OC", settings.attr_alert) == 'C') return nullptr;
    return open_pdf_file(path);
}

std::unique_ptr<PrintStream> open_chosen(PrintDestination where) {
    if (where == PrintDestination::printer) return open_printer();
    if (where == PrintDestination::pdf_file) return open_chosen_pdf();
    if (!ask_file_name()) return nullptr;
    const std::string path = build_data_path(text_of(calc_record.data_dir), out_file_name, print_file_extension);
    const char answer = confirm_overwrite(path, "OAC", settings.attr_alert);
    if (answer == 'C') return nullptr;
    return open_print_file(path, answer == 'A');
}

}  // namespace

int printer_status() {
    if (settings.network_install == 1) return 0;
    const std::vector<std::string> argv = printer_argv();
    return !argv.empty() && program_available(argv.front()) ? 0 : 1;
}

std::unique_ptr<PrintStream> open_printer() {
    if (printer_status() != 0) {
        show_dos_error(printer_open_error);
        return nullptr;
    }
    out_file_name = printer_device_name;
    return std::make_unique<PrinterPrint>();
}

std::unique_ptr<PrintStream> open_print_file(const std::string& path, bool append) {
    std::string old;
    const int err = retry_or_report([&] {
        old.clear();
        const int e = writable(path);
        return e == 0 && append ? read_old_content(path, old) : e;
    });
    if (err != 0) return nullptr;
    return std::make_unique<FilePrint>(path, std::move(old));
}

std::unique_ptr<PrintStream> open_pdf_file(const std::string& path) {
    if (retry_or_report([&path] { return writable(path); }) != 0) return nullptr;
    return std::make_unique<PdfFilePrint>(path);
}

void count_print() {
    if (fluid_since_print == 1 && calc_since_print == 1) ++calc_record.print_count;
    fluid_since_print = 0;
    calc_since_print = 0;
}

std::unique_ptr<PrintStream> open_print_destination(PrintDestination where) {
    if (where == PrintDestination::ask) {
        const int chosen = picklist(frame_single, destination_row, destination_col, destination_items,
                                    destination_title, settings.attr_menu, settings.attr_menu_hot, true);
        if (chosen == 0) return nullptr;
        constexpr std::array<PrintDestination, 3> chosen_destination = {
            PrintDestination::printer, PrintDestination::file, PrintDestination::pdf_file};
        where = chosen_destination[static_cast<std::size_t>(chosen - 1)];
    }
    std::unique_ptr<PrintStream> stream = open_chosen(where);
    if (stream) count_print();
    return stream;
}

bool write_print_file(const std::string& path, std::string_view content) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(content.data()), content.size());
    if (retry_or_report([&] { return replace_file(path, bytes); }) != 0) return false;
    // Where the sheet went: nothing on the screen shows it.
    const std::vector<std::string> lines{
        "The sheet was written to " + base_name(path) + ".",
        "In " + utf8_to_cp437(directory_of(path), '?')};
    show_notice("PRINT FILE", lines);
    return true;
}

std::string print_file_text(std::string_view report) { return cp437_to_utf8(report) + "\n"; }
