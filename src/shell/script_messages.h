// What the commands for scripts share to report: the collected messages on
// standard error and the message of a calculation file that cannot be read.
#pragma once

#include <cstdio>
#include <vector>

#include "messages/message_collector.h"
#include "record/calc_file.h"

// Messages as "TITLE: text" lines: those given, or every collected one.
void write_messages(const std::vector<MessageText>& messages, std::FILE* err);
void write_messages(const MessageCollector& collector, std::FILE* err);

// The message of a calculation file that could not be opened or read: its
// DOS ERROR, or ERROR #17 for a file that is not a calculation file.
void report_read_failure(const CalcFileResult& result);
