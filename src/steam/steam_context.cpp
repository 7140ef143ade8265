/*
 * Holds the error latch of a steam context: steam_fail closes it, steam_init or steam_clear_error
 * opens it, and steam_error_lines formats a stored report without needing the context.
 */
#include "steam/steam_context.h"

#include <limits>
#include <sstream>

void steam_init(SteamContext& ctx) { ctx = SteamContext{}; }

void steam_release(SteamContext& ctx) { (void)ctx; }

// Last results and remembered searches stay; only steam_init resets those.
void steam_clear_error(SteamContext& ctx) {
    ctx.failed = false;
    ctx.error = SteamError{};
}

double steam_fail(SteamContext& ctx, std::string_view routine, double param1, double param2,
                  char state) {
    if (!ctx.failed) {
        ctx.failed = true;
        // The routine name is kept as a view, so its text must outlive the context and any copied
        // SteamError.
        ctx.error = SteamError{routine, param1, param2, state};
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::vector<std::string> steam_error_lines(const SteamError& error) {
    std::vector<std::string> lines;
    lines.push_back("ERROR OCCURRED WHILE CALLING FUNCTION " + std::string(error.routine));
    auto number_line = [](std::string_view label, double value) {
        std::ostringstream out;
        out << label << value;
        return out.str();
    };
    lines.push_back(number_line("\tWITH PARAMETER 1    = ", error.param1));
    // A negative or NaN second parameter also fails this test and gets no line.
    if (error.param2 > 0.0) lines.push_back(number_line("\tWITH PARAMETER 2    = ", error.param2));
    if (error.state != 0 && error.state != ' ')
        lines.push_back(std::string("\tWITH STATE VARIABLE = ") + error.state);
    return lines;
}
