// The critical-error dialog: SYSTEM ERROR #1 to #5 for device failures
// (write protection, drive not ready, unknown media, printer, general
// failure), answered by retry or abort; unknown codes are handed back.
#pragma once

// Device error codes the dialog knows.
enum CriticalCode : int {
    critical_write_protected = 0,
    critical_not_ready = 2,
    critical_unknown_media = 7,
    critical_write_fault = 10,
    critical_general_failure = 12,
};

enum class CriticalAnswer { retry, abort, fail };

// device_word: its low byte is the drive number (0 = A).  Shows the SYSTEM
// ERROR of the code and waits without limit: "HIT ANY KEY" messages answer
// retry; "A)BORT, R)ETRY" takes only A, a, R and r, and abort clears the
// screen, restores the cursor and the terminal and ends the program (it does
// not return).  A code without a message shows nothing and answers fail.
// While a message collector is in force nothing is shown or asked: the
// SYSTEM ERROR is collected and the answer is fail.
CriticalAnswer critical_error_handler(int device_word, int code);

// After a file or printer operation failed with errno err: a read-only file
// system shows SYSTEM ERROR #1, an I/O error SYSTEM ERROR #5 (drive letter of
// `drive`), a broken printer pipe SYSTEM ERROR #4.  True when the operation
// should be tried again; false for every other errno (nothing shown) and
// after SYSTEM ERROR #1, whose condition no key press can clear here.
bool critical_error_for_errno(int err, int drive = 2);
