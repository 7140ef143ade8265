// How a failed operation on one of the program's own files (configuration,
// calculation, mixture, print and project files) reaches the user.
#pragma once

#include <functional>
#include <string>

// Device errors (EROFS: write-protected, EIO: general failure) belong to the
// critical-error dialog (SYSTEM ERROR #1 or #5), which answers retry or
// abort.  Returns true when the operation is to be repeated; false for any
// other error and for a device error that is not retried.
bool retry_device_error(int err);

// The DOS error code shown for errno: the numbers DOS shares (2, 9, 12, 13,
// 24, 28) pass through; a name too long or a path through a non-directory is
// "not found" (2); a directory in the way, an operation not permitted or a
// name that is not a regular file (EINVAL) is "access denied" (13); an
// exhausted quota or file-size limit is "no space" (28).
int dos_code_for(int err);

// show_dos_error for errno; device errors were shown by the critical-error dialog.
void report_file_error(int err);

// Runs a file operation (a save, a removal, an open: 0 or the errno of its
// failure) until it succeeds or fails for good: a device error goes to the
// critical-error dialog and the operation is repeated while the user
// answers retry; any other failure is shown by report_file_error.  Returns
// 0, or the errno of the failure, which the user has been shown.
int retry_or_report(const std::function<int()>& operation);

// The message report_file_error shows for errno, as one line of text
// ("DOS ERROR #6: No space left on storage device! ..."; a device error as
// its SYSTEM ERROR), for a report written to a file or standard error.
std::string file_error_text(int err);
