// Notices: what a command that finished without a fault did, in words
// ("2 tags exported to PLANT1.csv"), for the commands whose work is not seen
// on the main screen (a print file, an export, an import, a batch).  They are
// no numbered messages: a titled box in the message colour, centred on the
// screen, its lines from row 11 in one left column (as many as fit above the
// box's shadow: 13), no tone, taken down by a key or after the warnings' wait.  While a message
// collector is in force (a command for scripts) nothing is shown: those
// commands write their own summary.
#pragma once

#include <span>
#include <string>
#include <string_view>

void show_notice(std::string_view title, std::span<const std::string> lines);
