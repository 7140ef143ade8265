/*
 * Writes each message as one "quorvel:" line to the caller's stream, its text converted from CP437
 * to UTF-8; report_read_failure takes no stream and goes through show_dos_error or show_error
 * instead.
 */
#include "shell/script_messages.h"

#include <string>

#include "messages/file_errors.h"
#include "messages/messages.h"
#include "platform/text_encoding.h"

namespace {
constexpr int error_bad_file = 17;  // "Invalid or corrupted data file.  Cannot retrieve"
}  // namespace

void write_messages(const std::vector<MessageText>& messages, std::FILE* err, std::string_view file) {
    const std::string where = file.empty() ? std::string() : std::string(file) + ": ";
    for (const MessageText& m : messages)
        std::fprintf(err, "quorvel: %s%s: %s\n", where.c_str(), m.title.c_str(), cp437_to_utf8(m.text()).c_str());
}

void write_messages(const MessageCollector& collector, std::FILE* err, std::string_view file) {
    write_messages(collector.messages(), err, file);
}

void write_file_error(std::FILE* err, std::string_view file, int e) {
    // A string_view need not end in a null, so the precision bounds what %s reads.
    std::fprintf(err, "quorvel: %.*s: %s\n", static_cast<int>(file.size()), file.data(),
                 cp437_to_utf8(file_error_text(e)).c_str());
}

void report_read_failure(const CalcFileResult& result) {
    // result.err counts only for cannot_read; every other status gets error 17, so call this only
    // after a failure.
    if (result.status == CalcFileStatus::cannot_read)
        show_dos_error(dos_code_for(result.err));
    else
        show_error(error_bad_file);
}
