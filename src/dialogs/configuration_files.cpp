/*
 * Turns each load or save outcome into a message and, for the configuration file, a 1 or 0, after
 * device errors have been offered for retry.
 */
#include "dialogs/configuration_files.h"

#include "config/config_files.h"
#include "messages/file_errors.h"
#include "messages/messages.h"

namespace {

enum : int { err_config_corrupted = 100, err_config_deleted = 101, err_network_file = 105 };

// One read, repeated while a device error is retried.
template <typename Read>
FileReadResult read_with_retry(Read read) {
    for (;;) {
        const FileReadResult result = read();
        // The error code counts only when the outcome is failed; a missing or wrong-size file ends
        // the loop at once.
        if (result.outcome != FileReadResult::failed || !retry_device_error(result.err)) return result;
    }
}

}  // namespace

int read_configuration() {
    const FileReadResult result = read_with_retry(load_configuration_file);
    if (result.outcome == FileReadResult::wrong_size)
        show_error(result.deleted ? err_config_deleted : err_config_corrupted);
    return result.outcome == FileReadResult::read ? 1 : 0;
}

// retry_or_report gives 0 for success, the reverse of the value returned here.
int write_configuration() { return retry_or_report(save_configuration_file) == 0 ? 1 : 0; }

void read_network_file() {
    if (read_with_retry(load_network_file).outcome != FileReadResult::read) show_error(err_network_file);
}
