// Interim: records the messages raised; the catalogue and the message
// windows replace this.
#include "messages/messages.h"

void show_warning(int n) { message_log_record(MessageFamily::warning, n); }
void show_error(int n) { message_log_record(MessageFamily::error, n); }
void show_dos_error(int code) { message_log_record(MessageFamily::dos_error, code); }
void warn_min_line_size(double size) { message_log_record(MessageFamily::warning, 2, {size}); }
void warn_max_line_size(double size) { message_log_record(MessageFamily::warning, 3, {size}); }
void warn_beta_range(double low, double high) { message_log_record(MessageFamily::warning, 4, {low, high}); }
void warn_min_reynolds(double limit, const char* kind) { message_log_record(MessageFamily::warning, 6, {limit}, kind); }
void warn_max_reynolds(double limit, const char* kind) { message_log_record(MessageFamily::warning, 7, {limit}, kind); }
void warn_max_beta(double limit) { message_log_record(MessageFamily::warning, 12, {limit}); }
void error_base_vapor_low(double vp) { message_log_record(MessageFamily::error, 20, {vp}); }
void error_flow_vapor_low(double vp) { message_log_record(MessageFamily::error, 21, {vp}); }
void error_base_vapor_high(double vp) { message_log_record(MessageFamily::error, 22, {vp}); }
void error_flow_vapor_high(double vp) { message_log_record(MessageFamily::error, 23, {vp}); }
