// The full-screen file selection list: the matching files of a directory in
// two side-by-side windows of fifteen lines, paged by thirty, and the row
// selector that moves the highlight in one window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/directory_list.h"

// The colours of the list, from the settings: the path line (attr_screen),
// the headings and help lines (attr_alert), the background pattern
// (bkg_color).
struct FileListColours {
    int dialogue = 0x03;
    int alert = 0x4F;
    int background = 0x01;
};

// The row offset at which select_row last stopped on a key other than Enter
// or Esc; its next call starts the highlight there.  Enter and Esc reset it.
extern int16_t list_row_memory;

// Moves a highlight (the swapped colours of width + 1 cells from col) over n
// rows from top, starting at row top + list_row_memory; Up and Down wrap.
// Returns the row 1 ... n chosen with Enter, otherwise the code of the key
// that ended the selection (Esc, or any key but Up and Down, a lower-case
// letter as upper case).  The highlight is taken off before it returns.
int select_row(int top, int col, int width, int n);

// Shows the regular files of dir matching pattern (such as "*.cal", letters
// in any case) over the whole screen and lets the user choose one: PgDn/PgUp
// page by thirty, Left/Right choose the window, Enter takes the highlighted
// file, Esc leaves.  dest receives the chosen name as on disk (with its
// extension, however long), or the empty text after Esc.  Returns 0 once the
// list has been shown (the screen is then given back exactly); otherwise the
// errno of why the directory could not be listed (ENOMEM when memory ran
// out), with the screen untouched and dest unchanged, for the caller to show.
int select_file(std::string& dest, std::string_view dir, std::string_view pattern, const FileListColours& colours);

// One line of the list: the name cut to 12 columns (a "~" in the last when it
// is longer), the size, the date as month/day/two-digit year and the time of
// the last change in local time ("03/15/93  14:05").
std::string file_list_line(const DirectoryEntry& entry);

// The free-space figure of the bottom line: "%7ld kilobytes free" in
// thousands of bytes, or megabytes or gigabytes when the figure would not fit
// its seven columns.
std::string free_space_text(uint64_t bytes);
