/*
 * Sorts the arguments into one of five outcomes and prints the answers that need no program run.
 * parse_command_line only classifies and prints nothing; answer_command_line writes to the streams
 * its caller passes and returns the exit status. For run and script it writes nothing and returns
 * 0, so starting those is left to the caller.
 */
#include "shell/command_line.h"

#include <string>
#include <string_view>

#include "config/data_files.h"
#include "fluids/property_database.h"
#include "platform/program_title.h"
#include "shell/script_commands.h"

namespace {

constexpr std::string_view usage_first_line = "Usage: quorvel [--help | --version]\n";
// After the forms of the commands for scripts (shell/script_commands.h).
constexpr std::string_view usage_text =
    "\n"
    "Sizes differential-pressure flow meters (orifice plates, flow nozzles,\n"
    "venturi tubes, flow tubes, critical-flow devices) on an 80 x 25 text\n"
    "screen.  Start it without arguments in a terminal, in the directory that\n"
    "holds its configuration file quorvel.ini (written there at the first start).\n"
    "\n"
    "Keys: the upper-case letter of a menu item chooses it, the arrows move,\n"
    "Enter chooses, Esc goes back, F1 shows help while entering data.\n"
    "To quit: F10 or Alt-X, or File / eXit to dos, then Yes.\n"
    "\n"
    "  -h, --help  show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "The other forms calculate, print, export and import without a terminal.\n"
    "\n";
constexpr std::string_view see_also = "See quorvel(1).\n";

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
    // An argc of 0 counts as no arguments too, so argv[1] is read only when it exists.
    if (argc <= 1) return CommandLine::run;
    const std::string_view arg = argv[1];
    // Must come before the argument count check: "calc gas.cal --json" gives argc 4 and would
    // otherwise end as a usage error.
    if (is_script_command(arg)) return CommandLine::script;
    if (argc > 2) return CommandLine::usage_error;
    if (arg == "--help" || arg == "-h") return CommandLine::help;
    if (arg == "--version") return CommandLine::version;
    return CommandLine::usage_error;
}

int answer_command_line(CommandLine what, std::FILE* out, std::FILE* err) {
    switch (what) {
    case CommandLine::help:
        std::fwrite(usage_first_line.data(), 1, usage_first_line.size(), out);
        // Seven spaces, the width of "Usage: ", line this form up under the first.
        std::fputs("       quorvel ", out);
        std::fwrite(script_command_forms.data(), 1, script_command_forms.size(), out);
        std::fwrite(usage_text.data(), 1, usage_text.size(), out);
        // Where the fluids of Calc fluid properties come from, as searched
        // on this machine, so a missing database can be put in place.
        std::fputs("The properties database property.dat is looked for as:\n", out);
        for (const std::string& place : property_file_places()) std::fprintf(out, "  %s\n", place.c_str());
        std::fputs("\n", out);
        std::fwrite(see_also.data(), 1, see_also.size(), out);
        // Flushing here brings out a failed write, such as on a full disk, while the exit status
        // can still report it.
        return std::fflush(out) == 0 ? 0 : 1;
    case CommandLine::version:
        // A string_view need not end in a null character, so %.*s gets the length, which it takes
        // as an int.
        std::fprintf(out, "%.*s %.*s\n", static_cast<int>(product_name.size()), product_name.data(),
                     static_cast<int>(program_version.size()), program_version.data());
        return std::fflush(out) == 0 ? 0 : 1;
    case CommandLine::usage_error:
        std::fwrite(usage_first_line.data(), 1, usage_first_line.size(), err);
        std::fputs("Try 'quorvel --help' for more information.\n", err);
        return 2;
    case CommandLine::run:
    case CommandLine::script:
        break;
    }
    return 0;
}
