// The calculation files of the CALCULATION MENU: retrieving a tag with its
// verification window, saving it, deleting a file, and the question before
// an unsaved tag is replaced by a new one.  Files are "*.cal" in the data
// directory.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Lets the user pick a file, loads it into the record and asks for
// confirmation in the VERIFY FILE OPEN window.  Returns 1 when the user
// accepted the loaded file ("Open this file"); the caller redraws.  Whenever
// the retrieval ends otherwise ("Cancel file retrieve", Esc, leaving the
// file list), the record is put back as it was when the retrieval started.
// Files of the wrong size or with values the program cannot use give ERROR
// #17 and the list again, the record untouched.
int open_calculation_file();

// What one pick of a retrieval came to: the user left the list, the chosen
// tag could not be loaded (after its message), or it is in the record.
enum class TagLoad { left, failed, loaded };

// The retrieval of a tag into the record with the VERIFY FILE OPEN window:
// pick_and_load is called until it loads a tag, then the window shows the
// loaded tag and service with "Open this file", "Retrieve another file" (pick
// again) and "Cancel file retrieve".  Returns 1 when the user accepted the
// loaded tag (the print counters and saved_flag then say a fresh retrieval);
// otherwise 0 with the record put back as it was when the retrieval started.
int retrieve_verified(const std::function<TagLoad()>& pick_and_load);

// The VERIFY FILE OPEN window over the tag in the record: the choice 1..3,
// or another value for Esc.
int verify_loaded_file();

// The file list over the data directory for pattern ("*.cal"); the chosen
// name (also left in out_file_name), or "" when the user left the list or it
// could not be shown (after the DOS ERROR of why).
std::string choose_data_file(std::string_view pattern);

// A file name as the title of a No/Yes box shows it: cut with a "~" to fit.
std::string name_in_title(const std::string& name);

// A No/Yes box titled title at row 11, column 27, starting on No: true for Yes.
bool confirm_no_yes(std::string_view title);

// Saves the record as NAME.cal: refused with ERROR #16 unless it holds a
// result calculated from its inputs; the name prompt starts from the last
// calculation file used, else from the tag; an existing file is replaced
// only after "(O)verwrite".  Returns 1 when the file was written (the record
// is then marked saved); a failure shows the DOS ERROR of its cause and
// leaves an old file whole.
int save_calculation_file();

// Picks a file and removes it after "Yes" in a box naming it.  Returns 1
// when a file was removed.
int delete_calculation_file();

// "Yes" in the box that asks before an unsaved tag is dropped.
bool confirm_discard_unsaved();
// Its question, which the exit box asks too.
inline constexpr std::string_view discard_unsaved_question = "DISCARD UNSAVED TAG?";

// The name a calculation file was last saved under or opened from ("" after
// a new calculation); the save prompt starts from it.
extern std::string last_calc_file_name;

// The tag as a file name: the characters a file name may hold, at most 8.
std::string tag_file_name(std::string_view tag);
