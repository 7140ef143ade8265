#include "config/file_errors.h"

#include <cerrno>

#include "messages/messages.h"

bool retry_device_error(int err) {
    if (err != EROFS && err != EIO) return false;
    // Call site of the critical-error dialog (SYSTEM ERROR #1 for EROFS, #5
    // for EIO; retry repeats, abort ends the program).  Until the dialog is
    // part of the program the error falls through to the DOS error path.
    return false;
}

int dos_code_for(int err) {
    switch (err) {
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
        return ENOENT;
    case EROFS:
    case EISDIR:
    case EPERM:
    case ENOTEMPTY:
        return EACCES;
    case EDQUOT:
    case EFBIG:
        return ENOSPC;
    default:
        return err;
    }
}

void report_file_error(int err) { show_dos_error(dos_code_for(err)); }
