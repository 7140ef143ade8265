// A whole project as comma-separated text and back: the export of every tag
// in tag order, and the import of such text into a project in one
// transaction.  The menu commands and the command line share them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/project_file.h"
#include "reports/project_csv.h"

struct ProjectExport {
    std::string text;                  // the header and one row per tag
    int exported = 0;                  // rows written
    std::vector<std::string> damaged;  // tags whose stored blocks could not be read (left out)
    ProjectStatus read = ProjectStatus::ok;  // reading the project
};

// Every tag of the open project as CSV in the current units, read in one
// pass (a damaged tag is left out unread).
ProjectExport export_project_csv(ProjectFile& project);

struct ProjectImport {
    CsvImport csv;                             // what the text gave: header status, counts, skipped rows
    ProjectStatus saved = ProjectStatus::ok;   // storing the accepted rows
};

// Stores every row of the text that reads whole into the open project (a
// tag already there is replaced), all in one transaction, row by row as the
// text is read: when the header cannot be read, the text cannot be read to
// its end or a store fails, nothing is changed.  on_skip hears of each row
// that is skipped as it is.
ProjectImport import_project_csv(ProjectFile& project, CsvImporter& importer, const CsvOnSkip& on_skip = {});
ProjectImport import_project_csv(ProjectFile& project, std::string_view text);

// Every tag of `from` stored into `into` (replacing tags of the same name),
// in one transaction of `into`.
ProjectStatus copy_project_tags(ProjectFile& from, ProjectFile& into);
