#include "messages/file_errors.h"

#include <cerrno>

#include "messages/critical_error.h"
#include "messages/message_collector.h"
#include "messages/messages.h"

namespace {
bool device_error(int err) { return err == EROFS || err == EIO; }
}  // namespace

bool retry_device_error(int err) { return device_error(err) && critical_error_for_errno(err); }

int dos_code_for(int err) {
    switch (err) {
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
        return ENOENT;
    case EISDIR:
    case EPERM:
    case ENOTEMPTY:
    case EINVAL:  // the readers' answer for a name that is not a regular file
        return EACCES;
    case EDQUOT:
    case EFBIG:
        return ENOSPC;
    default:
        return err;
    }
}

void report_file_error(int err) {
    if (device_error(err)) return;  // the critical-error dialog has shown it
    show_dos_error(dos_code_for(err));
}

int retry_or_report(const std::function<int()>& operation) {
    for (;;) {
        const int err = operation();
        if (err == 0) return 0;
        if (retry_device_error(err)) continue;
        report_file_error(err);  // a device error: the dialog above has shown it
        return err;
    }
}

std::string file_error_text(int err) {
    MessageCollector collector;
    if (device_error(err))
        critical_error_for_errno(err);
    else
        show_dos_error(dos_code_for(err));
    std::string text;
    for (const CollectedMessage& m : collector.messages()) text += (text.empty() ? "" : " ") + m.title + ": " + m.text();
    return text;
}
