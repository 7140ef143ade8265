// Test support: what the poppler tools (Debian's poppler-utils) read from a
// PDF file, to check documents as a viewer sees them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The standard output of a command run through the shell (quoted paths are
// the caller's); "" when it cannot be run.
std::string command_output(const std::string& command);

// `pdftotext -layout`: the text of every page, pages parted by form feeds.
std::string pdf_layout_text(const std::filesystem::path& pdf);

struct PdfInfo {
    int pages = 0;
    std::string page_size;  // "612 x 792 pts (letter)"
    std::string title, creator, creation_date;
};
// `pdfinfo`.
PdfInfo pdf_info(const std::filesystem::path& pdf);

// The bookmarks (outline entries) of the document's top level, in order, as
// `pdftohtml -xml` lists them.
std::vector<std::string> pdf_outline(const std::filesystem::path& pdf);

// The lines of a text without any white space in them, empty ones left out.
std::vector<std::string> squeezed_lines(const std::string& text);
