// The fixed report of a wrong call to a screen primitive: two lines written
// at row 12 through the console output (put_char_adv, grey on black).
#pragma once

#include <string_view>

// Writes the two lines from row 12, column 1 and leaves the cursor there.
void write_console_lines(std::string_view first, std::string_view second);

// The report of put_csr, set_csr_size and bkg_screen: a 10 Hz tone for
// 250 ms, "ERROR - illegal function call in <function>()" and the values
// line, then a pause of 5 seconds that a key ends.  The call is then ignored.
void report_wrong_call(std::string_view function, std::string_view values);
