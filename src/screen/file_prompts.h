// The small dialogs and helpers through which the program names its files:
// the file-name prompt, the overwrite question, the yes/no key, the cut
// before an extension and the path in the data directory.
#pragma once

#include <string>
#include <string_view>

// The name the file selection list and the file-name prompt fill for their
// callers (calculation, mixture and print files); it keeps the last name
// between uses.  A name chosen from a list is the whole name as on disk,
// however long.
extern std::string out_file_name;

// Longest name the file-name prompt takes.
inline constexpr int file_name_max = 8;

// "ENTER FILE NAME =" in a shadowed single frame (rows 10-12, columns 26-55)
// in attr; the name is edited in place at (11, 46) in the reverse colours,
// file-name characters only, at most 8 of them (a longer name comes in cut
// to 8).  Returns 1 when the editing ended with any key but Esc, 0 after Esc;
// the name holds what was typed in both cases.  The screen is given back.
int prompt_file_name(std::string& name, int attr);

// Asks before an existing file is replaced: "File exists!" in a window titled
// "CAUTION" (rows 12-15, columns 23-58, attr) with "(O)verwrite, (A)ppend,
// (C)ancel?" when choices is "OAC", otherwise "(O)verwrite, (C)ancel?".
// Returns 'O', 'A' or 'C'; 'O' at once, asking nothing, when no file is at
// path.  Nothing is deleted: the caller writes the new content to a
// temporary file and renames it over the old one (replace_file), so the old
// file stays whole until the new one is complete.
char confirm_overwrite(const std::string& path, std::string_view choices, int attr);

// The same CAUTION window for anything that would be replaced: what_exists
// ("File exists!", "Tag exists!") centred on row 13, then the choices as
// above.  Returns 'O', 'A' or 'C'.
char ask_overwrite(std::string_view what_exists, std::string_view choices, int attr);

// Waits for Y, y, N or n (every other key is ignored): 1 for yes, 0 for no.
int yes_no_key();

// Cuts a name before its extension: at the first "." among its characters 2
// to 8, else after 8 characters (a "." in the first place does not count).
// "REPORT.PTR" -> "REPORT", "LONGNAME.TXT" -> "LONGNAME".
void cut_extension(std::string& name);

// The path of a file in the data directory: dir, "/" when dir does not end in
// one (nothing for an empty dir, the current directory), the name, and "."
// with the extension when ext is not empty (a name chosen from a list
// already carries its own).
std::string build_data_path(std::string_view dir, std::string_view name, std::string_view ext);
