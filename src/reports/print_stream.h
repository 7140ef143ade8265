// Where a report goes: the one small output interface the print primitives
// write to.  A destination collects the report's bytes (code page 437) and
// hands them over whole when the print ends; tests use one that keeps them
// (src/testing/print_capture.h).
#pragma once

#include <string_view>

// The printed sheets, for a destination that treats them each as a document
// of its own (a PDF: its title, footer and bookmark).
enum class SheetKind { calculation, data, calibration };

class PrintStream {
public:
    // control_strings: whether the printer's control strings (the
    // initialisation sequence and RESET) belong in this output.  A printer
    // takes them; a text file that a person opens does not.
    explicit PrintStream(bool control_strings) : control_strings_(control_strings) {}
    virtual ~PrintStream() = default;
    PrintStream(const PrintStream&) = delete;
    PrintStream& operator=(const PrintStream&) = delete;

    bool control_strings() const { return control_strings_; }

    // Appends CP437 bytes to the report.
    virtual void put(std::string_view bytes) = 0;
    // Hands the whole report to the destination (spooled to the printer,
    // or the file replaced); failures are shown to the user here.  Called
    // once, by print_end.
    virtual void deliver() = 0;

    // What a sheet tells its destination besides its bytes; the printer and
    // text files take no notice.  A sheet begins (the current record is the
    // one it shows) ...
    virtual void sheet_begins(SheetKind) {}
    // ... and the lines written so far are its header, which a destination
    // with pages repeats at the top of each page the sheet continues on.
    virtual void header_ends() {}

    // Kept by the print primitives for one report.
    bool ended = false;             // print_end has run
    bool too_wide_reported = false; // ERROR #10 has been shown for this report

private:
    bool control_strings_;
};
