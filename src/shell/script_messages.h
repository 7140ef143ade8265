// What the commands for scripts share to report: the collected messages on
// standard error, each naming the file it concerns, and the message of a
// calculation file that cannot be read.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "messages/message_collector.h"
#include "record/calc_file.h"

// Messages as "quorvel: FILE: TITLE: text" lines, or "quorvel: TITLE: text"
// for a message that concerns no file (file ""): those given, or every
// collected one.
void write_messages(const std::vector<MessageText>& messages, std::FILE* err, std::string_view file);
void write_messages(const MessageCollector& collector, std::FILE* err, std::string_view file);

// A file that could not be read or written, as the program's message of its
// errno ("quorvel: out.csv: DOS ERROR #4: File access permission denied!").
void write_file_error(std::FILE* err, std::string_view file, int e);

// The message of a calculation file that could not be opened or read: its
// DOS ERROR, or ERROR #17 for a file that is not a calculation file.
void report_read_failure(const CalcFileResult& result);
