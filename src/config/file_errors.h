// How a failed file operation of the configuration files reaches the user.
#pragma once

// Device errors (EROFS: write-protected, EIO: general failure) belong to the
// critical-error dialog, which answers retry or abort.  Returns true when the
// operation is to be repeated; false for any other error, and for device
// errors while that dialog is not part of the program.
bool retry_device_error(int err);

// The DOS error code shown for errno: the numbers DOS shares (2, 9, 12, 13,
// 24, 28) pass through; a name too long or a path through a non-directory is
// "not found" (2), a directory in the way, an operation not permitted or a
// read-only file system (when it reaches this path) is "access denied" (13), an exhausted quota or file-size limit is "no space" (28).
int dos_code_for(int err);

// show_dos_error for errno.
void report_file_error(int err);
