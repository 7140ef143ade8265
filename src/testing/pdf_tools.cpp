/*
 * Runs the poppler command-line tools through a shell and turns their printed output into strings
 * and a PdfInfo. Each PDF reader builds a command with the path in single quotes, discards stderr
 * and parses what command_output returns. A tool that prints nothing therefore shows up as empty
 * text, zero pages or an empty list, not as an error.
 */
#include "testing/pdf_tools.h"

#include <cstdio>
#include <sstream>

namespace {

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The text after "Key:" on its line of pdfinfo's answer, blanks cut.
std::string field(const std::string& info, const std::string& key) {
    std::istringstream in(info);
    for (std::string line; std::getline(in, line);) {
        // Matching only at position 0 keeps a key from being found inside another field's value.
        if (line.rfind(key + ":", 0) != 0) continue;
        const auto first = line.find_first_not_of(' ', key.size() + 1);
        return first == std::string::npos ? "" : line.substr(first);
    }
    return "";
}

}  // namespace

std::string command_output(const std::string& command) {
    std::FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return "";
    std::string out;
    char buf[4096];
    // Appending by count keeps any zero bytes in the output.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

std::string pdf_layout_text(const std::filesystem::path& pdf) {
    return command_output("pdftotext -layout " + quoted(pdf) + " - 2>/dev/null");
}

PdfInfo pdf_info(const std::filesystem::path& pdf) {
    const std::string info = command_output("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    PdfInfo i;
    const std::string pages = field(info, "Pages");
    // std::stoi throws on an empty string, so a missing field becomes 0 pages.
    i.pages = pages.empty() ? 0 : std::stoi(pages);
    i.page_size = field(info, "Page size");
    i.title = field(info, "Title");
    i.creator = field(info, "Creator");
    i.creation_date = field(info, "CreationDate");
    return i;
}

std::vector<std::string> pdf_outline(const std::filesystem::path& pdf) {
    const std::string xml = command_output("pdftohtml -xml -i -stdout -q " + quoted(pdf) + " 2>/dev/null");
    std::vector<std::string> items;
    const auto outline = xml.find("<outline>");
    for (auto at = xml.find("<item", outline); outline != std::string::npos && at != std::string::npos;
         at = xml.find("<item", at + 1)) {
        const auto open_end = xml.find('>', at);
        const auto close = xml.find("</item>", open_end);
        if (open_end == std::string::npos || close == std::string::npos) break;
        // In <item page="1">Intro</item> the '>' is at 14 and the close at 20, so 5 characters
        // from 15 are taken.
        items.push_back(xml.substr(open_end + 1, close - open_end - 1));
    }
    return items;
}

std::vector<std::string> squeezed_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string s;
        for (const char c : line)
            if (c != ' ' && c != '\t' && c != '\f' && c != '\r') s.push_back(c);
        // Dropping form feeds lets the first line of a later page compare like any other.
        if (!s.empty()) lines.push_back(s);
    }
    return lines;
}
