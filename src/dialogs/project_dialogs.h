// The dialogs over an open project file: choosing one of its tags, listing
// them, retrieving one into the record through the VERIFY FILE OPEN window,
// and how a failed project operation reaches the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/project_file.h"

// A scrolling pick list of the project's tags in tag order (tag and service
// on each line) titled title, with type-ahead on the tag.  The chosen tag,
// or nothing after Esc (or for a project without tags, after any key).
std::optional<std::string> choose_project_tag(ProjectFile& project, std::string_view title);

// "List tags": a scrolling list of tag, service, line and whether the tag
// holds a current result; Enter or Esc closes it.
void list_project_tags(ProjectFile& project);

// "Retrieve project calc": a tag from the pick list is loaded into the
// record and shown in the VERIFY FILE OPEN window ("Retrieve another file"
// goes back to the list).  Returns 1 when the user accepted the tag (the
// caller redraws); otherwise the record is as it was.  A tag whose stored
// blocks cannot be used gives ERROR #17 and the list again.
int retrieve_project_calc(ProjectFile& project);

// Shows why an operation on project failed: ERROR #17 for a file that is not
// a project of this program or is damaged; ERROR #41 for a link, a
// directory, a FIFO or a device, or a project of a later version (what it
// is); ERROR #40 when another program holds it locked (which, where the
// system tells); ERROR #42 for a path too long to open; the DOS ERROR of the
// project's errno otherwise (a device error goes to the critical-error
// dialog first).  Returns true when the user asked to retry.
bool project_failure_retry(ProjectStatus status, const ProjectFile& project);
