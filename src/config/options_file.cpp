/*
 * Keeps the options file in memory as a list of lines, in file order. The first lookup, change or
 * save fills the list from disk; changes then touch memory only, until a save writes the whole
 * list back. Lines that hold no setting are carried along as text, which is how comments survive.
 * A reload drops the list, along with changes not yet saved.
 */
#include "config/options_file.h"

#include <optional>
#include <utility>
#include <vector>

#include "config/config_files.h"
#include "platform/files.h"

namespace {

constexpr std::string_view file_name = "quorvel.opt";
// Far more than the settings need; a larger file is not an options file.
constexpr off_t longest_file = 65536;
constexpr std::string_view blanks = " \t\r";

struct Line {
    std::string key;    // empty for a line that holds no setting (kept as text)
    std::string value;  // the value, or the whole line when key is empty
};

// No value means not read yet; an empty list means read and found without lines, so a missing file
// is not tried again at each lookup.
std::optional<std::vector<Line>> g_lines;

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

std::vector<Line> read_lines() {
    std::vector<Line> lines;
    off_t size = 0;
    const int raw = open_for_reading(options_path(), size);
    if (raw < 0) return lines;
    FileDescriptor fd(raw);
    if (size <= 0 || size > longest_file) return lines;
    std::string text(static_cast<std::size_t>(size), '\0');
    if (read_exact(fd.fd, reinterpret_cast<uint8_t*>(text.data()), text.size()) != 0) return lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::size_t eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, eq));
        // A line " = 5" has an empty key and "# a = b" has the key "# a"; both are stored whole
        // and untrimmed, with the key left empty.
        if (key.empty() || key.front() == '#')
            lines.push_back({{}, std::string(line)});
        else
            lines.push_back({std::string(key), std::string(trimmed(line.substr(eq + 1)))});
    }
    return lines;
}

std::vector<Line>& lines() {
    if (!g_lines) g_lines = read_lines();
    return *g_lines;
}

// With duplicate keys the first line wins, for reading and for changing. The pointer is good only
// until a line is added or the list is reset.
Line* find(std::string_view key) {
    for (Line& l : lines())
        if (!l.key.empty() && l.key == key) return &l;
    return nullptr;
}

}  // namespace

std::string options_path() { return join_path(directory_of(configuration_path()), file_name); }

std::string option_value(std::string_view key, std::string_view fallback) {
    const Line* l = find(key);
    return l != nullptr ? l->value : std::string(fallback);
}

void set_option(std::string_view key, std::string_view value) {
    if (Line* l = find(key)) {
        l->value = std::string(value);
        return;
    }
    lines().push_back({std::string(key), std::string(value)});
}

int save_options() {
    std::string text;
    for (const Line& l : lines()) {
        // Settings are rewritten in one form, so "  page =  a4  " becomes "page = a4".
        text += l.key.empty() ? l.value : l.key + " = " + l.value;
        text.push_back('\n');
    }
    return replace_file(options_path(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void reload_options() { g_lines.reset(); }
