// Numbered messages: WARNING #n, ERROR #n, DOS ERROR #n and SYSTEM ERROR #n.
// Every function returns after the message has been taken down.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sizing/calc_messages.h"

void show_warning(int n);
void show_error(int n);
void show_dos_error(int code);

// Makes window_dn show the DOS ERROR for "not enough memory" (#3) when the
// save area of a window cannot be had.  Start-up calls it first.
void install_window_memory_alert();

// Warnings with values; sizes in inches, kind "pipe" or "bore".
void warn_min_line_size(double size);
void warn_max_line_size(double size);
void warn_beta_range(double low, double high);
void warn_min_reynolds(double limit, const char* kind);
void warn_max_reynolds(double limit, const char* kind);
void warn_max_beta(double limit);

// Errors with a vapour pressure (psia).
void error_base_vapor_low(double vp);
void error_flow_vapor_low(double vp);
void error_base_vapor_high(double vp);
void error_flow_vapor_high(double vp);

// ERROR #45: a steam state outside the range of a formulation (its label),
// t_min to t_mid at pressures up to p_mid and on to t_max up to p_max
// (deg R, psia), shown in the current units.
void error_steam_range(std::string_view formulation, double t_min, double t_mid, double p_mid, double t_max,
                       double p_max);

// ERROR #36 with the name of the check file it could not open.
void error_check_file(const char* name);
// WARNING #26 with the tag of an imported row that could not be read and
// why (the column at fault and what is wrong there).
void warn_import_failed(const char* tag, const char* reason);

// ERROR #24 with the places the properties database was looked for (the
// first three are shown; a long path keeps its end).
void error_missing_database(const std::vector<std::string>& places);
// ERROR #40: the project file is locked by another program, named by
// `holder` ("process 4711 (quorvel)").
void error_project_in_use(const std::string& holder);
// ERROR #41: a file that is no project file this version can open, with
// what it is ("is a directory", "was written by a newer version of ...").
void error_not_openable_project(const std::string& what);
// ERROR #42: a project path longer than the database can open.
void error_project_path_too_long(int length, int limit);

// The natural-gas equations of state: ERROR #38 with the name of a component
// they do not take; ERROR #39 with the equation and the conditions where it
// gives no physical density; WARNING #27 with the equation and the quantity
// outside its normal range; WARNING #28 with the number of components of an
// analysis too large for a mixture file.
void error_not_natural_gas_component(const char* name);
void error_no_physical_density(const char* where);
void warn_natural_gas_range(const char* quantity);
void warn_mixture_file_full(int components);

// A message a calculation raised (or any message given as data): shown with
// the values it carries, in the user's units.  WARNING #26 shows two texts,
// which its one text carries apart by a NUL byte: warn_import_failed makes it.
void show_calc_message(const CalcMessage& m);
// Every message of a list, in order.
void show_calc_messages(const CalcMessages& messages);

// A message as text, without drawing it: its title ("WARNING #4") and its
// lines as shown, blanks at both ends cut.  The batch check file and the
// commands for scripts write messages this way.
struct MessageText {
    MessageFamily family = MessageFamily::error;
    int number = 0;
    std::string title;
    std::vector<std::string> lines;
    // The lines joined with single blanks: the message as one sentence.
    std::string text() const;
};
MessageText message_text(const CalcMessage& m);

// Test hook: every message raised, in order.  Off (and empty) unless a test
// turns it on; the program itself writes no log.
struct RaisedMessage {
    MessageFamily family;
    int number;                 // the number shown after the "#"; for a DOS
                                // ERROR the error code it was raised with
    std::vector<double> values; // numeric values passed with it (code and
                                // drive of a SYSTEM ERROR)
    std::string text;           // text value (the Reynolds kind), if any
};
void message_log_enable(bool on);
const std::vector<RaisedMessage>& message_log();
void message_log_clear();
void message_log_record(MessageFamily family, int number, std::vector<double> values = {},
                        std::string text = {});
