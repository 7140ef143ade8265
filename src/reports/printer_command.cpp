/*
 * Supplies the print command as argument words. printer_argv prefers a non-blank environment
 * variable, then the setting, then the default. The setting is read from its file on first use and
 * kept in g_command; set_printer_command changes only that copy, save_printer_command writes it
 * out, and reload_printer_command drops it so that the next use reads the file again.
 */
#include "reports/printer_command.h"

#include <cstdlib>
#include <optional>

#include "config/config_files.h"
#include "platform/files.h"

namespace {

constexpr std::string_view file_name = "quorvel.printer";
// More than any command line the setup can hold; a larger file is not a
// printer command.
constexpr off_t longest_file = 4096;
constexpr std::string_view blanks = " \t";

// No value means not read yet; an empty string that was set counts as a value and is not reloaded.
std::optional<std::string> g_command;

bool blank(std::string_view text) { return text.find_first_not_of(blanks) == std::string_view::npos; }

// The first line of the file, without its line end; empty when there is none.
std::string read_command_file() {
    off_t size = 0;
    const int raw = open_for_reading(printer_command_path(), size);
    if (raw < 0) return {};
    FileDescriptor fd(raw);
    if (size <= 0 || size > longest_file) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    if (read_exact(fd.fd, reinterpret_cast<uint8_t*>(text.data()), text.size()) != 0) return {};
    // Without a newline find gives npos, and the minimum keeps the whole text.
    text.resize(std::min(text.find('\n'), text.size()));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace

std::string printer_command_path() { return join_path(directory_of(configuration_path()), file_name); }

// The reference is to the cached string, so it must not be kept across reload_printer_command.
const std::string& printer_command() {
    if (!g_command) {
        std::string saved = read_command_file();
        g_command = blank(saved) ? std::string(default_printer_command) : saved;
    }
    return *g_command;
}

void set_printer_command(std::string_view command) { g_command = std::string(command); }

int save_printer_command() {
    std::string line = printer_command();
    line.push_back('\n');
    return replace_file(printer_command_path(),
                        std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
}

void reload_printer_command() { g_command.reset(); }

std::vector<std::string> split_on_blanks(std::string_view command) {
    std::vector<std::string> words;
    for (;;) {
        const std::size_t start = command.find_first_not_of(blanks);
        if (start == std::string_view::npos) return words;
        command.remove_prefix(start);
        const std::size_t end = command.find_first_of(blanks);
        // Quotes have no meaning here: a quoted argument containing a blank becomes two words,
        // each with its quote mark.
        words.emplace_back(command.substr(0, end));
        if (end == std::string_view::npos) return words;
        command.remove_prefix(end);
    }
}

std::vector<std::string> printer_argv() {
    const char* variable = std::getenv(std::string(printer_command_variable).c_str());
    if (variable != nullptr && !blank(variable)) return split_on_blanks(variable);
    const std::string& setting = printer_command();
    // Tested again because set_printer_command can store a blank command.
    return split_on_blanks(blank(setting) ? default_printer_command : std::string_view(setting));
}
