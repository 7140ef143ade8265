// A message that is not in the catalogue: a few lines of text in a framed
// alert window, shown like a plain ERROR (alert tone, a wait that a key ends
// early, the screen given back).  Used for reports whose words are made at
// run time, such as a steam-property routine refusing its input.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Shows the lines (tabs expanded to stops every 8 columns) as one block
// centred on the screen under the title, and records the message in the test
// log as an ERROR numbered 0 whose text is the lines joined by newlines.
void show_alert_lines(std::string_view title, std::span<const std::string> lines);

// A line with its tabs expanded to stops every 8 columns.
std::string expand_tabs(std::string_view line);
