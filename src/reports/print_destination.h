// Where a report is printed: the system's printer (the spooler of the
// printer command, printer_command.h), a text file "NAME.ptr" or a PDF file
// "NAME.pdf" in the data directory.
//
// The printer gets the exact bytes of the report, control strings
// included.  A file is for a person to open in an editor: it gets UTF-8 text
// (the CP437 form characters as box-drawing characters), no control strings,
// and a line feed at its end.  Either destination collects the whole report
// and hands it over at print_end: the job is piped to the spooler then, and
// a file is replaced by a temporary file renamed into place, so an
// interrupted or failed print leaves the old file whole.  A PDF file holds
// the sheet as pages (pdf_document.h), made in memory at print_end and
// written the same way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "reports/print_stream.h"

enum class PrintDestination : int {
    printer = 0,
    file = 1,
    ask = 2,  // a pick list asks "Printer", "File" or "PDF file"
    pdf_file = 3,
};

inline constexpr std::string_view print_file_extension = "ptr";
inline constexpr std::string_view pdf_file_extension = "pdf";
// out_file_name after a print on the printer, as the device was called.
inline constexpr std::string_view printer_device_name = "lpt1";

// Opens the destination of a report, asking what is needed on the way:
//   ask      the pick list "Printer" / "File" / "PDF file"; Esc prints nothing;
//   printer  DOS ERROR #7 when no spooler can be started (nothing printed);
//            out_file_name becomes "lpt1";
//   file     out_file_name cut before its extension, the file-name prompt
//            ("ENTER FILE NAME =", Esc prints nothing), then for an existing
//            file the caution prompt "(O)verwrite, (A)ppend, (C)ancel?" (C
//            prints nothing); a file that cannot be written shows its DOS
//            ERROR and prints nothing.
//   pdf_file ERROR #46 or #47 when PDF output cannot be made (nothing
//            printed); otherwise as for a file, with the extension "pdf"
//            and the caution prompt "(O)verwrite, (C)ancel?" (a PDF is not
//            appended to).
// Once open, the print counts (count_print).  Returns nullptr when nothing
// is to be printed.  The screen is given back as it was.
std::unique_ptr<PrintStream> open_print_destination(PrintDestination where);

// The two destinations without the dialogs: the printer after its status
// test, and the file at path (append: after its old content, which is read
// now).  nullptr, after the message, when they cannot be opened.  They do
// not count the print.
std::unique_ptr<PrintStream> open_printer();
std::unique_ptr<PrintStream> open_print_file(const std::string& path, bool append);
// The PDF file at path, after the same test as a print file: the sheet
// written to it becomes a one-sheet document.
std::unique_ptr<PrintStream> open_pdf_file(const std::string& path);

// Writes content over the file at path (replace_file: the old file stays
// whole until the new one is complete), then a notice says where it went.  A
// failure shows its DOS ERROR, a device error the critical-error dialog with
// its retry; false then.
bool write_print_file(const std::string& path, std::string_view content);

// A report's bytes (CP437) as a print file holds them: UTF-8 text ended by a
// line break.
std::string print_file_text(std::string_view report);

// 0 (selected, paper present) when a print job can be started: the printer
// command's program is found (always 0 in a network installation, as the
// shared printer is not asked); 1 (not selected) otherwise.  A spooler has
// no busy or out-of-paper state.
int printer_status();

// The revision count of the calculation sheet: when both the fluid and the
// calculation changed since the last print (fluid_since_print and
// calc_since_print are 1), print_count rises by one; both flags are cleared.
void count_print();
