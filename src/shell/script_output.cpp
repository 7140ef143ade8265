/*
 * Delivers a command's finished bytes to a file or a stream, and fills in the record's meter names
 * for a sheet.
 */
#include "shell/script_output.h"

#include <cstdint>
#include <span>

#include "platform/files.h"
#include "shell/meter_descriptions.h"
#include "shell/script_messages.h"

bool deliver_output(const std::string& output, std::string_view bytes, std::FILE* out, std::FILE* err) {
    if (output.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        return true;
    }
    // The cast views the same chars as unsigned, and the explicit size keeps zero bytes from
    // ending the output.
    const int e = write_command_output(output, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (e != 0) write_file_error(err, output, e);
    return e == 0;
}

void prepare_record_for_sheets() {
    fill_meter_type_name();
    fill_meter_descriptions();
}
